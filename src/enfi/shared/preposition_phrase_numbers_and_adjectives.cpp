// Numbers in digits after a preposition, and adjectives in -inen that agree
// with the noun after them in the genitive-stem form.
#include "enfi/shared/preposition_phrase_steps.h"
#include "sentence/slots.h"

namespace quorva {

bool Phrase_Year_After_In(const PrepositionPhrase& phrase) {
    if (!CodesEnd(U"90") || LCase(TargetWords[phrase.PrepSlot]) != U"in") return false;
    const Text& year = T(0);
    if (Len(year) != 4) return false;
    for (Char c : year)
        if (c < U'0' || c > U'9') return false;
    if (Val(year) < 1000 || Val(year) > 2100) return false;
    // A year before a noun is its attribute ("in 2016 elections"), which
    // this does not build.
    if (S(1) == U" " && Lower_First(S(2)) &&
        !InList(LCase(S(2)),
                U" and or but when after before while since until the a an in on at to for with by "
                U"from of that which who as he she it they we i you was were is are had has have "))
        return false;
    // The preposition's slot empties and turns neutral, so that no word
    // after the year takes a case from it.
    T(0) = U"vuonna " + year;
    TargetWords[phrase.PrepSlot].clear();
    Set_Code_At(phrase.PrepSlot, U"88");
    Append_Code(U"05");
    RuleFired = 2;
    return true;
}

bool Phrase_Numbers_And_Agreeing_Adjectives() {
    // A number takes its case ending after a colon ("1995:ssä"); the colon
    // marks where the ending goes.
    if (!T(0).empty() && InStr(U"0123456789", Right(T(0), 1)) > 0) {
        T(0) += U":";
        Append_Code(U"05");
        RuleFired = 2;
        return true;
    }

    if (WordClass != 5) return false;
    // The adjective stands before its noun in the form the noun's case
    // builds on: "suomalaisen", "kielellisen".
    bool agreed = false;
    if (Ends_With(T(0), U"ainen")) {
        T(0) = Replace(T(0), U"ainen", U"aisen");
        agreed = true;
    }
    if (Ends_With(T(0), U"äinen")) {
        T(0) = Replace(T(0), U"äinen", U"äisen");
        agreed = true;
    }
    if (Ends_With(T(0), U"linen")) {
        T(0) = Replace(T(0), U"linen", U"lisen");
        agreed = true;
    }
    // Only this word's own agreement completes it; a flag left from an
    // earlier word does not.
    if (agreed) {
        RuleFired = 2;
        Append_Code(U"05");
        return true;
    }
    return false;
}

}  // namespace quorva
