// The tenth stage of the Finnish-to-English rule chain: the rule blocks run
// in their order, and a word that none of them ended goes on to stage 11.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage10_Blocks = Rule_Blocks<
    Stage10_Genitive_Chains_Merges_And_Verb_Completions, Stage10_Ly_Adverbs_Hyphen_Joins_And_Of_Chains,
    Stage10_Infinitives_Pending_Words_And_Genitive_Joins, Stage10_Merges_Agreement_And_Word_Senses,
    Stage10_Genitive_Phrases_Coordination_And_Auxiliaries, Stage10_Perfects_Quantities_And_Continuation,
    Stage10_Number_Merges_Agreement_And_Fixed_Senses,
    Stage10_Genitive_Coordination_Minen_Phrases_And_Negation>;

}  // namespace

void FiEn_Stage_10() {
    if (Stage10_Blocks::First_Completes()) return;
    FiEn_Stage_11();
}

}  // namespace quorva
