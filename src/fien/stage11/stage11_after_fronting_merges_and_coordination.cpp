// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_After_Fronting_Merges_And_Coordination() {
    return false;
}

}  // namespace quorva
