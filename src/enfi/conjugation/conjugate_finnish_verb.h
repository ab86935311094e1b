// Finnish verb conjugation for English to Finnish: the finite verb phrase of
// the current verb from its subject, tense, number and the clause before it.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The current slot as the lookup wrote it, kept by Conjugate_Finnish_Verb on
// every call; Make_Verb_Form_At puts it back before it builds a form.
extern Text SavedVerbEntry;
// The source slot of the word whose entry SavedVerbEntry holds.
extern long SavedVerbSourceIndex;

// Builds the Finnish verb phrase of the current English verb from the entry
// the lookup wrote into T(0). It ends in one of three ways:
//   finished     RuleFired 1; the phrase stands in the target slots and its
//                code is appended, written in place, or left to the driver;
//   handed back  RuleFired 0 and WordClass set (5 for a participle, 3 for a
//                finite form); no code; the caller's rules go on;
//   not handled  RuleFired 0 and T(0) as the lookup wrote it.
// Rules that tested and went on may leave Tense, Plural, a neighbour slot or
// codes changed in every outcome. ClauseCodePos is worked out on every call.
void Conjugate_Finnish_Verb();

}  // namespace quorva
