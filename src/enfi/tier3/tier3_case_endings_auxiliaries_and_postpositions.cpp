// Third-tier rules for a word after a preposition that waits to become a
// case ending, perfects built on a possession phrase ("minulla on" + past
// participle -> "olen ..."), pending Finnish modals, prepositions that the
// Finnish construction changes, "do" + verb, marks of the previous noun,
// nouns after a postposition, "to X of" and the genitive of a flagged noun.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct PossessionPhrase {
    const char32_t* phrase;
    const char32_t* perfect;  // the whole slot before a participle
    const char32_t* inside;   // the phrase within a longer slot
};
constexpr PossessionPhrase kPossessionPhrases[] = {
    {U"minulla on", U"olen", U"olen"},     {U"sinulla on", U"olet", U"olet"},
    {U"meillä on", U"olemme", U"olemme"},  {U"heillä on", U"he ovat", U"he ovat"},
    {U"hänellä on", U"hän on", U"hän on"}, {U"sillä on", nullptr, U"se on"},
};

// The noun or adjective after a pending preposition takes its case ending;
// a word that became neutral, or one before a plain blank, is done.
bool Case_Ending_After_Preposition(bool blank_follows) {
    if (Last_Code() == U"90") {
        if (WordClass < 3 || WordClass == 5) Inflect_Preposition_Phrase();
        if (WordClass == 8) {
            Append_If_Uncoded(U"88");
            return true;
        }
        if (blank_follows) {
            Append_If_Uncoded(U"01");
            return true;
        }
    }
    if (CodesEnd(U"9005")) {
        if (WordClass < 3 || WordClass == 5) Inflect_Preposition_Phrase();
        if (blank_follows) {
            Append_If_Uncoded(U"01");
            return true;
        }
    }
    return false;
}

bool Perfect_And_Modal_Auxiliaries() {
    if (TargetIndex <= 2) return false;
    for (const PossessionPhrase& row : kPossessionPhrases) {
        if (row.perfect != nullptr && T(-2) == row.phrase && Tense > 0 && WordClass == 3) {
            T(-2) = row.perfect;
            Tense = 2;
        }
    }
    if (T(-2) == U"ei voi olla" && WordClass == 3) {
        T(-2) = U"ei voidaan";
        WordClass = 8;
    }
    // A Finnish modal after the first word waits for its verb.
    for (const char32_t* modal : {U"pitäisi", U"voi", U"voisi", U"olisi"}) {
        if (T(0) == modal) {
            Append_Code(U"av");
            return true;
        }
    }
    if (T(0) == U"tuki" && S(2) == U"for") S(2) = U"to";
    if (WordClass == 3 && Tense == 2 &&
        (Right(PrevHeadword, 6) == U"is not" || Right(PrevHeadword, 7) == U"are not" ||
         Right(PrevHeadword, 6) == U"am not"))
        Tense = 3;
    return false;
}

// The genitive of the noun before a postposition, then the postposition.
void Genitive_Before_Postposition() {
    Get_Finnish_Endings(1, T(0));
    T(0) = Form_Or_Word(T(0), Plural + 1) + U" " + T(-2);
    T(-2).clear();
    Set_Code(-2, U"88");
}

// A noun after a postposition is done; an "and" or "or" after it joins it.
bool Noun_After_Postposition() {
    Get_Finnish_Endings(1, T(0));
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    Append_Code(U"01");
    if (S(2) == U"and") {
        T(0) += U" ja";
        Consume(2);
    }
    if (S(2) == U"or") {
        T(0) += U" tai";
        Consume(2);
    }
    return true;
}

}  // namespace

bool Tier3_Case_Endings_Auxiliaries_And_Postpositions() {
    // Taken before the preposition phrase, which may consume source words.
    const bool blank_follows = S(1) == U" ";
    if (Case_Ending_After_Preposition(blank_follows)) return true;
    if (Perfect_And_Modal_Auxiliaries()) return true;

    if (WordClass == 3 && TargetIndex > 2 && Tense > 1)
        for (const PossessionPhrase& row : kPossessionPhrases)
            T(-2) = Replace(T(-2), row.phrase, row.inside);

    // "of" after an adjective or number word is "from", a pending case.
    if (CodesEnd(U"0591")) {
        T(-2) = U"from";
        Set_Code(-4, U"8890");
    }

    if (T(0) == U"pyytää" && S(2) == U"about") {
        T(0) = U"kysyä";
        S(2) = U"from";
    }

    // "do" + verb after a pronoun: the verb takes the slot of "tehdä" and its
    // code.
    if (CodesEnd(U"2903") && WordClass == 3 && Lower_Is(T(-2), U"tehdä") && S(-2) == U"do") {
        T(-2) = T(0);
        TargetIndex -= 2;
        return true;
    }

    if (Last_Code() == U"01" && WordClass < 2 && Headword == LCase(SourceWord) && Tag(-2) == U"g1")
        Set_Code(-2, U"88");
    if (Last_Code() == U"01" && PrevWordClass < 2 && PrevPlural == 0 && Tag(-2) == U"pl") Set_Tag(-2, U"  ");

    if (CodesEnd(U"9001") && WordClass > 2) {
        Set_Code(-4, U"8888");
        T(-4).clear();
    }

    if (Last_Code() == U"61" && WordClass == 5 && S(1) == U" ") return Complete(U"05");

    if (CodesEnd(U"9005")) Last_Code_To_Noun();

    if (CodesEnd(U"6190") && WordClass < 3 && T(-2) == U"in") {
        T(-2) = T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
    }

    if (Last_Code() == U"61" && WordClass < 3 && S(2) == U"of") Genitive_Before_Postposition();
    if (Last_Code() == U"61" && WordClass < 3 && S(2) != U"of") return Noun_After_Postposition();

    // "to" + noun + "of": the noun's illative takes the slot of "to".
    if (Last_Code() == U"90" && WordClass < 3 && S(2) == U"of" && T(-2) == U"to") {
        T(-2) = Vowel_Illative(T(0));
        TargetIndex -= 2;
        Remove_Last_Code();
        WordClass = 1;
        Set_Tag(0, U"pr");
    }

    if (Last_Code() == U"90" && WordClass < 3 && Gen(0) > 0) {
        Get_Finnish_Endings(1, T(0));
        T(0) = Form_Or_Word(T(0), Plural + 1);
        Gen(0) = 0;
        return Complete(U"05");
    }
    return false;
}

}  // namespace quorva
