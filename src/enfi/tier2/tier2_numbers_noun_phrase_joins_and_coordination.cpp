// Second-tier rules for the noun phrase: the partitive after a number word,
// an adjective joined with its noun, capitals, nouns coordinated with "ja" or
// "tai", a postposition put after its noun, a few word senses, the codes of
// "of" phrases, a genitive noun after a preposition and "ettei ole".
#include <utility>

#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The partitive singular ending that a noun after a number word takes by its
// last letters: none when its second-to-last letter is a vowel ("puu" is
// left to later rules), else "a" after a back vowel and "ä" otherwise.
bool Number_Partitive_Ending(const Text& word, Text& ending) {
    if (Len(word) >= 2 && InStr(U"aeiouäö", Mid(word, Len(word) - 1, 1)) > 0) return false;
    ending = InStr(U"aeiou", Right(word, 1)) > 0 ? U"a" : U"ä";
    return true;
}

}  // namespace

bool Tier2_Numbers_Noun_Phrase_Joins_And_Coordination() {
    // A plural noun after a number word takes the partitive singular: "two
    // houses" is "kaksi taloa".
    if (ClauseCodePos == 0 && TargetIndex > 2 && WordClass < 3 && Plural > 0) {
        Text ending;
        if (Number_Partitive_Ending(T(0), ending) && InList(S(-2), NumberWords)) {
            T(0) += ending;
            return Complete(U"01");
        }
    }

    // An adjective and the noun after it share one slot; a singular pair is
    // an adjective phrase from now on.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3) {
        Capitalise_After_Capital();
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
        if (Plural == 0) WordClass = 5;
    }

    // An adjective after a preposition and its noun joins the noun.
    if (CodesEnd(U"900105")) {
        T(-4) = T(-4) + U" " + T(-2);
        Merge_Back(2, T(0));
        Remove_Last_Code();
    }

    // A word written with a capital keeps it; the pronoun "I" is no name.
    if (TargetIndex > 1 && Capital_Proof(S(0)) && S(0) != U"I") Upper_Char(T(0), 1);

    // Two singular nouns with "ja" or "tai" between them make one slot, with
    // the first noun's code.
    if (CodesEnd(U"0188") && WordClass < 3 && Gen() == 0 && Plural == 0) {
        if (InList(T(-2), U" ja tai ")) {
            T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
            TargetIndex -= 4;
            Remove_Last_Code();
            return true;
        }
    }

    // "ja" or "tai" after a postposition and its noun joins the noun.
    if (CodesEnd(U"6101") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A word that is no noun after a postposition and its noun: the
    // postposition goes after the noun.
    if (CodesEnd(U"6101") && WordClass > 2 && WordClass != 91) {
        std::swap(T(-4), T(-2));
        Set_Code_At(TargetIndex - 4, U"8888");
    }

    // "past" standing alone is the past.
    if (T(0) == U"ohi" && S(1) != U" ") T(0) = U"menneisyys";

    // "fly" after a noun is the verb.
    if (CodesEnd(U"01") && T(0) == U"kärpänen") {
        T(0) = U"lentää";
        WordClass = 3;
    }

    // A modifier after "of" is a noun.
    if (CodesEnd(U"0191") && WordClass == 5) WordClass = 1;

    // A second preposition after a preposition and its noun: the first
    // phrase is settled.
    if (CodesEnd(U"9001") && WordClass == 90) {
        Set_Code_At(TargetIndex - 4, U"8888");
        return Complete(U"90");
    }

    // A noun before "of" after a "'s" possessor is done as it stands.
    if (CodesEnd(U"01") && WordClass < 3 && S(2) == U"of") {
        if (Right(S(-2), 2) == U"'s") return Complete(U"01");
    }

    // A genitive noun after a preposition: its genitive singular and a blank.
    if (CodesEnd(U"90") && Gen() > 0) {
        Get_Finnish_Endings(1, T(0));
        Text genitive;
        if (Finnish_Form(T(0), 1, genitive)) T(0) = genitive + U" ";
        return Complete(U"01");
    }

    if (T(0) == U"ettei ole") return Complete(U"88");
    return false;
}

}  // namespace quorva
