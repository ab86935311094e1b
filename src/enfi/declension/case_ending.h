// The Finnish case ending that stands for an English preposition, fitted to
// the noun that follows it.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Chooses the case ending of the English preposition in TargetWords(index)
// from the aligned lists CasePrepositions and CaseEndings (a word not in the
// list takes the first column's "ssa"), declines `word` (as a rule the
// current target slot itself, which the declension may rewrite) and appends
// the ending to its stem slot, FinnishEndings(5 + Plural). `suffix` gets that
// stem slot. A capitalised source word after "to" is a name: it takes the
// short illative (its last letter and "n") in `suffix`, EndingCut becomes 0
// and the ending table is left as it was.
void Get_Case_Ending(Text& word, Text& caseEnding, long index, Text& suffix);

}  // namespace quorva
