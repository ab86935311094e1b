// Empty bodies for the parts of the first English-to-Finnish tier still being
// built: a block fires no rule, a routine changes nothing. Each leaves this
// file when its real body is written.
#include "enfi/tier1_routines.h"
#include "enfi/tier1_rules.h"

namespace quorva {}  // namespace quorva
