// The second half of stage 10's rule list, which stage 10 calls from the
// middle of its own list.
#pragma once

namespace quorva {

// Runs the continuation rules on the current word. Sets `handled` to 1 when
// one of them completed the word and never clears it.
void FiEn_Stage_10_Extra(long& handled);

}  // namespace quorva
