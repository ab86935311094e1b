// The fourth stretch of stage 13: "cannot" and a modal's " not" at the
// Finnish negative verb, "be" and "have" agreeing with the noun before them,
// number words, coordinated words, " by" phrases and pending words joined
// into the previous slot, and single words.
#include "dictionary/lookup.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kModalsAndHave(U" could would should must has have had ");

// The negative verb's slot at p is emptied: its negation now stands with
// the word that carries it.
void Empty_Negation_Slot(long p) {
    Set_Code_At(p, U"88");
    TargetWords[p].clear();
}

// An article in front of the previous word goes.
void Drop_Article_Of_Previous() {
    if (Starts_With(T(-2), U"a ")) T(-2) = Mid(T(-2), 3);
    if (Starts_With(T(-2), U"an ")) T(-2) = Mid(T(-2), 4);
}

}  // namespace

bool Stage13_Group_D() {
    // the negation of the Finnish negative verb moves to "can", a
    // modal or "have"; the negative verb's own slot is emptied.
    const long p = First_Code(U"78");
    if (p > 0 && T(0) == U"can"sv && S(0) == U"voi"sv) {
        T(0) = U"cannot";
        Empty_Negation_Slot(p);
        WordClass = 95;
    }
    if (p > 0 && In_Short_List(T(0), kModalsAndHave)) {
        T(0) += U" not";
        Empty_Negation_Slot(p);
        WordClass = 95;
    }
    if (p > 0 && In_Short_List(PendingWord, kModalsAndHave)) {
        PendingWord += U" not";
        Empty_Negation_Slot(p);
    }

    if (WordClass == 9 && DeferredVerb.empty() && !Has_Blank(T(0))) return Complete(U"88");

    if (!PendingWord.empty() && Holds(S(0), U":")) {
        T(0) = PendingWord + U" " + T(0);
        WordClass = 5;
        Gen(0) = 1;
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        return true;
    }

    // "be" after a noun agrees with it ("maybe" stays).
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural == 0 && CodesEnd(U"01") &&
        Starts_With(T(0), U"be ")) {
        if (PrevPlural == 0)
            T(0) = Replace_Word(T(0), U"be ", U"is ");
        else
            T(0) = U"will " + T(0);
        return Complete(U"03");
    }

    if (WordClass < 3 && CodesEnd(U"03") && PendingWord == U"to"sv && Starts_With(T(-2), U"to ")) {
        Restore_Word_Case();
        T(0) = U"to the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }

    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural == 0 && PrevPlural > 0 &&
        CodesEnd(U"01"))
        return Complete(U"03");

    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"  ")) {
        Join_With_Previous();
        return true;
    }

    // a possessive determiner and its noun become the current word.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"98")) {
        Join_With_Previous();
        Remove_Last_Code();
    }

    if (Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(S(0), U"n")) {
        Join_With_Previous();
        Set_Code(0, U"05");
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }

    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && DeferredVerb.empty() &&
        PrevPendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"  ") &&
        Starts_With_Lower(T(-2), U"to be ") && Ends_With(S(-2), U"ksi"))
        Set_Tag(-2, U"pr");

    if (PrevPlural > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"to be "))
        return Complete(U"88");

    // "have" after a singular noun ("behave" stays).
    if (PrevPlural == 0 && CodesEnd(U"01") && Starts_With(T(0), U"have "))
        T(0) = Replace_Word(T(0), U"have ", U"has ");

    // a postposition goes in front of its noun.
    if (WordClass == 81 && CodesEnd(U"01") && PossessivePronoun == PrevPendingWord) {
        Put_Before_Previous(U" ");
        Set_Code(0, U"88");
        Comma_After_Source_Word();
        return true;
    }

    if (T(0) == U"from year"sv && S(4) == U"saakka"sv && Number_Of(S(2)) > 0) {
        T(0) = U"since the year";
        S(4).clear();
    }

    // a "pr" word before "and" is neutral. An empty previous word
    // matches the double blank of the list, as it always has.
    if (PendingWord.empty() && TargetIndex > 4 && Tagged(-4, U"pr") &&
        Contains(U" and  ", U" " + Right(T(-2), 4) + U" "))
        Set_Code(-4, U"88");

    if (TargetIndex > 2 && !PrevPendingWord.empty() && Starts_With(T(0), U"to be ") && Ends_With(S(0), U"n"))
        return Complete(U"88");
    if (TargetIndex > 2 && S(-2) == U"joissa"sv && Starts_With(T(0), U"to be ")) return Complete(U"09");

    if (PendingWord.empty() && WordClass < 3 && TargetIndex > 2 && Tagged(-2, U"Nu")) Plural = 1;

    if (Gen(-2) > 0 && CodesEnd(U"0301") && Starts_With(T(0), U"to be ")) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"to have ") && Ends_With(S(0), U"n")) {
        Replace_In_Place(T(0), U"to have ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (WordClass > 2 && CodesEnd(U"05") && Ends_With(S(-2), U"sti")) Set_Code(-2, U"88");

    // an adjective after a figure joins it; an empty slot is no figure.
    if (WordClass == 5 && CodesEnd(U"05") && Tagged(-2, U"  ") && Ends_In_Digit(T(-2))) {
        Join_With_Previous();
        Set_Tag(0, U"Nu");
        return true;
    }

    if (CodesEnd(U"01") && In_Short_List(T(0), U" and or ")) {
        Join_With_Previous();
        return true;
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"when ") && Ends_With(T(0), U"ing")) {
        Put_Before_Previous(U" ");
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"05") && Tagged(-2, U"  ") && Number_Of(T(-2)) > 0) Set_Tag(-2, U"Nu");
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") && Ends_With(S(0), U"misen")) {
        Put_Before_Previous(U" the ");
        Set_Code(0, U"88");
        return true;
    }
    if (TargetIndex > 3 && Starts_With(T(-2), U"With ")) Replace_In_Place(T(-2), U"With ", U"with ");

    if (PendingWord.empty() && WordClass < 3 && TargetIndex > 2 && Gen(0) == 0 &&
        InList(T(-2), U"*from me*from you*from us*from them*from him*from her*from it*", U'*')) {
        Set_Code(-2, U"01");
        Set_Tag(-2, U"pr");
    }

    if (WordClass == 3 && Tense > 1 && In_Short_List(Right(S(0), 5), U" neita neitä ")) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
        return Complete(U"05");
    }

    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"03") && Starts_With(T(-2), U"to "))
        Set_Code(-2, U"88");

    if (CodesEnd(U"01") && WordClass == 3 && PrevPlural > 0 && S(0) == Headword && !Listed_Finite_Form() &&
        Tense == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }

    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"got"sv && S(-2) == U"sai"sv && S(0) == Headword)
        T(-2) = U"had";
    if (WordClass < 3 && TargetIndex > 2 && Gen(0) > 0 && T(-2) == U"all"sv && S(-2) == U"koko"sv) {
        T(-2) = U"whole";
        Gen(-2) = 1;
    }
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"0388") && Has_Blank(T(-4))) {
        Set_Code(-4, U"8801");
        Set_Tag(-2, U"g1");
    }

    if (WordClass < 3 && S(1) == U" "sv && LCase(T(0)) == LCase(S(0)) && Capital_Proof(Left(S(2), 1)))
        Join_Title_And_Name();

    // an agent phrase goes in front of its possessor.
    if (TargetIndex > 3 && CodesEnd(U"01") && Ends_With(T(0), U" by") && (Tagged(-2, U"g1") || Gen(-2) > 0)) {
        Put_Before_Previous(U" ");
        Gen(0) = 0;
        Set_Code(-2, U"88");
        return true;
    }

    if (WordClass > 2 && CodesEnd(U"9505")) Drop_Article_Of_Previous();
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05")) Drop_Article_Of_Previous();

    if (WordClass < 3 && Gen(0) > 0 && PrevPendingWord.empty() && CodesEnd(U"05") && Ends_In_Digit(T(-2))) {
        Join_With_Previous();
        Gen(0) = 1;
        Set_Code(0, U"01");
        return true;
    }

    if (WordClass == 5 && CodesEnd(U"05") && T(-2) == U"former"sv) T(-2) = U"even";
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, U" my your our their his her its "))
        Set_Tag(-2, U"xx");

    if (TargetIndex == 1 && WordClass == 5 && Gen(0) == 0 && PendingWord.empty()) {
        Restore_Word_Case();
        ClassCodes = U"05";
        return true;
    }

    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Join_With_Previous();
        Set_Code(0, U"01");
        return true;
    }
    return false;
}

}  // namespace quorva
