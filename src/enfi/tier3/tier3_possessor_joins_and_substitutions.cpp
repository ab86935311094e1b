// Third-tier rules that join a possessor to the noun it owns (the possessor
// in the genitive), repair the tense after "did", set ", " between two
// nouns after an article, and make fixed substitutions ("kuka" -> "joka",
// "around" -> "noin", adessive pronouns after a verb -> genitive pronouns).
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr WordForm kGenitivePronouns[] = {
    {U"minulla", U"minun"}, {U"sinulla", U"sinun"}, {U"meillä", U"meidän"},
    {U"heillä", U"heidän"}, {U"hänellä", U"hänen"}, {U"sillä", U"sen"},
};

bool Genitive_Tag(long k) {
    return Tag(k) == U"g1" || Tag(k) == U"g2";
}

// The sentence does not end with a question mark.
bool Not_A_Question() {
    return SourceWords[SourceCount] != U"?";
}

// Possessor tagged "g1"/"g2" + noun: the possessor's genitive and the noun in
// one slot.
void Join_Possessor_And_Noun() {
    if (Plural > 0) {
        Get_Finnish_Endings(1, T(0));
        T(0) = Form_Or_Word(T(0), 3);
    }
    Get_Finnish_Endings(1, T(-2));
    const long k = Right(T(-2), 2) == U"s'" ? 2 : 1;
    Text& genitive_plural = FinnishEndings[2];
    if (InList(genitive_plural, U" aan ään ") && genitive_plural == FinnishEndings[1] && k == 2)
        Mid_Set(genitive_plural, 2, U"i");
    T(-2) = Form_Or_Word(T(-2), k);
    Merge_Into_Previous();
    Gen(0) = 0;
    Set_Tag(0, U"  ");
    if (Plural > 0) Set_Tag(0, U"pl");
}

// Preposition + possessor + noun: the possessor in the genitive unless it
// already ends in "n", the noun joined to it.
void Join_Possessor_After_Preposition() {
    Get_Finnish_Endings(1, T(-2));
    const long k = Tag(-2) == U"g1" ? 1 : 2;
    if (!Ends_With(T(-2), U"n")) T(-2) = Form_Or_Word(T(-2), k);
    Merge_Into_Previous();
    Mid_Set(SlotTags, TargetIndex, U" ");
    Gen(0) = 0;
}

}  // namespace

bool Tier3_Possessor_Joins_And_Substitutions() {
    if (Last_Code() == U"01" && WordClass < 3 && Gen(0) == 0 && Genitive_Tag(-2)) Join_Possessor_And_Noun();
    if (CodesEnd(U"9001") && Genitive_Tag(-2)) Join_Possessor_After_Preposition();

    if (Not_A_Question() && SourceIndex > 4 && S(-4) == U"did" && WordClass == 3) Tense = 1;

    // A second noun after an article: a new phrase, set off by a comma.
    if (Last_Code() == U"01" && WordClass < 3 && InList(S(-2), U" a an the ")) {
        Append_Code(U"01");
        T(-1) = U", ";
        if (Plural > 0) Set_Tag(0, U"pl");
        return true;
    }

    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Ends_With(T(-2), U"ei ole"))
        Remove_All(T(-2), U" ole");

    if (TargetIndex > 2 && WordClass == 3 && Not_A_Question() && T(-2) == U"kuka") T(-2) = U"joka";

    if (Number_Of(S(2)) > 0 && Headword == U"around") {
        T(0) = U"noin";
        WordClass = 8;
    }

    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && T(-2) == U"on oltava olla") {
        T(-2) = U"on pakko";
        Tense = 0;
    }

    if (Last_Code() == U"03") {
        for (const WordForm& row : kGenitivePronouns) {
            if (T(0) == row.word) {
                T(0) = row.form;
                WordClass = 98;
            }
        }
    }

    if (TargetIndex == 3 && WordClass == 3 && Lower_Is(TargetWords[1], U"että")) TargetWords[1] = U"sitä";

    if (WordClass == 4) {
        Set_Tag(0, U"g1");
        WordClass = 1;
        Gen(0) = 1;
    }

    if (T(0) == U"to have") WordClass = 77;

    if (T(0) == U"juosta" && InList(S(2), U" a an the ")) T(0) = U"hoitaa";

    if (Last_Code() == U"88" && WordClass == 3 && Tense == 1 && T(-2) == U"on oltava") {
        T(-2) = U"is";
        Set_Code(-2, U"37");
    }

    if (Last_Code() == U"95" && Ends_With(SourceWord, U"ing") && Ends_With(T(0), U"minen")) WordClass = 5;
    return false;
}

}  // namespace quorva
