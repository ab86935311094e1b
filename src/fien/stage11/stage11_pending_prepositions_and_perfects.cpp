// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_Pending_Prepositions_And_Perfects() {
    return false;
}

}  // namespace quorva
