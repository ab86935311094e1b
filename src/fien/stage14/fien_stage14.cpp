// The fourteenth stage of the Finnish-to-English rule chain: the rule blocks
// run in their order on the state the earlier stages left, sharing one set
// of working values for the word; a word that none of them completed goes on
// to stage 15. Nothing here stops the chain early: a rule that cannot read
// a slot finds it empty, so every word that passes the rules reaches stage 15
// and gets its code there.
#include "fien/stage14/fien_stage14.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage14/stage14_blocks.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage14_Blocks = Rule_Blocks<
    Stage14_Comparatives_Possession_Questions_And_Joins, Stage14_Quantities_Genitives_Names_And_Acronyms,
    Stage14_Names_Dates_Progressives_And_Negated_Perfects, Stage14_Relatives_Have_And_Preposition_Led_Words,
    Stage14_Final_Function_Words_Senses_And_Noun_Joins,
    Stage14_Passives_Coordinated_Adjectives_And_Possessives, Stage14_Towards_Genitive_Nouns_And_Which_Has,
    Stage14_Pending_Perfects_Of_Joins_And_Questions>;

}  // namespace

Looked_Ahead_Word::Looked_Ahead_Word() : next_genitive_(Gen(1)) {}

void Looked_Ahead_Word::Withdraw() {
    Take_Back_Hit();
    Gen(1) = next_genitive_;
}

void FiEn_Stage_14() {
    Stage14_Values values;
    if (Stage14_Blocks::First_Completes(values)) return;
    FiEn_Stage_15();
}

}  // namespace quorva
