// Stage 14, last rules before stage 15: a perfect participle with pending
// words, verb-group rules over the last codes, four slots joined with "of",
// "been" after a negated "have", "amount", questions with "would", joins
// across a dash, an adjective with its pending word, "get", "sitten",
// negated perfects, "since" before a date word and "the" before a genitive
// after a participle.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The next source word shares the two letters before the last letter of
// this one. A source word of fewer than three letters has no such pair and
// never matches.
bool Next_Word_Shares_Stem_Letters() {
    const long n = Len(S(0));
    if (n < 3) return false;
    return Contains(S(2), Mid(S(0), n - 2, 2));
}

// "X by Y of Z": the current word, an "of", the genitive and its agent in
// the slot three words back, which is complete.
bool Of_Join_Over_Four_Slots() {
    Restore_Word_Case();
    T(-6) = T(0) + U" of " + T(-2) + U" " + T(-4) + U" " + T(-6) + U",";
    TargetIndex -= 6;
    Drop_Code_Chars(6);
    ClassCodes += U"88";
    Blank_Tags(0, 6);
    return true;
}

}  // namespace

bool Stage14_Pending_Perfects_Of_Joins_And_Questions(Stage14_Values&) {
    if (!PendingWord.empty() && Tense == 2 && WordClass == 3 && CodesEnd(U"01") && !PrevPendingWord.empty() &&
        Next_Word_Shares_Stem_Letters()) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"010305")) {
        if (Tagged(-6, U"pr") && Tagged(-4, U"pt") && Tagged(-2, U"  ")) Apply_Verb_Group_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"010305")) {
        if (Tagged(-6, U"g1") && Tagged(-4, U"pp") && Tagged(-2, U"  ") && Ends_With(T(-4), U" by"sv))
            Apply_Verb_Group_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"010388") &&
        Tagged(-6, U"g1") && Tagged(-4, U"pp") && Ends_With(T(-4), U" by"sv))
        return Of_Join_Over_Four_Slots();
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"8803")) {
        if (T(-4) == U"has not"sv && Starts_With(T(-2), U"been "sv)) Set_Code(-2, U"88");
        if (T(-4) == U"have not"sv && Starts_With(T(-2), U"been "sv)) Set_Code(-2, U"88");
    }
    if (CodesEnd(U"05") && T(0) == U"define"sv && S(0) == U"määrää"sv) {
        T(0) = U"amount";
        WordClass = 1;
    }
    if (WordClass == 5 && PrevPlural > 0 && CodesEnd(U"0103")) Set_Code(-4, U"88");
    if (WordClass == 3 && PrevWordClass < 3 && CodesEnd(U"05")) Set_Code(-2, U"01");
    // A question with "would": the "do" of the question becomes "would".
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"would"sv &&
        SourceWords[SourceCount] == U"?"sv) {
        if (Ends_With(TargetWords[1], U" do"sv)) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" do", U" would");
            PendingWord.clear();
        }
        if (Ends_With(TargetWords[1], U" does"sv)) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" does", U" would");
            PendingWord.clear();
        }
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(1) == U" -"sv) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // The word after a dash joins the word before it and goes on.
    if (WordClass < 3 && PrevPendingWord.empty() && PendingWord.empty() && CodesEnd(U"01") &&
        T(-1) == U" -"sv) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = Gen(2);
        Drop_Code_Chars(2);
    }
    if (WordClass == 3 && CodesEnd(U"05") && Ends_With(T(-2), U" years"sv)) Set_Code(-2, U"88");
    if (!PendingWord.empty() && WordClass == 5) {
        const TextView joint = Capital_Proof(T(0)) ? U" " : U" the ";
        T(0) = PendingWord + Text(joint) + T(0);
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && !Trim(S(2)).empty() && InList(S(2), Postpositions))
        Set_Code(-2, U"88");
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"as "sv) && !Trim(T(-1)).empty())
        Set_Code(-2, U"88");
    if (PendingWord.empty() && PrevPlural > 0 && Tense == 0 && CodesEnd(U"01") && T(0) == U"get"sv)
        return Complete(U"03");
    if (S(0) == U"sitten"sv && T(0) == U"then"sv) return Complete(U"09");
    if (WordClass < 3 && Plural > 0 && PrevTense == 3 && CodesEnd(U"03") && Ends_With(S(-2), U"t"sv))
        Set_Code(-2, U"05");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"7801")) {
        if (PrevPlural == 0 && T(-4) == U"not"sv) {
            T(-4).clear();
            PendingWord = U"has not";
        }
        if (PrevPlural > 0 && T(-4) == U"not"sv) {
            T(-4).clear();
            PendingWord = U"have not";
        }
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"9501") && T(-4) == U"are"sv &&
        Ends_With(SourceToken, U"eet"sv))
        T(-4) = U"have";
    if (In_Date_Words(T(0)) && TargetIndex > 2 && T(-2) == U"then"sv) T(-2) = U"since";
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-4, U"pp") &&
        Tagged(-2, U"g1") && Ending_In(S(-4), 2, U" ut yt ")) {
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
        Set_Code(-2, U"88");
    }
    return false;
}

}  // namespace quorva
