// The routines for English source words: hyphenated words, possessive
// determiners and context retries, numbers and clock times, and irregular
// verb forms. The per-word analysis defines them; they are declared here,
// below it, because the English affix analysis and the rule stages call them
// too.
#pragma once

#include "runtime/text.h"

namespace quorva {

// An English word containing "-"; LookupFound above 0 when translated.
void Translate_English_Hyphen_Word();
// The flag becomes 2 when the word is complete, 1 when the closing steps of
// the analysis are to run; otherwise it is left as it came.
void Translate_Possessive_Determiner(long& result);
// An English number, clock time, ordinal or age.
void Translate_English_Number();
// Finds LookupWord among the irregular past forms; the tense result is 1 for
// a simple past, 2 for a past participle.
void Find_Irregular_Verb(long& tense);
// The number an English word begins with: blanks skipped, an optional sign,
// digits with at most one decimal point; 0 when the word does not begin with
// a number. Every number test of the English word rules reads words this way.
double English_Leading_Number(TextView word);

}  // namespace quorva
