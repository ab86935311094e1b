// The values that stage 13 keeps between its rules and between words.
#include "fien/stage13/stage13_state.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

long NumberSourcePos = 0;
long GenitiveNearby = 0;

}  // namespace quorva
