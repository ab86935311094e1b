// Stand-in until the side rules of stage 7 are built: no side rule applies,
// so stage 7 goes on with its next rule as it would after a list that found
// nothing.
#include "fien/stage07/stage7_extra.h"

namespace quorva {

void FiEn_Stage_7_Extra() {}

}  // namespace quorva
