// Second-tier rules for a past of "olla" before a participle as an object
// pronoun, subject pronouns after a verb in the genitive, a possessive
// determiner after a postposition phrase, the English "'s" genitive, and
// word senses and classes: "blind", "lives", "pressure on", -minen nouns
// before a case preposition, "have" as possession, "he", the auxiliary
// "do", the plural perfect, "strike" and "by" before a date.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr Replacement kPastOfBeToObject[] = {{U"olin", U"minua"}, {U"olit", U"sinua"}, {U"olimme", U"meitä"}};
constexpr Replacement kSubjectToGenitive[] = {{U"minä", U"minun"}, {U"sinä", U"sinun"}, {U"me", U"meidän"},
                                              {U"he", U"heidän"},  {U"hän", U"hänen"},  {U"se", U"sen"}};

}  // namespace

bool Tier2_Passive_And_Genitive_Pronouns_And_Senses() {
    if (TargetIndex > 3 && WordClass == 3 && Tense > 0) {
        for (const Replacement& row : kPastOfBeToObject) {
            if (LCase(T(-2)) == row.from) {
                T(-2) = row.to;
                Tense = 2;
            }
        }
    }

    if (TargetIndex > 2 && PrevWordClass == 3) {
        for (const Replacement& row : kSubjectToGenitive)
            if (T(0) == row.from) T(0) = row.to;
    }

    // A possessive determiner after a postposition and a noun joins the
    // noun when the phrase goes on; otherwise it counts as a noun.
    if (CodesEnd(U"6101") && WordClass == 98) {
        if (S(1) == U" ") {
            Join_Back(T(-2) + U" " + T(0));
            return true;
        }
        WordClass = 1;
    }

    // A word with "'s": the genitive, a possessor.
    if (Right(S(0), 2) == U"'s") {
        Gen(0) = 1;
        Decline(T(0), 1, Plural + 1);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }

    if (CodesEnd(U"01") && WordClass < 3) {
        if (Lower_Is(T(-2), U"kaihdin")) T(-2) = U"sokea";
    }
    if (CodesEnd(U"03") && SourceWord == U"lives") {
        T(0) = U"henki";
        WordClass = 1;
        Plural = 1;
    }
    if (S(0) == U"pressure" && S(2) == U"on") S(2) = U"to";
    if (T(0) != U"ihminen" && Right(T(0), 5) == U"minen" && InList(S(2), CasePrepositions)) WordClass = 8;

    // "has"/"have" read as "on" before a participle is the perfect's
    // auxiliary.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (In_List_Lower(S(-2), U" have has has ") && T(-2) == U"on") {
            Set_Code(-2, U"95");
            Tense = 2;
        }
    }
    if (T(0) == U"he" && S(0) == U"he") T(0) = U"hän";

    // The auxiliary "do" has no Finnish word.
    if (TargetIndex > 2 && WordClass == 3) {
        if (In_List_Lower(T(-2), U" tehdä do does did ")) {
            T(-2).clear();
            Set_Code(-2, U"88");
            Tense = 0;
        }
    }
    if (CodesEnd(U"01") && T(0) == U"on ollut") {
        if (Tag(-2) == U"pl") T(0) = U"ovat olleet";
    }
    if (CodesEnd(U"01") && T(0) == U"lakko") {
        if (Right(S(-2), 2) == U"'s") T(0) = U"isku";
    }
    if (CodesEnd(U"05") && T(0) == U"lakko") T(0) = U"isku";
    if (T(0) == U"by" && In_List_Lower(S(2), LCase(DateWords))) {
        T(0) = U"ennen";
        WordClass = 8;
    }
    return false;
}

}  // namespace quorva
