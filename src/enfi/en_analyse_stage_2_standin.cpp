// Stand-in until the second English-source analysis stage is built: it finds
// nothing.
#include "enfi/en_analyse_stage_2.h"

namespace quorva {

void En_Analyse_Stage_2() {}

}  // namespace quorva
