// The verb and noun stem probes: a Finnish form whose stem changed before its
// ending is turned into candidate base forms by the stem-change tables of a
// mode (VerbStemTables, NounStemTables), each looked up in turn. Like a probe
// of Look_Up_Word they report through LookupFound and append the translation
// as the next target slot, with the marks that the mode stands for.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Verb modes: 1 present stem, 2 past stem, 3 conditional, 4 past participle,
// 5 plural past participle, 6 past passive, 7 plain probe only.
void Try_Verb_Stem(long mode, long cut, TextView ending);
// Noun modes: 1 genitive singular, 2 genitive plural, 3 nominative plural,
// 4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive forms,
// 8 illative singular, 9 illative plural, 10 without fixed pairs.
// When it finds nothing, W is as it was before the call.
void Try_Noun_Stem(long mode, long cut, TextView ending);

}  // namespace quorva
