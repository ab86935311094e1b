// The word-sense rules of stage 7: senses of single words, names that the
// dictionary took for common words, agreement, possessives and a few joins.
#pragma once

namespace quorva {

// Sets `flag` to 1 when one of its rules completed the word (stage 7 then
// ends); leaves it as it was otherwise, also after a rule that only gave the
// word its code.
void Apply_Word_Sense_Rules(long& flag);

}  // namespace quorva
