// Stage 5: comparisons with "kuin", "does not" before a plain verb, "the"
// before a noun after a verb, joins with the previous slot (possessive
// pending words, numbers with "and", genitives after participles), held-back
// phrases placed, number agreement of "is", "has" and "was", and the leading
// article taken off every word that reaches the middle of the block.
#include "fien/stage05/stage5_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/stage4_to_7_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A leading article is taken off; its other occurrences go too, but only
// as whole words, so "a pizza bar" keeps the "a" of "pizza".
void Strip_Leading_Article() {
    // Most translations open with none of their first letters.
    for (TextView article : {U"a "sv, U"an "sv, U"the "sv})
        if (!T(0).empty() && T(0)[0] == article[0] && Starts_With(T(0), article))
            T(0) = Replace_Word(T(0), article, U"");
}

}  // namespace

bool Stage5_Articles_Joins_And_Number_Agreement(Stage5_Locals& v) {
    // "suurempia kuin": the plural comparison joins and takes "as".
    if (WordClass < 3 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        S(2) == U"kuin"sv && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0) + U" as");
        Consume(2);
        return true;
    }
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"88") && SourceToken == Headword &&
        Starts_With(T(-2), U"is not "sv)) {
        T(-2) = Replace_Word(T(-2), U"is not ", U"does not ");
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"88") && SourceToken == S(0) && v.NegationPos == 0 &&
        Number_Of(S(2)) > 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A noun after a verb at the end of a clause takes "the".
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"03") && S(1) != U" "sv) {
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"  ") && !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2);
    // (A second "the" rule here asks for a class below 3 and of 9 at once
    // and so can never act; it is left out.)
    if (CodesEnd(U"01") && T(0) == U"over"sv && S(1) != U" "sv && Tagged(-2, U"g1") &&
        SourceToken == U"yli"sv) {
        Join_Back(U"over the " + T(-2));
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"for"sv && Ends_With(SourceToken, U"ksi"sv) &&
        Starts_With(T(0), U"to be ")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    // The previous word's preposition followed by a possessive: the whole
    // pending word goes before the previous slot and the word joins it.
    if (!PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") && Has_Blank(PendingWord)) {
        v.StageText = PrevPendingWord + U" ";
        const long blank = First_Blank(PendingWord);
        if (Left(PendingWord, blank - 1) == PrevPendingWord &&
            In_Short_List(Mid(PendingWord, blank + 1), kPossessives)) {
            T(-2) = Replace_Word(T(-2), v.StageText, PendingWord + U" ");
            Restore_Word_Case();
            Join_Back(T(-2) + U" " + T(0));
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)) && Number_Of(T(0)) > 0)
        Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") &&
        In_Short_List(PendingWord, kPossessives) && Ending_In(S(-2), 5, U" lista listä ")) {
        Join_Back(T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    if (WordClass == 1 && Plural == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"  ") &&
        Number_Of(S(-2)) > 0) {
        Plural = 1;
        Set_Tag(-2, U"Nu");
    }
    if (CodesEnd(U"0103") && T(0) == U"one"sv) WordClass = 5;
    if (TargetIndex > 2 && !PendingWord.empty() && PendingWord != U"as"sv && PrevPendingWord == U"as"sv)
        Set_Code(-2, U"88");
    if (WordClass == 3 && CodesEnd(U"03") && T(0) == U"bloom"sv) {
        T(0) = U"flower";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 3 && T(0) == U"bloom"sv && S(1) != U" "sv) {
        T(0) = U"flower";
        WordClass = 1;
        Plural = 1;
    }
    if (!PendingPhrase.empty() && CodesEnd(U"01")) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        Set_Code(-2, U"88");
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"was ") && PluralNounPos == TargetIndex - 2)
        T(0) = Replace_Word(T(0), U"was ", U"were ");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ends_In_Digit(S(-2))) {
        Set_Tag(-2, U"g1");
        Plural = 1;
    }
    // "5 ja 6": the second number joins the first.
    if (Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0588") && Tagged(-4, U"Nu") && T(-2) == U"and"sv &&
        Number_Of(T(0)) > 0) {
        Merge_Back(4, T(-4) + U" and " + T(0));
        Remove_Last_Code();
        return true;
    }
    if (Blank_At_An_End(T(0))) T(0) = Trim(T(0));
    Strip_Leading_Article();
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0301") && !CodesEnd(U"010301") &&
        Tagged(-4, U"pp") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Tag(0, U"  ");
        return true;
    }
    if (Codes_Is(U"010305") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Starts_With(SlotTags, U"pr"sv) && Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"01") && Tagged(-2, U"pl") && Starts_With(T(0), U"is ")) {
        if (!Holds(T(-2), U"year")) T(0) = Replace_Word(T(0), U"is ", U"are ");
        if (WordClass == 5) return Complete(U"05");
    }
    if (!DeferredVerb.empty() && CodesEnd(U"01")) {
        T(-2) += U" " + DeferredVerb;
        PendingPhrase.clear();
        DeferredVerb.clear();
        Set_Code(-2, U"88");
    }
    if (PrevPlural > 0 && CodesEnd(U"01")) {
        if (Starts_With(T(0), U"has ")) T(0) = Replace_Word(T(0), U"has ", U"have ");
        if (Starts_With(T(0), U"was ")) T(0) = Replace_Word(T(0), U"was ", U"were ");
    }
    // A hyphenated first half: "koti- ja" gives "home and".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && S(1) == U"- "sv) {
        if (S(2) == U"ja"sv) {
            T(0) += U" and";
            Consume(2);
        }
        if (S(2) == U"tai"sv) {
            T(0) += U" or";
            Consume(2);
        }
    }
    if (WordClass == 3 && Tense > 1 && !PrevPendingWord.empty() && SourceIndex == 5 && Codes_Is(U"01") &&
        Starts_With(SlotTags, U"  "sv))
        Mid_Set(SlotTags, 1, U"pr");
    if (CodesEnd(U"010301") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (TargetIndex > 2 && WordClass == 5) {
        if (Starts_With(T(-2), U"the ")) T(-2) = Replace_Word(T(-2), U"the ", U"");
        if (T(-2) == U"well"sv && S(-2) == U"hyvin"sv) {
            T(-2) = U"really";
            Set_Tag(-2, U"g1");
        }
        if (T(-2) == U"time"sv) {
            T(-2) = U"really";
            Set_Code(-2, U"05");
        }
    }
    if (S(0) == U"Näin"sv && T(0) == U"such"sv) T(0) = U"This is how";
    return false;
}

}  // namespace quorva
