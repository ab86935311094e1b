// A sentence-final verb after its object noun goes in front of the noun:
// "koiraa ei näe" -> "does not see the dog". The negation, a pronoun and a
// pending word are joined with the verb first; no code and no tag is written.
#include "dictionary/lookup.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The negation or the pronoun and the verb become one slot.
void Join_With_Verb() {
    T(-2) = T(-2) + T(-1) + T(0);
    TargetIndex -= 2;
}

}  // namespace

void Complete_Negated_Verb() {
    // The codes are read once: no step below changes the trail.
    const bool after_noun = CodesEnd(U"01");
    const bool after_pronoun = CodesEnd(U"29");
    const bool after_negation = CodesEnd(U"78");
    if (PrevPendingWord.empty() && after_noun && Gen(-2) == 0) return;

    if (after_negation) {
        if (Tense == 0)
            T(-2) = U"does not";
        else
            T(-2) = S(-2) == U"ei"sv ? U"has not" : U"have not";
    }
    if (Tense > 0) Make_Past_Form();
    if (Plural > 0) Make_Plural_Form();
    if (after_pronoun && T(-2) == PendingWord) PendingWord.clear();
    if (!PendingWord.empty()) {
        T(0) = PendingWord + U" " + T(0);
        PendingWord.clear();
    }
    if (after_pronoun || after_negation) Join_With_Verb();
    T(-2) = T(0) + U" the " + T(-2);
    TargetIndex -= 2;
}

}  // namespace quorva
