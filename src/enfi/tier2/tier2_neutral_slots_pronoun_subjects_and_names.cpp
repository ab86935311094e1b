// Second-tier rules for a noun after a neutral slot, "of" after an
// adjective, personal pronouns and the verbs after them, adjectives after a
// preposition or a copula, and proper names of several capitalised words,
// which stay together and take their case at the last word.
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Neutral_Slots_Pronoun_Subjects_And_Names() {
    if (CodesEnd(U"88") && WordClass < 3 && Plural == 0) return Complete(U"01");

    // "of" after an adjective reads as "from"; the adjective is a function
    // word from here on.
    if (WordClass == 5 && S(2) == U"of") {
        S(2) = U"from";
        WordClass = 8;
    }

    if (ClauseCodePos == 0 && WordClass == 29) return Complete(U"29");

    // A verb after a personal pronoun takes the pronoun's person ending.
    if (CodesEnd(U"29") && WordClass == 3) {
        Add_Person_Ending();
        return true;
    }

    if (CodesEnd(U"90") && WordClass == 5) return Complete(U"05");

    // A -maton/-mätön adjective after "is", "am" or "are": the partitive.
    if (CodesEnd(U"9505") && WordClass > 2) {
        if (InList(T(-4), U" is am are ")) {
            if (Right(T(-2), 5) == U"maton") T(-2) += U"ta";
            if (Right(T(-2), 5) == U"mätön") T(-2) += U"tä";
        }
    }

    const bool capital = Capital_Proof(SourceWord);

    // A capitalised word after a preposition before another capitalised
    // word: the name's case waits for its last word.
    if (CodesEnd(U"90") && WordClass < 3 && capital) {
        if (Capital_Proof(S(2))) return Complete(U"01");
    }

    // The second word of a name before any clause code joins the first,
    // with the separator that stood between them.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass < 3 && capital) {
        if (Capital_Proof(T(-2))) {
            Upper_Char(T(0), 1);
            Join_Back(T(-2) + T(-1) + T(0));
            return true;
        }
    }

    // A noun after a postposition before punctuation: the possessive suffix
    // routine may settle it.
    if (CodesEnd(U"61") && WordClass < 3 && S(1) != U" ") {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    if (CodesEnd(U"61") && WordClass < 3 && capital) {
        if (Capital_Proof(S(2))) return Complete(U"01");
    }

    // Capitalised nouns in a row share one slot.
    if (CodesEnd(U"01") && WordClass < 3 && capital) {
        if (Capital_Proof(T(-2))) {
            Join_Back(T(-2) + U" " + T(0));
            return true;
        }
    }
    return false;
}

}  // namespace quorva
