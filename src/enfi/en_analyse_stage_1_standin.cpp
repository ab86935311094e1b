// Stand-in until the English-source word analysis is built: it finds nothing
// and leaves the flag as it came.
#include "enfi/en_analyse_stage_1.h"

namespace quorva {

void En_Analyse_Stage_1(long&) {}

}  // namespace quorva
