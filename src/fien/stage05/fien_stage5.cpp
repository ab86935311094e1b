// Stage 5 of the Finnish-to-English rule chain: its rule blocks in order,
// each sharing the working values of this word, and the hand-over to
// stage 6 for a word that none of them completes.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage05/stage5_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage5_Blocks = Rule_Blocks<
    Stage5_Word_Senses_Quantities_And_Genitive_Joins, Stage5_Articles_Joins_And_Number_Agreement,
    Stage5_Genitive_Chains_Minen_Phrases_And_Clock_Times, Stage5_Ages_Negation_Articles_And_Progressives,
    Stage5_Adessive_Possession_And_Past_Forms, Stage5_Negated_Auxiliaries_Genitive_Phrases_And_Quantities,
    Stage5_Clock_Times_And_Modal_And_Perfect_Negation, Stage5_Quantities_Coordination_And_Verb_Phrases>;

}  // namespace

void FiEn_Stage_5() {
    Stage5_Locals locals;
    if (Stage5_Blocks::First_Completes(locals)) return;
    FiEn_Stage_6();
}

}  // namespace quorva
