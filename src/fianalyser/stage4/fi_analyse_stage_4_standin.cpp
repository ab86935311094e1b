// Stand-in until stage 4 and the later stages of the analyser are built: it
// takes the word up again as the analyser received it and finds nothing.
#include "fianalyser/stage4/fi_analyse_stage_4.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_4() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
}

}  // namespace quorva
