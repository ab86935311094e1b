// Stand-in until the Finnish-to-English stage 13 is built: its state exists
// so that the layout can reset it.
#include "fien/stage13/stage13_state.h"

namespace quorva {

long NumberSourcePos = 0;

}  // namespace quorva
