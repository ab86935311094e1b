// Stand-in until the continuation rules are built: it completes nothing and
// leaves the flag as it found it, so stage 10 goes on with its next rule.
#include "fien/stage10/fien_stage10_extra.h"

namespace quorva {

void FiEn_Stage_10_Extra(long& handled) {
    (void)handled;
}

}  // namespace quorva
