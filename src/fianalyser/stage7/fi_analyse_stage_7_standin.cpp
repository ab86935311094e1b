// Stand-in until stage 7 and the later stages of the analyser are built: it
// takes the word up again as the analyser received it and finds nothing.
#include "fianalyser/stage7/fi_analyse_stage_7.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_7() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
}

}  // namespace quorva
