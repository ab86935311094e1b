// The values that stage 13 keeps between its rules and between words.
#include "fien/stage13/stage13_state.h"

namespace quorva {

long NumberSourcePos = 0;
long GenitiveNearby = 0;

}  // namespace quorva
