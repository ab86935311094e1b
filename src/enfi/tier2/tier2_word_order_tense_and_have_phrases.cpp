// Second-tier rules that tidy the verb group: an English preposition
// emptied before a noun, a pronoun or auxiliary swapped with the neutral
// slot after it, tenses after "who" and a form of "be", "years" after a
// number, "to ever", nouns after "ja", a plural first noun, a bare present
// stem at the start of a clause, and "i have" and the like looked up as one
// phrase split back into pronoun and auxiliary.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct HaveSplit {
    const char32_t* headword;
    const char32_t* pronoun;
    const char32_t* auxiliary;
};
constexpr HaveSplit kHaveSplits[] = {
    {U"i have", U"i", U"have"},       {U"you have", U"you", U"have"}, {U"we have", U"we", U"have"},
    {U"they have", U"they", U"have"}, {U"he has", U"he", U"has"},     {U"she has", U"she", U"has"},
    {U"it has", U"it", U"has"},       {U"i had", U"i", U"had"},       {U"you had", U"you", U"had"},
    {U"we had", U"we", U"had"},       {U"they had", U"they", U"had"}, {U"he had", U"he", U"had"},
    {U"she had", U"she", U"had"},     {U"it had", U"it", U"had"},
};

// The verb takes the slot of the word before it, whose code goes.
void Verb_Into_Previous_Slot() {
    Join_Back(T(0));
    Remove_Last_Code();
}

}  // namespace

bool Tier2_Word_Order_Tense_And_Have_Phrases() {
    // A preposition and a noun before a word of another class: the
    // preposition empties and both turn neutral.
    if (CodesEnd(U"9001") && WordClass > 2) {
        T(-4).clear();
        Set_Code(-4, U"8888");
    }

    // A pronoun or an auxiliary and a neutral slot before a verb swap.
    if (CodesEnd(U"2988") && WordClass == 3) {
        Swap_Slots(-2, -4);
        Set_Code(-4, U"8829");
    }
    if (CodesEnd(U"9588") && !CodesEnd(U"299588") && WordClass == 3) {
        Swap_Slots(-2, -4);
        Set_Code(-4, U"8829");
    }

    if (SourceIndex > 2 && WordClass == 3 && Tense > 1) {
        if (S(-2) == U"who") Tense = 1;
    }

    // A number of years.
    if (CodesEnd(U"90") && Val(S(0)) > 0 && InList(S(2), U" years ")) {
        T(0) += U" vuosi";
        SourceIndex += 2;
        WordClass = 1;
    }

    // "to ever": "koskaan", and "to" stands after it as the current word.
    if (T(0) == U"to" && S(2) == U"ever") {
        T(0) = U"koskaan";
        Append_Code(U"88");
        Split_Off(U"to");
        SourceIndex += 2;
    }

    // An -ing verb after a pronoun and a form of "be": the verb takes the
    // auxiliary's slot, in the past or the present.
    if (CodesEnd(U"2995") && WordClass == 3 && Right(S(0), 3) == U"ing") {
        if (InList(T(-2), U" was were oli olivat ")) {
            Verb_Into_Previous_Slot();
            Tense = 1;
        }
        if (InList(T(-2), U" am is are ")) {
            Verb_Into_Previous_Slot();
            Tense = 0;
        }
    }

    // A noun after a word in " ja" joins it.
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (Right(T(-2), 3) == U" ja") {
            Join_Back(T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // A plural first noun before a word that is no noun: the nominative
    // plural. Two nouns that share the slot were joined with the second
    // one declined already ("henkilöstö vähennyksiä", not "vähennyksiät").
    if (TargetIndex == 3 && WordClass > 2) {
        if (CodesEnd(U"01") && PrevPlural > 0 && Tag(-2) != U"pl" && InStr(T(-2), U" ") == 0)
            Decline(T(-2), 1, 3);
    }

    // A verb at the start of a clause: the bare present stem.
    if (ClauseCodePos == 0 && Tense == 0 && Plural == 0 && WordClass == 3) {
        if (Right(SourceWord, 3) == U"ing" && TargetIndex > 2) {
            if (InList(T(-2), U" is are am ")) Verb_Into_Previous_Slot();
        }
        Inflect_First_Word(2, 1);
        return Complete(U"03");
    }

    // "i have" and the like looked up as one phrase before a verb: pronoun
    // and auxiliary in slots of their own, the verb after them.
    if (InStr(PrevHeadword, U" ") > 0 && TargetIndex > 2 && WordClass == 3) {
        for (const HaveSplit& row : kHaveSplits) {
            if (PrevHeadword != row.headword) continue;
            const Text verb = T(0);
            T(-2) = row.pronoun;
            T(0) = row.auxiliary;
            Split_Off(verb);
            Set_Code(-4, U"29");
            Append_Code(U"95");
            break;
        }
    }
    return false;
}

}  // namespace quorva
