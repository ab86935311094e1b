// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_First_Word_Codes_And_Splits() {
    return false;
}

}  // namespace quorva
