// The eleventh stage of the Finnish-to-English rule chain: the rule blocks run
// in their order on the state the earlier stages left (nothing is reset on
// entry), and a word that none of them completed goes on to stage 12.
#include "fien/stage11/fien_stage11.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage11/stage11_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

Text RepeatCheckWord;
Text LastCaseEnding;

namespace {

using Stage11_Blocks =
    Rule_Blocks<Stage11_Coordination_Questions_And_Sentence_Final_Verbs,
                Stage11_Genitive_Joins_First_Words_And_Possessives, Stage11_Numbers_Years_And_Dash_Joins,
                Stage11_It_Is_Shared_Prepositions_And_Numerals, Stage11_Have_Genitive_Runs_And_Questions,
                Stage11_After_Fronting_Merges_And_Coordination, Stage11_Pending_Prepositions_And_Perfects,
                Stage11_First_Word_Codes_And_Splits>;

}  // namespace

void Replace_At_Word_Start(Text& s, TextView from, TextView to) {
    s = Replace_Word(s, from, to);
}

void Reset_Stage_11_Run_State() {
    RepeatCheckWord.clear();
    LastCaseEnding.clear();
}

void FiEn_Stage_11() {
    if (Stage11_Blocks::First_Completes()) return;
    FiEn_Stage_12();
}

}  // namespace quorva
