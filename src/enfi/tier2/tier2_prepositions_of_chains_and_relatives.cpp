// Second-tier rules for English prepositions still waiting to become case
// endings, noun chains with "of", relative pronouns before verbs and English
// auxiliaries left in the target: a preposition before a noun is inflected
// or dropped, "N1 of N2" is turned round before a word that is no noun,
// relatives take a past verb's past stem, auxiliaries move behind their
// subject, and a headword that begins with a preposition is split.
#include <utility>

#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Prepositions_Of_Chains_And_Relatives() {
    // A preposition and a noun before a word that is no noun: the
    // preposition goes.
    if (CodesEnd(U"9001") && WordClass > 2) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"88");
    }

    // A noun right after a preposition, with a word after it, takes the
    // preposition's case. When the inflection completed the word itself, its
    // code stands already.
    if (CodesEnd(U"90") && WordClass < 3 && S(1) == U" ") {
        if (!Preposition_Phrase_Completed()) Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }

    // "over the" after such a noun reads as "from the".
    if (CodesEnd(U"90") && WordClass < 3) {
        if (S(2) == U"over" && S(4) == U"the") S(2) = U"from";
    }

    // Noun, "of", noun, then another word: the second noun goes in front of
    // the first, in their slot, and the current word moves into the slot of
    // "of".
    if (CodesEnd(U"019101") && WordClass > 2) {
        const Text current = T(0);
        T(-6) = T(-2) + U" " + T(-6);
        Drop_Code_Chars(6);
        ClassCodes += U"88";
        TargetIndex -= 4;
        T(0) = current;
    }

    // A word that the lookup left as it was, before a capitalised word, is a
    // name. The end of the sentence is no capitalised word; there a name
    // after a verb of saying is its subject ("says Vanhanen") and stays too.
    const bool capital_after = !S(2).empty() && LCase_Char(S(2)[0]) != S(2)[0];
    const bool speaker = S(2).empty() && In_List_Lower(S(-2),
                                                       U" says said notes noted adds added tells told asks "
                                                       U"asked explains explained writes wrote ");
    if (Same_Lower(T(0), SourceWord) && (capital_after || speaker)) {
        Upper_Char(T(0), 1);
        return Complete(U"01");
    }

    // "that" before "can" or "must" is the relative "joka".
    if (T(0) == U"että" && InList(S(2), U" can must ")) T(0) = U"joka";

    // A past verb after a relative pronoun takes its past stem.
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0) {
        if (InList(T(-2), U" joka jotka ")) {
            const EntryWords verb = Split_Entry(T(0));
            T(0) = verb.first;
            Get_Finnish_Endings(2, T(0));
            T(0) = Entry_Form({T(0), verb.rest}, 2);
            return Complete(U"03");
        }
    }

    // "of" before a -minen noun is "from".
    if (CodesEnd(U"91") && Right(T(0), 5) == U"minen") {
        T(-2) = U"from";
        Set_Code_At(TargetIndex - 2, U"90");
    }

    // An auxiliary before the subject of a past verb moves behind it.
    if (WordClass == 3 && TargetIndex > 4 && Tense > 0) {
        if (InList(T(-4), U" am is are was were has have had be ")) {
            std::swap(T(-4), T(-2));
            Set_Code_At(TargetIndex - 4, U"8895");
        }
    }

    // "joka olla" before a past verb is the auxiliary "is".
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0) {
        if (T(-2) == U"joka olla") {
            T(-2) = U"is";
            Set_Code_At(TargetIndex - 2, U"95");
        }
    }

    // Forms of be and have are auxiliaries.
    if (InList(T(0), U" is are am was were has have had oli olivat ovat ")) WordClass = 95;

    // A pronoun and a neutral word before a verb change places, so that the
    // pronoun stands right before the verb.
    if (CodesEnd(U"2988") && WordClass == 3) {
        std::swap(T(-4), T(-2));
        Set_Code_At(TargetIndex - 4, U"8829");
    }

    // A function-word phrase whose headword begins with a case preposition
    // ("in front of"): the preposition takes the current slot and the
    // translation moves one word on, as a noun after it.
    const long blank = InStr(HitHeadword, U" ");
    if (WordClass == 9 && blank > 0) {
        if (Occurs(U" " + Left(HitHeadword, blank), CasePrepositions)) {
            const Text translation = T(0);
            T(0) = Left(HitHeadword, blank - 1);
            Split_Off(translation);
            Append_Code(U"9001");
            WordClass = 1;
            return true;
        }
    }
    return false;
}

}  // namespace quorva
