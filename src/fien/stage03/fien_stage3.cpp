// The third stage of the Finnish-to-English rule chain: its rule blocks in
// their order of priority and the hand-over to stage 4.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage03/stage3_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage3_Blocks = Rule_Blocks<
    Stage3_Mise_Forms_Negation_And_Opening_Rules, Stage3_Genitive_Merges_Infinitives_And_First_Word,
    Stage3_Verb_Forms_Numbers_And_Possessive_Determiners,
    Stage3_Negated_Perfects_Clock_Times_And_Adessive_Owners,
    Stage3_Postpositions_Genitive_Merges_And_Modal_Senses, Stage3_Titles_Word_Senses_And_Phrase_Merges,
    Stage3_Pronoun_Splits_To_Be_Merges_And_Genitive_Codes,
    Stage3_Numbers_And_Coordination_And_Genitive_Chains,
    Stage3_Pending_Prepositions_First_Word_Codes_And_Modals,
    Stage3_Agreement_To_Infinitives_And_First_Mentions, Stage3_Negation_Coordination_And_Word_Senses,
    Stage3_Genitives_And_Progressive_Forms>;

}  // namespace

void Keep_Codes_To_Current_Slot() {
    const long keep = TargetIndex + 1;
    if (keep >= 2 && Len(ClassCodes) > keep) ClassCodes.resize(static_cast<size_t>(keep));
}

void FiEn_Stage_3() {
    Stage3_Locals locals;
    if (Stage3_Blocks::First_Completes(locals)) return;
    FiEn_Stage_4();
}

}  // namespace quorva
