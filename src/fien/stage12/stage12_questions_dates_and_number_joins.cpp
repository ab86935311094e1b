// Questions and clauses (" does"/" do" after a question word, "which" with a
// plural verb, a pending "when"), verbs completed with their code, dates with
// "päivänä", pending words in front of a possessive phrase, words tagged
// "Nu" joined with the word after them and "in the " for -misessa.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage12_Questions_Dates_And_Number_Joins() {
    // "Where does the man live?": the question word takes the auxiliary.
    if (TargetIndex == 3 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Stage12_Question() &&
        !In_Short_List(S(2), U" on ovat oli ") && In_Short_List_Lower(T(-2), U" what where when how why "))
        T(-2) += Plural == 0 ? U" does" : U" do";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && S(0) == Headword && !S(0).empty() &&
        Lower_Is(T(-2), U"which"sv) && Occurs(Right(S(0), 2), U"aaää"))
        Plural = 1;
    if (WordClass == 9 && Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing"sv)) return Complete(U"03");
    if (WordClass == 9 && !PendingWord.empty()) WordClass = 2;
    // A phrase that opens with a preposition keeps it in lower case.
    const long blank = First_Blank(T(0));
    if (blank > 0 && Leads_In_List(LCase(Left(T(0), blank)), CasePrepositions)) LCase_Char(T(0), 1);
    if (SourceIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() &&
        PossessivePronoun == U"its"sv && Capital_Proof(S(-2)))
        PossessivePronoun = U"his";
    // A pending "when" opens a past clause: "when the man came".
    if (WordClass == 3 && Tense > 0 && CodesEnd(U"01") && PendingWord == U"when"sv) {
        Tense = 1;
        Make_Past_Form();
        const Text a = Capital_Proof(T(-2)) ? U" " : U" the ";
        Merge_Back(2, U"when" + a + T(-2) + T(-1) + T(0));
        Set_Code(0, U"03");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"78") && Headword == SourceToken) return Complete(U"03");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Ends_With(T(-2), U"ing"sv) && PrevPendingWord == U"by"sv)
        Set_Code(-2, U"88");
    if (CodesEnd(U"88") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && Plural == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // "toukokuun 5. päivänä": "on the 5. of May".
    if (S(4) == U"päivänä"sv && Occurs(U" " + LCase(T(0)) + U" ", LCase(DateWords)) && Number_Of(S(2)) > 0) {
        T(0) = U"on the " + S(2) + U" of " + T(0);
        Consume(4);
        WordClass = 8;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && IngForm == 0 &&
        DeferredVerb.empty() && T(-2) == U"only"sv)
        T(-2) = U"just";
    // A pending preposition goes in front of "his X".
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && !CodesEnd(U"88")) {
        const long p = First_Blank(T(-2));
        if (p > 0) PrevPendingWord = Left(T(-2), p - 1);
        if (!PrevPendingWord.empty() && In_Short_List(PrevPendingWord, U" my your our their his her its ")) {
            Restore_Word_Case();
            Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
            return true;
        }
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"05") &&
        !Has_Blank(T(-2))) {
        Text article;
        Get_Article(T(-2), article);
        T(-2) = article + U" " + T(-2);
    }
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && Tense < 2 && IngForm == 0 && Plural == 0 &&
        CodesEnd(U"01")) {
        if (Tense > 0) {
            Make_Past_Form();
            Set_Tag(0, U"pt");
        }
        return Complete(U"03");
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"in"sv && Tagged(-2, U"g1") &&
        Ending_In(S(0), 7, U" misessa misessä ")) {
        Merge_Back(2, U"in the " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    // Number, noun: "three houses".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Plural = 1;
        Make_Plural_Form();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(0, U"  ");
        Set_Code(0, U"01");
        return true;
    }
    return false;
}

}  // namespace quorva
