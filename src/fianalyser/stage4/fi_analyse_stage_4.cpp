// Stage 4 of the Finnish word-form analyser: one long ordered list of ending
// rules on the word as the analyser received it. The first rule that
// completes the word ends the analysis; when none does, the word goes on to
// stage 5.
#include "fianalyser/stage4/fi_analyse_stage_4.h"

#include "fianalyser/stage4/stage4_rules.h"
#include "fianalyser/stage5/fi_analyse_stage_5.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

bool Run_Stage_4(Stage4Word& word) {
    if (Stage4_Participle_Negation_And_Question_Rules(word)) return true;
    if (Stage4_Passive_Question_And_Possessive_Rules(word)) return true;
    if (Stage4_Plural_Agreement_And_Further_Rules(word)) return true;
    if (Stage4_Conditional_Person_And_Possessive_Rules(word)) return true;
    if (Stage4_Participle_Clitic_And_Past_Rules(word)) return true;
    if (Stage4_Checkpoint_And_Partitive_Rules(word)) return true;
    if (Stage4_Participle_Person_And_Genitive_Stem_Rules(word)) return true;
    if (Stage4_Plural_Passive_And_Illative_Rules(word)) return true;
    return Stage4_Elative_Illative_And_Possessive_Rules(word);
}

}  // namespace

void Fi_Analyse_Stage_4() {
    Stage4Word word;
    const Reused_Text_Lease entry_lease(word.EntryCopy);
    word.EntryCopy = AnalysedWord;
    LookupWord = word.EntryCopy;
    LookupFound = 0;
    if (Run_Stage_4(word)) return;
    Fi_Analyse_Stage_5();
}

}  // namespace quorva
