// Possessive determiners ("98", a determiner repeated at the head of the next
// word dropped), verb-phrase repairs ("be " to "is ", "does not" before a
// participle to "is not", "it has been", "to " for -maan/-mään), reordering
// around a pending preposition, numbers ("well over N", the tag "Nu", "luo")
// and single senses ("taking place", "loads", "vastaa", "tehdyt").
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "does not" in the slot `k` before a participle: "is not" and the
// participle ("is not made").
bool Does_Not_To_Is_Not(long k, bool clears_pending) {
    if (!(Ends_With(T(k), U"does not"sv))) return false;
    if (clears_pending) PendingWord.clear();
    T(k) = Replace_Word(T(k), U"does ", U"is ");
    Make_Past_Form();
    Set_Tag(0, U"pp");
    return Complete(U"03");
}

}  // namespace

bool Stage12_Determiners_Does_Not_Participles_And_Number_Tags() {
    if (!DeferredVerb.empty() && In_Short_List_Lower(T(0), kPossessives) && DeferredVerb != U"not"sv) {
        if (TargetIndex > 2 && In_Short_List(T(0), U" his her its ") && Lower_Is(T(-2), U"do"sv))
            T(-2) = U"does";
        return Complete(U"98");
    }
    if (In_Short_List_Lower(T(0), kPossessives)) {
        WordClass = 98;
        return Complete(U"98");
    }
    // "his" + "his house": the determiner is not said twice.
    const long p = First_Blank(T(0));
    if (p > 0 && CodesEnd(U"98") && In_Short_List(Left(T(0), p - 1), kPossessives)) T(0) = Mid(T(0), p + 1);
    if (TargetIndex > 3 && WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && SourceIndex > 2 &&
        CodesEnd(U"0301") && Capital_Proof(S(0)) && Capital_Proof(S(-2)))
        Set_Code(-2, U"88");
    // The word before goes in front of the preposition phrase two back.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0101") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ")) {
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Code(-4, U"8888");
        LCase_Char(T(-4), 1);
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && PrevPlural == 0 && CodesEnd(U"01") &&
        Starts_With(T(0), U"be "sv)) {
        T(0) = Replace_Word(T(0), U"be ", U"is ");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && T(0) == U"taking place"sv && PrevPendingWord == U"in"sv) {
        T(0) = U"event";
        PendingWord = U"in";
    }
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword &&
        (Ends_With(T(-2), U" longer"sv) || T(-2) == U"soon"sv))
        return Complete(U"03");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 &&
        S(1) != U" "sv && T(-2) == U"it is"sv) {
        Make_Past_Form();
        T(-2) = U"it has been";
        return Complete(U"03");
    }
    if (TargetIndex == 1 && T(0) == U"loads"sv) {
        T(0) = U"load";
        WordClass = 3;
    }
    if (T(0) == U"well over"sv && Number_Of(S(2)) > 0) {
        T(0) += U" " + S(2);
        Consume(2);
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    if (WordClass == 3 && PendingWord == U"to"sv && Ending_In(SourceToken, 4, U" maan mään ")) {
        T(0) = U"to " + T(0);
        PendingWord.clear();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3) {
        if (Starts_With(T(-2), U" ") || Ends_With(T(-2), U" ")) T(-2) = Trim(T(-2));
        if (PendingWord == U"is"sv && Tense > 1 && Does_Not_To_Is_Not(-2, true)) return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() &&
        Does_Not_To_Is_Not(-2, false))
        return true;
    if (TargetIndex > 4 && WordClass == 3 && PendingWord == U"is"sv && Tense > 1 &&
        Does_Not_To_Is_Not(-4, true))
        return true;
    if (CodesEnd(U"05") && Tagged(-2, U" N")) Set_Tag(-2, U"Nu");
    if (CodesEnd(U"88") && WordClass == 2 && In_Number_Words(T(0))) WordClass = 5;
    if (CodesEnd(U"05") && T(0) == U"place"sv && S(0) == U"luo"sv && Tagged(-2, U"Nu")) {
        T(0) = U"create";
        WordClass = 3;
    }
    if (PrevPlural == 0 && PrevPendingWord.empty() && CodesEnd(U"01") && S(0) == U"vastaa"sv) {
        T(0) = U"answers";
        WordClass = 3;
        Plural = 1;
        return Complete(U"03");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01")) {
        Restore_Word_Case();
        return Complete(U"05");
    }
    if (T(0) == U"made"sv && S(0) == U"tehdyt"sv) {
        T(0) = U"carried out";
        WordClass = 3;
        Tense = 2;
        Set_Tag(0, U"pp");
        Plural = 0;
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
