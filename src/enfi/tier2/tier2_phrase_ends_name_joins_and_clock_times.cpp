// Second-tier rules for the end of a preposition phrase (a second noun
// followed by a number, "and", "or", punctuation or another preposition), two
// untranslated words in a row, a marker word before a verb, clock times with
// a colon, and "ja" after an "of" phrase.
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Phrase_Ends_Name_Joins_And_Clock_Times() {
    // The second noun of a preposition phrase takes the case. A number
    // after it settles the phrase and is set off by a comma; "and" or "or"
    // after it is taken into the word. The word is done at punctuation, when
    // the inflection completed it, or before another preposition.
    if (CodesEnd(U"9001") && WordClass < 3) {
        const bool completed = Preposition_Phrase_Completed();
        if (Val(S(2)) > 0) {
            Set_Code_At(TargetIndex - 4, U"8888");
            S(1) = U", ";
        }
        if (S(2) == U"and") {
            T(0) += U" ja";
            Consume(2);
        }
        if (S(2) == U"or") {
            T(0) += U" tai";
            Consume(2);
        }
        if (S(1) != U" " || completed) return true;
        if (InList(S(2), CasePrepositions)) return true;
    }

    // Two words that the lookup copied unchanged make one name.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Same_Lower(S(0), T(0)) && Same_Lower(S(-2), T(-2))) {
            Upper_Char(T(0), 1);
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // A marker word left before a verb goes.
    if (TargetIndex > 2 && WordClass == 3) {
        if (Left(T(-2), 4) == U"teee") T(-2).clear();
    }

    // A clock time is written with a point: 10:30 is 10.30.
    const long colon = InStr(T(0), U":");
    if (colon > 0 && Val(T(0)) > 0) Mid_Set(T(0), colon, U".");

    // "ja" after an "of" phrase joins it.
    if (CodesEnd(U"019101") && T(0) == U"ja") {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    return false;
}

}  // namespace quorva
