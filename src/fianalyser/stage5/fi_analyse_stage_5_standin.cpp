// Stand-in until stage 5 and the later stages of the analyser are built: it
// takes the word up again as the analyser received it and finds nothing.
#include "fianalyser/stage5/fi_analyse_stage_5.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_5() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
}

}  // namespace quorva
