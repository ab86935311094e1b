// Stage 6 of the Finnish-to-English rule chain: its rule blocks in order,
// each sharing the working values of this word, and the hand-over to
// stage 7 for a word that none of them completes.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage6_Blocks =
    Rule_Blocks<Stage6_Essives_Lists_Numbers_And_Verb_Forms, Stage6_Noun_Runs_Agreement_And_Case_Prepositions,
                Stage6_Recodes_Numbers_Questions_And_Plain_Verbs,
                Stage6_Pronouns_Negation_Auxiliaries_And_Residents, Stage6_Names_Coordination_And_Verb_Tenses,
                Stage6_Phrases_Articles_And_Subject_Agreement, Stage6_Genitive_Merges_And_Word_Fixes>;

}  // namespace

void FiEn_Stage_6() {
    Stage6_Locals locals;
    if (Stage6_Blocks::First_Completes(locals)) return;
    FiEn_Stage_7();
}

}  // namespace quorva
