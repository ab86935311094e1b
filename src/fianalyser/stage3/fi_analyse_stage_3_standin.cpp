// Stand-in until stage 3 and the later stages of the analyser are built: it
// finds nothing.
#include "fianalyser/stage3/fi_analyse_stage_3.h"

namespace quorva {

void Fi_Analyse_Stage_3() {}

}  // namespace quorva
