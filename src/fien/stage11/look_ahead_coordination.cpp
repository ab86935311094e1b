// WIP
#include "fien/stage11/fien_stage11.h"

namespace quorva {

void Look_Ahead_Coordination() {}

}  // namespace quorva
