// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_It_Is_Shared_Prepositions_And_Numerals() {
    return false;
}

}  // namespace quorva
