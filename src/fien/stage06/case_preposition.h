// The routine that fits the English preposition of a Finnish case ending to
// its context and finishes the word. Stage 4 and stage 6 both call it.
#pragma once

namespace quorva {

// Sets `flag` to 1 when one of its rules completed the current word, and then
// returns at once; it never clears the flag. Callers pass RuleFired itself,
// which the "to be" rules it calls may also set.
void Choose_Case_Preposition(long& flag);

}  // namespace quorva
