// The eighth stage of the Finnish-to-English rule chain: the rule blocks run
// in their order, and a word that none of them ended goes on to stage 9.
#include "fien/stage08/fien_stage8.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using Stage8_Blocks =
    Rule_Blocks<Stage8_Noun_Groups_Genitives_And_Translative_Joins, Stage8_Tense_Forms_And_Modal_Negation,
                Stage8_Perfects_Coordination_And_Adessive_Possession,
                Stage8_Pending_Prepositions_Negated_Perfects_And_Agreement,
                Stage8_Genitive_Phrases_Numbers_And_Word_Senses, Stage8_Pending_Phrases_Negation_And_Modals,
                Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups,
                Stage8_Pending_Words_Dates_And_Word_Senses, Stage8_Possessive_Clean_Up_And_Infinitives,
                Stage8_Pronouns_Codes_And_Genitive_Phrases, Stage8_Quantities_Noun_Joins_And_Infinitives>;

}  // namespace

bool Stage8_Fired(void (*routine)(long& handled)) {
    // Agree_Is_Are, for one, returns without touching its flag when it does not act, so a 1 left
    // here would read as its success.
    RuleFired = 0;
    return Fired(routine);
}

bool Stage8_Complete_Auxiliary() {
    // "i" waiting before "was" gives "i was"; a waiting word outside this list stays in
    // PendingWord, and the auxiliary completes all the same.
    if (In_Short_List(PendingWord, U" i you we they he she it ")) {
        T(0) = PendingWord + U" " + T(0);
        PendingWord.clear();
    }
    return Complete(U"95");
}

bool Stage8_Drop_Current_Word() {
    // Words stand two slots apart with the separator between, so index 4 falls back to 2. No code
    // is added here, because the dropped word has none in the trail yet.
    if (TargetIndex > 2) {
        TargetIndex -= 2;
    } else {
        T(0).clear();
        Append_Code(U"88");
    }
    return true;
}

void FiEn_Stage_8() {
    // A block that returns false may still have changed the word for later ones: Plural cleared
    // for a partitive decides "is" or "are" afterwards.
    if (Stage8_Blocks::First_Completes()) return;
    FiEn_Stage_9();
}

}  // namespace quorva
