// Names of several words after a preposition, and words that keep a fixed
// form or are quantity words.
#include "enfi/shared/preposition_phrase_steps.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Quantity and degree words stand as they are after a preposition.
constexpr TextView kQuantityWords =
    U" yhtään yhtä vähän joskus jotain eri paljon monta lähes melkein kohtaa pian liian joskus aina ";

// A capitalised word followed by one blank and another capitalised word is a
// word of a name that goes on.
bool Name_Goes_On() {
    return Capital_First(S(0)) && S(1) == U" " && Capital_First(S(2));
}

}  // namespace

bool Phrase_Names_And_Fixed_Words() {
    // A later word of the name joins the first one, which carries the case.
    if (CodesEnd(U"9001") && Name_Goes_On()) {
        Capitalise_First(T(0));
        Join_Into_Previous();
        RuleFired = 2;
        return true;
    }
    // The first word of the name keeps its translation.
    if (CodesEnd(U"90") && Name_Goes_On()) {
        Capitalise_First(T(0));
        Append_Code(U"01");
        RuleFired = 2;
        return true;
    }

    // "people" is declined from its base form, in the plural.
    if (T(0) == U"ihmisiä") {
        T(0) = U"ihminen";
        Plural = 1;
    }
    if (Ends_With(T(0), U" ihmisiä")) {
        T(0) = Replace(T(0), U" ihmisiä", U" ihminen");
        Plural = 1;
    }
    if (Ends_With(T(0), U" ihmistä")) {
        T(0) = Replace(T(0), U" ihmistä", U" ihminen");
        Plural = 1;
    }

    if (T(-2) == U"for" && T(0) == U"sadat") {
        T(0) = U"satoihin";
        Append_Code(U"01");
        RuleFired = 1;
        return true;
    }
    if (Word_Of(T(0), kQuantityWords)) {
        Append_Code(U"05");
        RuleFired = 1;
        return true;
    }

    // An adjective right after an adjective is taken as a noun, and so is
    // the adjective before it.
    if (CodesEnd(U"05") && WordClass == 5) {
        WordClass = 1;
        Set_Code_At(TargetIndex - 2, U"01");
    }
    return false;
}

}  // namespace quorva
