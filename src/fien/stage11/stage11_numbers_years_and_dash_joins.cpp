// WIP
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

bool Stage11_Numbers_Years_And_Dash_Joins() {
    return false;
}

}  // namespace quorva
