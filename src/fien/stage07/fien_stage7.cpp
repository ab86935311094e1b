// Stage 7 of the Finnish-to-English rule chain: the opening rules, the essive
// form that ends the chain here, then the rule groups in their order, each
// sharing the working values of this word, and the hand-over to stage 8 for a
// word that none of them completes.
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The groups in their order, called one after the other by direct calls
// until one of them completes the word.
using Stage7_Groups = Rule_Blocks<
    Stage7_Progressive_Forms_Participles_And_Negation, Stage7_Genitives_Joins_And_Fixed_Words,
    Stage7_Verb_Forms_Moved_Words_And_Negation, Stage7_Auxiliaries_Negation_And_Perfects,
    Stage7_Word_Fixes_Class_Codes_And_Joins, Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession,
    Stage7_Pending_Prepositions_Modifiers_And_Tag_Codes, Stage7_Participles_Joins_Numbers_And_Agreement,
    Stage7_Comparatives_Codes_And_Names, Stage7_Early_Merges_Passive_Marks_And_Possessives,
    Stage7_Perfect_Auxiliaries_Articles_Numbers_And_Futures,
    Stage7_Phrase_Joins_Quantities_And_Question_Auxiliaries, Stage7_Last_Rules>;

}  // namespace

// Tested for every word that reaches the stage: compared in place rather
// than by building the two essive forms.
bool Is_Essive_Form() {
    return SourceToken.size() == Headword.size() + 2 && Starts_With(SourceToken, Headword) &&
           (Ends_With(SourceToken, U"na"sv) || Ends_With(SourceToken, U"nä"sv));
}

void FiEn_Stage_7() {
    Stage7_Values values;
    if (Stage7_Opening_Rules(values)) return;
    if (Is_Essive_Form()) {
        Stage7_Essive_Form(values);
        return;
    }
    if (Stage7_Groups::First_Completes(values)) return;
    FiEn_Stage_8();
}

}  // namespace quorva
