// The ninth stage of the Finnish-to-English rule chain: the current target
// word is trimmed, the rule blocks run in their order, and a word that none
// of them completed goes on to stage 10.
#include "fien/stage09/fien_stage9.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage09/stage9_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage9_Blocks =
    Rule_Blocks<Stage9_Settle_By_Class_And_Article, Stage9_Infinitives_Genitive_Joins_And_Perfects,
                Stage9_Noun_Phrase_Merges_And_Question_Words, Stage9_Modals_Genitive_Joins_And_Possessives,
                Stage9_Slot_Merges_Agreement_And_Number_Words,
                Stage9_Verb_Forms_Adverbs_And_Noun_Phrase_Joins,
                Stage9_Hyphen_Joins_Number_Phrases_And_Adverbs, Stage9_Modal_Perfect_Forms_And_Word_Senses,
                Stage9_Auxiliaries_Pronouns_And_Time_Phrases>;

}  // namespace

void FiEn_Stage_9() {
    if (Starts_With(T(0), U" ") || Ends_With(T(0), U" ")) T(0) = Trim(T(0));
    if (!Stage9_Blocks::First_Completes()) FiEn_Stage_10();
}

}  // namespace quorva
