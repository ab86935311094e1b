// The eighth stage of the Finnish-to-English rule chain.
#pragma once

namespace quorva {

// Runs the rule blocks of stage 8 in their order; the first block that ends
// the word ends its whole rule chain, and a word that none of them ended goes
// on to stage 9.
void FiEn_Stage_8();

// A subject that stands after its verb phrase ("rakennettiin talo"): when the
// previous slot opens with "is " or "are ", the verb agrees with the current
// word's number and the word moves in front of the phrase in that slot, with
// a comma before it. `Handled` (RuleFired itself) becomes 1 when it acted and
// is left as it was otherwise.
void Agree_Is_Are(long& Handled);

}  // namespace quorva
