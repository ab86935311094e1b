// Stand-in until stage 6 and the later stages of the analyser are built: it
// takes the word up again as the analyser received it and finds nothing.
#include "fianalyser/stage6/fi_analyse_stage_6.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_6() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
}

}  // namespace quorva
