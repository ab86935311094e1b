// Stand-in until stage 8 of the analyser is built: it
// takes the word up again as the analyser received it and finds nothing.
#include "fianalyser/stage8/fi_analyse_stage_8.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_8() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
}

}  // namespace quorva
