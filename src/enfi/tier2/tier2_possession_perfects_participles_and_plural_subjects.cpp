// Second-tier rules for the perfect after a possession phrase ("minulla
// on" before a participle is "olen"), participles and pasts after a
// neutral slot or with no auxiliary, -minen nouns, plural nouns before a
// word of another class, -llinen adjectives after a copula, and plural
// nouns that open a sentence or a clause.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct Perfect {
    const char32_t* possession;
    const char32_t* auxiliary;
};
constexpr Perfect kPerfects[] = {
    {U"minulla on", U"olen"},   {U"sinulla on", U"olet"},   {U"meillä on", U"olemme"},
    {U"heillä on", U"he ovat"}, {U"hänellä on", U"hän on"}, {U"sillä on", U"se on"},
};

}  // namespace

namespace {

// A word of the text is a number or a count word ("70 uutta", "kaksi").
bool Holds_A_Count(const Text& text) {
    for (long start = 1; start <= Len(text);) {
        long next = InStr(start, text, U" ");
        if (next == 0) next = Len(text) + 1;
        const Text word = Mid(text, start, next - start);
        if (Val(word) > 0 || Ends_In_Count_In_Any_Case(word)) return true;
        start = next + 1;
    }
    return false;
}

}  // namespace

bool Tier2_Possession_Perfects_Participles_And_Plural_Subjects() {
    // A past participle after a possession phrase: the perfect, with the
    // active participle singular or plural.
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        for (const Perfect& row : kPerfects) {
            if (T(-2) == row.possession) {
                T(-2) = row.auxiliary;
                Tense = 2;
                break;
            }
        }
        Decline(T(0), 2, Right(T(-2), 5) == U" ovat" ? 5 : 4);
        Append_Code(U"03");
        Set_Code(-2, U"88");
        return true;
    }

    if (CodesEnd(U"88") && WordClass == 3 && Tense > 0) {
        Decline(T(0), 2, 3);
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }

    // A past with no auxiliary and no pronoun anywhere before it.
    if (WordClass == 3 && Tense > 0) {
        if (!Has_Code(U"95") && !Has_Code(U"29")) {
            Decline(T(0), 2, 2);
            Set_Tag(0, U"pt");
            return Complete(U"03");
        }
    }

    if (Right(T(0), 5) == U"minen" && T(0) != U"ihminen") Make_Minen_Case();

    // A plural-marked noun after an adjective or a neutral slot, before a
    // word that is no noun: the partitive plural. Before "are" or "were" it
    // is their subject, in the nominative plural ("että isot talot ovat",
    // "tutkijat olivat").
    // A counted noun keeps the partitive singular the count gave it. A
    // mark between the noun and the word ends the noun's phrase, and the
    // noun stands as it was made (nämä asiat, mutta; not asioitia, a second
    // partitive on the first).
    const long plural_form = InList(T(0), U" are were ") ? 3 : 4;
    const bool counted = plural_form == 3 && Holds_A_Count(T(-2));
    const bool after_a_mark = S(-1) != U" ";
    if (CodesEnd(U"0501") && WordClass > 2 && !counted && !after_a_mark) {
        if (Tag(-2) == U"pl") Decline(T(-2), 1, plural_form);
    }
    // A subject already in the nominative plural before "would" stays so
    // ("Nämä työntekijät tulisivat").
    const bool conditional_subject = T(0) == U"olisi" && Ends_With(T(-2), U"t");
    if (CodesEnd(U"8801") && WordClass > 2 && !counted && !after_a_mark && !conditional_subject) {
        if (Tag(-2) == U"pl") {
            Decline(T(-2), 1, plural_form);
            Set_Code(-2, U"88");
        }
    }

    // A -llinen adjective after a copula: the partitive singular.
    if (Right(T(0), 6) == U"llinen" && TargetIndex > 2 && WordClass == 5) {
        if (InList(T(-2), U" is am are was were ovat oli ")) {
            Get_Finnish_Endings(1, T(0));
            T(0) = Replace(T(0), U"llinen", U"llist" + Right(FinnishEndings[4], 1));
            return Complete(U"05");
        }
    }

    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"olevan") {
            T(-2) = U"olla";
            Tense = 3;
        }
    }

    // The second word of a sentence, a plural noun after a noun: the first
    // in the genitive, the second in the nominative plural, in one slot.
    if (Codes_Is(U"01") && WordClass < 3 && Plural > 0) {
        if (Tag(-2) == U"  ") {
            Decline(T(-2), 1, 1);
            Decline(T(0), 1, 3);
            Join_Back(T(-2) + U" " + T(0));
            Set_Tag(0, U"pl");
            return true;
        }
    }

    // A plural subject before "are".
    if (S(2) == U"are" && ClauseCodePos == 0 && Plural > 0 && WordClass < 3) {
        Decline(T(0), 1, 3);
        Append_Code(U"01");
        Set_Tag(0, U"pl");
        return true;
    }

    // A noun after a verb and a possessor: its genitive joins the
    // possessor.
    if (CodesEnd(U"0301") && WordClass < 3) {
        if (Tag(-2) == U"g1") {
            Join_Back(T(-2) + U" " + Declined_Form(0, Plural + 1));
            return true;
        }
    }
    return false;
}

}  // namespace quorva
