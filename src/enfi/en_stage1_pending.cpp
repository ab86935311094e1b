// Empty bodies for the blocks of the first English-source analysis stage still
// being built: each fires no rule. A block leaves this file when its real body
// is written.
#include "enfi/en_stage1_rules.h"

namespace quorva {

bool En_Stage1_Probes_By_Class_Trail_And_Fixed_Words(long&) { return false; }
bool En_Stage1_Last_Probes_Fallbacks_And_Hand_Over(long&) { return false; }

}  // namespace quorva
