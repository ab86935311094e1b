// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_Have_Genitive_Runs_And_Questions() {
    return false;
}

}  // namespace quorva
