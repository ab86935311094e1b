// Stage 5 of the Finnish word-form analyser: one long ordered list of ending
// rules on the word as the analyser received it. The first rule that
// completes the word ends the analysis; when none does, the word goes on to
// stage 6 as the last rule left it.
#include "fianalyser/stage5/fi_analyse_stage_5.h"

#include "fianalyser/stage5/stage5_rules.h"
#include "fianalyser/stage6/fi_analyse_stage_6.h"

namespace quorva {

namespace {

bool Run_Stage_5(Stage5Word& word) {
    if (Stage5_Genitive_Passive_And_Conditional_Rules(word)) return true;
    if (Stage5_Participle_Elative_And_Clitic_Rules(word)) return true;
    if (Stage5_Participle_Agent_And_Elative_Rules(word)) return true;
    if (Stage5_Genitive_Partitive_And_Clitic_Rules(word)) return true;
    if (Stage5_Purpose_And_Local_Case_Rules(word)) return true;
    return Stage5_Possessive_Participle_And_Last_Rules(word);
}

}  // namespace

void Fi_Analyse_Stage_5() {
    Stage5Word word;
    const Reused_Text_Lease copy_lease(word.Copy);
    // The phrase of a person ("would", "i would") is written for most words.
    const Reused_Text_Lease phrase_lease(word.Phrase);
    word.Copy = AnalysedWord;
    LookupWord = word.Copy;
    if (Run_Stage_5(word)) return;
    Fi_Analyse_Stage_6();
}

}  // namespace quorva
