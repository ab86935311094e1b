// Stage 6 of the Finnish word-form analyser: one long ordered list of ending
// rules on the word as the analyser received it. The first rule that
// completes the word ends the analysis; when none does, the word goes on to
// stage 7 as the analyser received it.
#include "fianalyser/stage6/fi_analyse_stage_6.h"

#include "fianalyser/stage6/stage6_rules.h"
#include "fianalyser/stage7/fi_analyse_stage_7.h"

namespace quorva {

namespace {

bool Run_Stage_6(Stage6Word& word) {
    if (Stage6_Elative_Participle_And_Obligation_Rules(word)) return true;
    if (Stage6_Essive_Illative_And_Translative_Rules(word)) return true;
    if (Stage6_Case_Possessive_And_Conditional_Rules(word)) return true;
    if (Stage6_Passive_Participle_Question_And_Comparative_Rules(word)) return true;
    if (Stage6_Possessive_Conditional_And_Adjective_Rules(word)) return true;
    if (Stage6_Participle_Plural_And_Genitive_Rules(word)) return true;
    if (Stage6_Elative_Hko_And_Ttain_Rules(word)) return true;
    if (Stage6_Clitic_Possessive_And_Essive_Rules(word)) return true;
    if (Stage6_Participle_Genitive_Plural_And_Local_Case_Rules(word)) return true;
    return Stage6_Partitive_Illative_And_Last_Rules(word);
}

}  // namespace

void Fi_Analyse_Stage_6() {
    Stage6Word word;
    const Reused_Text_Lease copy_lease(word.Copy);
    word.Copy = AnalysedWord;
    LookupWord = word.Copy;
    if (Run_Stage_6(word)) return;
    LookupWord = word.Copy;
    Fi_Analyse_Stage_7();
}

}  // namespace quorva
