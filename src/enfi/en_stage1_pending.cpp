// Empty bodies for the blocks of the first English-source analysis stage still
// being built: each fires no rule. A block leaves this file when its real body
// is written.
#include "enfi/en_stage1_rules.h"

namespace quorva {


}  // namespace quorva
