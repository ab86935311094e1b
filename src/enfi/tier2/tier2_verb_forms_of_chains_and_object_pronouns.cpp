// Second-tier rules that settle the current verb (a past after a noun, the
// participle or the verb as it stands), a postposition-"of" noun chain in
// Finnish genitive order, "with", "of" and "is" as words of their own, the
// necessive after "täytyä", and object pronouns after a verb.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// English object pronouns after a verb, by headword: the partitive, and
// the accusative of a whole object (empty for "it", whose object here may
// be the subject of a clause after the verb and keeps the partitive).
struct ObjectPronoun {
    const char32_t* headword;
    const char32_t* partitive;
    const char32_t* accusative;
};
constexpr ObjectPronoun kObjectPronouns[] = {
    {U"me", U"minua", U"minut"},    {U"you", U"sinua", U"sinut"}, {U"us", U"meitä", U"meidät"},
    {U"them", U"heitä", U"heidät"}, {U"him", U"häntä", U"hänet"}, {U"her", U"häntä", U"hänet"},
    {U"it", U"sitä", U""},
};

}  // namespace

bool Tier2_Verb_Forms_Of_Chains_And_Object_Pronouns() {
    // A participle right after a noun, with no clause code yet, is a past.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass == 3 && Tense == 2) Tense = 1;

    // Every verb ends here: as the participle or simple past that
    // Make_Participle completed, or else as the conjugation left it.
    if (WordClass == 3) {
        const Text entry = T(0);
        if (Fired(Make_Participle)) return true;
        T(0) = entry;
        return Complete(U"03");
    }

    // An English preposition kept in a noun slot is a preposition.
    if (CodesEnd(U"01") && In_List_Lower(T(-2), CasePrepositions)) Set_Code_At(TargetIndex - 2, U"90");

    // Postposition, noun, "of", noun, then another word: one slot with the
    // second noun in the genitive, the first noun and the postposition; the
    // current word moves into the slot after it.
    if (CodesEnd(U"61019101") && WordClass > 2) {
        const Text current = T(0);
        Decline(T(-2), 1, PrevPlural + 1);
        T(-8) = T(-2) + U" " + T(-6) + U" " + T(-8);
        TargetIndex -= 6;
        Drop_Code_Chars(8);
        ClassCodes += U"88";
        T(0) = current;
    }

    if (CodesEnd(U"01") && T(0) == U"with") {
        T(0) = U"kanssa";
        WordClass = 61;
    }

    if (T(0) == U"of") return Complete(U"91");

    // The preposition "on" that the lookup took for "is".
    if (T(0) == U"is" && Lower_Is(S(0), U"on")) {
        T(0) = U"on";
        WordClass = 90;
    }

    // "that" opening the sentence is "se".
    if (T(0) == U"että" && TargetIndex == 1) T(0) = U"se";

    // A past form that the lookup took for a noun is a verb.
    if (WordClass == 1 && Tense == 1) WordClass = 3;

    // "must" + a base form: the necessive, "on puhuttava".
    if (TargetIndex > 2 && WordClass == 3 && Headword == S(0)) {
        if (T(-2) == U"täytyä") {
            Get_Finnish_Endings(2, T(0));
            // The passive past without its "iin" ("uhutt") and the verb's
            // last vowel around "v".
            const Text vowel = Right(T(0), 1);
            Text passive = FinnishEndings[6];
            if (Len(passive) >= 3) passive = Left(passive, Len(passive) - 3);
            if (EndingCut <= Len(T(0)))
                T(0) = Left(T(0), Len(T(0)) - EndingCut) + passive + vowel + U"v" + vowel;
            T(-2) = U"on";
            return Complete(U"88");
        }
    }

    // An object pronoun after a verb takes the case the first tier gives
    // it: the partitive after a negated verb or one that governs it ("en näe
    // sinua", "rakastan sinua"), another governed case as its verb asks
    // ("pidän hänestä"), the receiver's case after a verb of telling or
    // asking ("kysyin häneltä"), else the accusative of a whole object
    // ("näin hänet päivää ennen").
    if (CodesEnd(U"03")) {
        for (const auto& row : kObjectPronouns) {
            if (Headword != row.headword) continue;
            const ObjectCase receiver = Receiver_Case(Headword);
            const ObjectCase governed =
                receiver != ObjectCase::Accusative ? receiver : Governed_Pronoun_Case();
            const Text in_case = Pronoun_In_Case(Headword, governed);
            if (!in_case.empty() && governed != ObjectCase::Partitive)
                T(0) = in_case;
            else if (governed == ObjectCase::Partitive || Verb_Is_Negated(-2) || *row.accusative == 0)
                T(0) = row.partitive;
            else
                T(0) = row.accusative;
            WordClass = 8;
        }
    }

    // A word after a preposition and a modifier that is no adjective: the
    // modifier is a noun.
    if (CodesEnd(U"9005") && WordClass != 5) Set_Code_At(TargetIndex - 2, U"01");

    // A word that is no noun after a preposition and its noun: the
    // preposition goes.
    if (CodesEnd(U"9001") && WordClass > 2) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"8888");
    }
    return false;
}

}  // namespace quorva
