// Stand-in until stage 6 of the analyser is built: it finds nothing itself,
// takes the word up again as the analyser received it and hands it on to
// the next stage.
#include "fianalyser/stage6/fi_analyse_stage_6.h"
#include "fianalyser/stage7/fi_analyse_stage_7.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fi_Analyse_Stage_6() {
    LookupWord = AnalysedWord;
    LookupFound = 0;
    Fi_Analyse_Stage_7();
}

}  // namespace quorva
