// The test for a person form of a verb read as a possessive noun.
#include "fianalyser/entry/verb_over_possessive.h"

#include "dictionary/finnish_form_readings.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Possessive_Reading_Of_A_Verb_Form(const Text& word) {
    if (LookupFound == 0 || WordClass == 3 || CompoundMode || TranslationRunning == 0) return false;
    if (Char_At(Direction, 8) != U'S' || Char_At(Direction, 9) != U'E' || !Lower_Is(S(0), word)) return false;
    // The suffix and the English that the possessive rules give it: the
    // past of the third person (-si), the first and second person plural
    // (-mme, -nne).
    static constexpr TextView kEndings[][2] = {{U"si", U"your"}, {U"mme", U"our"}, {U"nne", U"your"}};
    bool possessive = false;
    for (const auto& [ending, owner] : kEndings) {
        if (!Ends_With(word, ending)) continue;
        const TextView target = T(0);
        if (PendingWord == owner || (target.size() > owner.size() &&
                                     target.substr(0, owner.size()) == owner && target[owner.size()] == U' '))
            possessive = true;
    }
    if (!possessive) return false;
    // A -si form right after hän, se or a name is the past of the subject.
    if (Ends_With(word, U"si") && Third_Person_Subject_Before(SourceIndex)) return true;
    return !Finite_Verb_Elsewhere_In_Clause(SourceIndex);
}

}  // namespace quorva
