// The side rules of stage 7: their blocks in order, sharing the values of
// one call. A block that ends the list returns to stage 7, which goes on
// with its own next rule.
#include "fien/rule_blocks.h"
#include "fien/stage07/stage7_extra.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage7_Extra_Blocks = Rule_Blocks<
    Stage7_Extra_Pronouns_Pasts_Articles_And_Joins, Stage7_Extra_Perfect_Auxiliaries_Slot_Joins_And_Senses,
    Stage7_Extra_Word_Senses_Possessives_And_Numbers, Stage7_Extra_Relative_Clauses_Auxiliaries_And_Compounds,
    Stage7_Extra_Negated_Perfects_Determiners_And_Senses,
    Stage7_Extra_Pronoun_Gender_Names_And_Possessive_Split>;

}  // namespace

void FiEn_Stage_7_Extra() {
    Stage7_Extra_Locals locals;
    if (Stage7_Extra_Blocks::First_Completes(locals)) return;
}

}  // namespace quorva
