// First rules of the second tier: a word that repeats the one before it, a
// title joined with the name after it, the third person pronoun, plural
// relatives after "these" and "those", "olevan" and articles before a past
// form, an adjective after a preposition, and the senses of "with" and of
// "veloittaa" before "with".
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Duplicates_Titles_And_First_Words() {
    // These rules look at the word before, so they need one.
    if (TargetIndex > 2) {
        // A word repeated: the first of the two goes; its code stays.
        if (T(-2) == T(0)) T(-2).clear();

        // A title and the name after it make one noun. Outside a clause of
        // prepositions, postpositions and auxiliaries the noun is done;
        // otherwise the joined slot goes on without a code of its own.
        if (InList(T(-2), U" Mr Mrs Lord herra Herra Rouva ")) {
            Upper_Char(T(0), 1);
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
            WordClass = 1;
            if (ClauseCodePos == 0) return Complete(U"01");
        }

        // "he" in lower case is the person.
        if (T(0) == U"he" && SourceWord == U"he") T(0) = U"hän";

        // A relative pronoun after "these" or "those" is plural, and so is
        // "can" after it.
        if (InList(T(-2), U" these those ") && T(0) == U"kuka") T(0) = U"jotka";
        if (T(-2) == U"jotka" && T(0) == U"voi") T(0) = U"voivat";
    }

    // A past form after "olevan" makes "olevan" the auxiliary "is"; after an
    // article the past form is a passive participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"olevan") {
            T(-2) = U"is";
            Set_Code_At(TargetIndex - 2, U"95");
        }
        if (In_List_Lower(S(-2), U" a an the ")) Tense = 3;
    }

    // An adjective between a preposition and a noun is part of the noun.
    if (CodesEnd(U"9005") && WordClass < 3) Set_Code_At(TargetIndex - 2, U"01");

    // "with" is the postposition "kanssa".
    if (T(0) == U"with") {
        T(0) = U"kanssa";
        WordClass = 61;
    }

    // To charge somebody with something is to accuse.
    if (T(0) == U"veloittaa" && S(2) == U"with") T(0) = U"syyttää";
    return false;
}

}  // namespace quorva
