// Second-tier rules around English prepositions ("90"), "of" ("91"),
// postpositions ("61") and auxiliaries ("95"): a noun after a preposition
// takes the preposition's case, a preposition before a verb is neutral,
// capitals after them are kept, a plural noun opening the sentence takes the
// nominative plural, the first preposition, "of" or possessive determiner of
// a clause is coded, and a few word senses are chosen.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Preposition_Phrases_Capitals_And_Case_Codes() {
    // A function word after a preposition and its noun closes the phrase.
    if (CodesEnd(U"9001") && WordClass == 8) Inflect_Preposition_Phrase();

    // A verb after a noun: the clause's first preposition (where it stood
    // when the tier began the word) is no preposition of a noun phrase.
    if (CodesEnd(U"01") && PrepositionCodePos > 0 && WordClass > 2 && WordClass != 5) {
        Set_Code_At(PrepositionCodePos, U"88");
        PrevPendingWord = U"xxx";
    }

    // "right" after an auxiliary and a neutral word is the adjective.
    if (CodesEnd(U"9588") && T(0) == U"oikeus") {
        T(0) = U"oikea";
        WordClass = 5;
    }

    // An -ing form after an auxiliary is the -massa form of the verb, with
    // the verb's vowel harmony.
    if (CodesEnd(U"95") && Right(T(0), 5) == U"minen" && Right(SourceWord, 3) == U"ing") {
        Text vowel;
        Get_Harmony_Vowel(vowel);
        T(0) = Left(T(0), Len(T(0)) - 4) + vowel + U"ss" + vowel;
        WordClass = 8;
    }

    if (CodesEnd(U"61") && WordClass < 3) Capitalise_After_Capital();

    // A noun after a preposition takes the preposition's case and is done;
    // before a comma it is a neutral slot. When the inflection completed
    // the word itself, its code stands already.
    if (CodesEnd(U"90") && WordClass < 3) {
        Capitalise_After_Capital();
        if (Preposition_Phrase_Completed()) return true;
        return Complete(S(1) == U", " ? U"88" : U"01");
    }

    if (CodesEnd(U"91") && WordClass < 3) Capitalise_After_Capital();

    // A plural noun that opens the sentence is in the nominative plural.
    if (ClauseCodePos == 0 && WordClass < 3 && Plural == 1) {
        if (TargetIndex == 1) {
            Decline(T(0), 1, 3);
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pl");
            return true;
        }
    }

    if (CodesEnd(U"90") && WordClass == 98) return Complete(U"98");

    if (CodesEnd(U"05") && T(0) == U"oikeus") T(0) = U"oikein";

    // The first preposition and the first "of" of a clause keep their codes.
    if (ClauseCodePos == 0 && WordClass == 90) return Complete(U"90");
    if (ClauseCodePos == 0 && WordClass == 91) return Complete(U"91");

    // "with" before a genitive is the postposition "kanssa".
    if (CodesEnd(U"90") && Right(T(0), 1) == U"n" && WordClass < 3) {
        if (T(-2) == U"with") {
            T(-2) = U"kanssa";
            Set_Code_At(TargetIndex - 2, U"61");
        }
    }

    // An English subject pronoun stays before a verb that the conjugation
    // left, so that the person ending can be taken from it.
    if (CodesEnd(U"29") && WordClass == 3) {
        if (In_List_Lower(S(-2), U" i you we they he she it ")) T(-2) = S(-2);
    }

    // An auxiliary before a noun is neutral.
    if (CodesEnd(U"95") && WordClass < 3) Set_Code_At(TargetIndex - 2, U"88");
    return false;
}

}  // namespace quorva
