// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_Genitive_Joins_First_Words_And_Possessives() {
    return false;
}

}  // namespace quorva
