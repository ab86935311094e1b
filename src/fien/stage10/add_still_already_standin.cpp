// Stand-in until stage 10's continuation is built: it finds nothing to
// move, changes nothing and leaves the flag as it was.
#include "fien/stage10/add_still_already.h"

namespace quorva {

void Add_Still_Already(long& /*handled*/) {}

}  // namespace quorva
