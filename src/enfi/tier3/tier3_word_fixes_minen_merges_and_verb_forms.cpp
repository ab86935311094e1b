// Third-tier rules for single words from their English context ("of",
// "for", "he", "may", "with", numbers), -minen nominals and possessors joined
// with the word after them, and verbs rebuilt after "kun", "olevan", "tulla"
// or a participle. None of them ends the tier.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms() {
    if (T(0) == U"of") WordClass = 91;

    if (CodesEnd(U"0301") && T(0) == U"for") T(0) = U"to";

    // A verb with a past form after a personal pronoun is a simple past.
    if (Last_Code() == U"29" && WordClass == 3 && Tense > 0) {
        if (S(-2) == U"he") T(-2) = U"hän";
        Tense = 1;
    }

    // "may" before a base-form verb was taken as a noun: it is "perhaps".
    if (Last_Code() == U"01" && WordClass == 3 && Tense == 0 && S(-2) == U"may") {
        T(-2) = U"ehkä";
        Set_Code(-2, U"88");
    }

    // Postposition, noun, "of": the current word takes the slot of "of".
    if (CodesEnd(U"610191") && WordClass < 3) {
        T(-2) = T(0);
        Fold();
    }

    if (Last_Code() == U"90" && WordClass == 98 && T(-2) == U"with") {
        Set_Code(-2, U"61");
        T(-2) = U"kanssa";
    }

    // Possessive + -minen nominal + noun: the nominal's genitive before the
    // noun, in one slot.
    if (CodesEnd(U"9801") && WordClass < 3 && T(-1) == U" " && Ends_With(T(-2), U"minen")) {
        T(-2) = Replace(T(-2), U"minen", U"misen") + U" " + T(0);
        Fold();
    }

    if (Last_Code() == U"88" && WordClass < 3 && Ends_With(T(0), U"minen") && T(-2) == U"ja")
        Set_Code(-2, U"77");

    if (WordClass < 3 && Number_Of(T(0)) > 0) WordClass = 5;

    // A verb after "kun" or "olevan" becomes its -na or -van form in place of
    // that word.
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0 && T(-2) == U"kun") {
        Rebuild_Verb_At(TargetIndex, 1, U"na");
        T(-2).clear();
        WordClass = 8;
    }
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0 && T(-2) == U"olevan") {
        Rebuild_Verb_At(TargetIndex, 1, U"van");
        T(-2).clear();
        WordClass = 8;
    }

    // An English possessor in 's: its genitive singular before the word.
    if (Last_Code() == U"01" && WordClass < 3 && Ends_With(S(-2), U"'s")) {
        Get_Finnish_Endings(1, T(-2));
        T(-2) = Form_Or_Word(T(-2), 1) + U" " + T(0);
        Fold();
        Set_Tag(0, U"  ");
    }

    // An adjective after a participle: the participle becomes the active
    // past participle.
    if (!Has_Code(U"95") && Last_Code() == U"03" && WordClass == 5 && Tag(-2) == U"pp") {
        Rebuild_Verb_At(TargetIndex - 2, 4);
        Set_Tag(-2, U"  ");
    }

    // "tulla" gives way to the verb after it.
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && T(-2) == U"tulla") {
        Rebuild_Verb_At(TargetIndex, 1);
        WordClass = 8;
        T(-2) = T(0);
        Fold();
    }

    // A noun after a -minen nominal made from an English -ing word: its
    // genitive goes before the nominal.
    if (Last_Code() == U"01" && !CodesEnd(U"6101") && WordClass < 3 && Ends_With(PrevHeadword, U"ing") &&
        Ends_In(T(-2), 5, U" minen misen ")) {
        T(-2) = Replace(T(-2), U"misen", U"minen");
        Decline_Slot(0, Plural + 1);
        T(-2) = T(0) + U" " + T(-2);
        Fold();
    }

    // Two names, the second with 's: one genitive slot.
    if (Last_Code() == U"01" && WordClass < 3 && Ends_With(S(0), U"'s") && Capital_Proof(SourceWord) &&
        Same_Lower(S(-2), T(-2))) {
        Upper_Char(T(0), 1);
        T(-2) = T(-2) + U" " + T(0);
        Fold();
        Set_Tag(0, U"g1");
    }
    return false;
}

}  // namespace quorva
