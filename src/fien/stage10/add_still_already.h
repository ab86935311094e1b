// "still", "already", "also", "again" and "now" placed in the verb phrase.
#pragma once

namespace quorva {

// Moves a following Finnish adverb into the pending word and "still" into
// the verb phrase before it. Sets `handled` above 0 when it completed the
// word; leaves it as it was otherwise.
void Add_Still_Already(long& handled);

}  // namespace quorva
