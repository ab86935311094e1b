// The second stage of the Finnish-to-English rule chain: the current target
// word is trimmed, the rule blocks run in their order of priority, and a word
// that none of them completed goes on to stage 3.
#include "fien/stage02/fien_stage2.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage2_Blocks = Rule_Blocks<
    Stage2_Comparatives_Ages_And_Minen_Nouns, Stage2_Perfect_Forms_Negation_And_Joined_Phrases,
    Stage2_Passive_Forms_Joins_And_Word_Senses, Stage2_Postposition_Phrases_And_Look_Ahead_Senses,
    Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries,
    Stage2_Articles_Genitive_Marks_And_Minen_Objects, Stage2_Minen_Cases_Negated_Perfects_And_When_Clauses,
    Stage2_Genitives_Names_Numbers_And_Articles, Stage2_Genitive_Phrases_Numerals_And_Word_Joins,
    Stage2_Verb_Groups_Questions_And_Coordination, Stage2_Fixed_Phrases_Fronted_Participles_And_Pending_Verbs,
    Stage2_Perfects_Quantities_Questions_And_Dates>;

}  // namespace

bool Verb_Group_Fired() {
    RuleFired = 0;
    return Fired(Apply_Verb_Group_Rules);
}

bool To_Be_Rules_Fired() {
    RuleFired = 0;
    Apply_To_Be_Rules();
    return RuleFired > 0;
}

void FiEn_Stage_2() {
    Trim_In_Place(T(0));
    if (Stage2_Blocks::First_Completes()) return;
    FiEn_Stage_3();
}

}  // namespace quorva
