// The twelfth stage of the Finnish-to-English rule chain: the rule blocks run
// in their order on the state the earlier stages left (nothing is reset on
// entry, and RuleFired is neither cleared nor set here), and a word that none
// of them completed goes on to stage 13.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage12/stage12_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using Stage12_Blocks = Rule_Blocks<
    Stage12_Progressives_Participles_And_Title_Joins, Stage12_Genitive_Joins_Postpositions_And_Passives,
    Stage12_Genitive_Phrases_Infinitives_And_Word_Senses, Stage12_Names_Pending_Prepositions_And_Verb_Codes,
    Stage12_Noun_Phrase_Joins_Numbers_And_Verb_Group,
    Stage12_First_Words_Genitive_Articles_And_Modal_Participles,
    Stage12_Capitals_Hyphen_Joins_And_Agent_Participles, Stage12_Intensifiers_Quantities_And_Source_Senses,
    Stage12_Questions_Dates_And_Number_Joins, Stage12_Possessive_Agreement_Articles_And_Plural_Verbs,
    Stage12_Two_Word_Noun_Phrases_And_Titles, Stage12_Verb_Agreement_Streets_And_Numbers,
    Stage12_Determiners_Does_Not_Participles_And_Number_Tags, Stage12_Negative_Modals_Digits_And_Even_Slots,
    Stage12_Waiting_Words_Merges_And_Headword_Restore, Stage12_Phrase_Fixes_Comparatives_And_Postpositions>;

}  // namespace

bool Stage12_Question() {
    return SourceWords[SourceCount] == U"?"sv;
}

void FiEn_Stage_12() {
    if (Stage12_Blocks::First_Completes()) return;
    FiEn_Stage_13();
}

}  // namespace quorva
