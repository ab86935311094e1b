// Stage 3 of the Finnish word-form analyser: one long ordered list of ending
// rules on the word as the analyser received it. The first rule that
// completes the word ends the analysis; when none does, the word goes on to
// stage 4.
#include "fianalyser/stage3/fi_analyse_stage_3.h"

#include "fianalyser/stage3/stage3_rules.h"
#include "fianalyser/stage4/fi_analyse_stage_4.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {

Text SavedProbeWord;

bool Analysing_Current_Token() {
    return AnalysedWord == LCase(SourceWords[SourceIndex]);
}

namespace {

bool Run_Stage_3(Stage3Word& word) {
    if (Stage3_Plural_Possessive_And_Clitic_Rules(word)) return true;
    if (Stage3_Participle_Subject_And_Name_Rules(word)) return true;
    if (Stage3_Conditional_Clitic_And_Participle_Rules(word)) return true;
    if (Stage3_Question_Past_And_Fixed_Word_Rules(word)) return true;
    if (Stage3_Plural_Subject_And_Participle_Rules(word)) return true;
    if (Stage3_Possessive_Passive_And_Agent_Rules(word)) return true;
    if (Stage3_Participle_Person_And_Genitive_Rules(word)) return true;
    if (Stage3_Case_Possessive_And_Look_Ahead_Rules(word)) return true;
    if (Stage3_Plural_Stem_Superlative_And_Elative_Rules(word)) return true;
    if (Stage3_Subject_Case_And_Negation_Rules(word)) return true;
    return Stage3_Perfect_Clitic_And_Last_Rules(word);
}

}  // namespace

void Fi_Analyse_Stage_3() {
    Yield_To_Window();
    Stage3Word word;
    const Reused_Text_Lease saved_lease(word.SavedWord);
    word.SavedWord = AnalysedWord;
    LookupWord = word.SavedWord;
    if (Run_Stage_3(word)) return;
    Fi_Analyse_Stage_4();
}

}  // namespace quorva
