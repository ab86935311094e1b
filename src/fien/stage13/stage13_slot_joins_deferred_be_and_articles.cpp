// The fifth stretch of stage 13: adjectives, "to be" phrases, possessors and
// " by" phrases joined into the previous slot, participles after "has" and
// "have", a held-back "be" placed, articles after "be" and "is not", number
// words tagged, dates joined with their numbers, and Finnish adessive
// possession made "has", "have" or "had".
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "has" or "have" before the verb makes it a perfect.
bool Follows_Have(TextView previous) {
    return Ends_With(previous, U" has") || Ends_With(previous, U" have") || previous == U"have"sv ||
           previous == U"has"sv;
}

// an adjective after a form of "be" or "have" takes the word's article.
void Article_After_Be() {
    Text article;
    Get_Article(T(0), article);
    if (In_Short_List(T(-2), U" am is was be been has had being ")) T(0) = article + U" " + T(0);
    const long blank = First_Blank(T(-2));
    if (blank > 0 && In_Short_List(Mid(T(-2), blank + 1), U" am are is was were be been has have had being "))
        T(0) = article + U" " + T(0);
}

// a month or weekday takes the number after it.
bool Date_With_Number() {
    Restore_Word_Case();
    T(0) = T(0) + U" " + S(2);
    Consume(2);
    if (PendingWord.empty()) return false;
    T(0) = PendingWord + U" " + T(0);
    Append_Code(U"05");
    Set_Tag(0, U"pr");
    return true;
}

// "X:llä on" is "X has": the owner takes the verb, which is consumed.
bool Adessive_Possession() {
    Text verb;
    if (S(2) == U"on"sv) verb = U"has";
    if (S(2) == U"ovat"sv) verb = U"have";
    if (S(2) == U"oli"sv) verb = U"had";
    if (verb.empty()) return false;
    PendingWord.clear();
    if (Plural > 0) {
        Restore_Word_Case();
        if (verb != U"had"sv) verb = U"have";
    }
    T(0) = T(0) + U" " + verb;
    Consume(2);
    return Complete(U"88");
}

}  // namespace

bool Stage13_Group_E() {
    // an adjective and its noun become one noun slot ("breathe" keeps its letters).
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"05")) {
        if (Starts_With(T(-2), U"the ")) T(-2) = Replace_Word(T(-2), U"the ", U"");
        if (Gen(-2) > 0) Set_Tag(-2, U"  ");
        Restore_Word_Case();
        Join_With_Previous();
        Set_Code(0, U"01");
        return true;
    }

    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        const bool perfect = Follows_Have(T(-2));
        if (Lower_Is(T(-2), U"people"sv)) PrevPlural = 1;
        if (perfect) {
            Tense = 2;
            Make_Past_Form();
            return Complete(U"03");
        }
    }

    if (TargetIndex > 2 && WordClass == 5 && !In_Number_Words(T(0)) && SourceIndex + 2 < SourceCount &&
        PendingWord.empty() && Lower_Proof(S(0)) && S(1) == U" "sv && !Ends_With(S(0), U"sti"))
        Article_After_Be();

    if (TargetIndex > 2 && !PendingWord.empty() && Lower_Is(T(-2), PendingWord)) PendingWord.clear();

    // a held-back "be" in a question.
    if (T(0) == U"did"sv && Starts_With(DeferredVerb, U"be ")) {
        T(0) = U"was";
        Replace_In_Place(DeferredVerb, U"be ", U"");
        return Complete(U"88");
    }

    if (TargetIndex > 2 && T(0) == U"to the arriving"sv && PrevPendingWord == U"from"sv) {
        Merge_Back(2, T(0) + U" " + T(-2));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord)
        Set_Code(-2, U"05");

    if (CodesEnd(U"7801") && T(0) == U"hold"sv && S(0) == U"pidä"sv) {
        T(0) = U"should not";
        T(-4).clear();
        Set_Code(-4, U"88");
        WordClass = 9;
    }

    if (WordClass == 8 && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }

    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        Replace_In_Place(T(0), U"to be ", U"");
        Join_With_Previous();
        return true;
    }

    if (WordClass == 3 && CodesEnd(U"05") && Lower_Is(T(-2), U"young"sv)) Set_Code(-2, U"01");

    // a possessor before a "to be" phrase moves into it.
    if (TargetIndex > 2 && Gen(-2) > 0 && Starts_With(T(0), U"to be ")) {
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
        Replace_In_Place(T(0), U"to be ", U"");
        Merge_Back(2, U"to be " + T(-2) + U"'s " + T(0));
        return true;
    }

    if (In_Short_List(T(0), U" do does ") && Starts_With(DeferredVerb, U"be ")) {
        T(0) = U"is";
        Replace_In_Place(DeferredVerb, U"be ", U"");
        return Complete(U"88");
    }
    if (!DeferredVerb.empty() && In_Short_List(T(0), U" do does did ")) return Complete(U"88");

    // a held-back verb goes after the noun before the current word.
    if (WordClass > 2 && !DeferredVerb.empty() && CodesEnd(U"01")) {
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
    }

    if (WordClass == 1 && CodesEnd(U"05") && T(-2) == U"many"sv) Plural = 1;
    if (WordClass == 3 && Tense == 3 && !PendingWord.empty()) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    if (CodesEnd(U"05") && WordClass < 3 && !PendingWord.empty() && In_Number_Words(T(-2)) &&
        S(-2) == PrevHeadword)
        Set_Tag(-2, U"Nu");
    if (WordClass == 5 && In_Number_Words(T(0)) && PendingWord.empty()) Set_Tag(0, U"Nu");
    if (WordClass < 3 && PendingWord == U"to"sv && Ends_With(T(0), U"lle")) T(0) = Left(T(0), Len(T(0)) - 3);
    if (TargetIndex > 2 && PendingWord == U"to"sv && S(-2) == U"oleviin"sv) PrevPendingWord.clear();

    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Join_With_Previous();
        return true;
    }

    // an agent phrase goes in front of the noun before it.
    if (CodesEnd(U"01") && S(1) != U" "sv && Ends_With(T(0), U" by")) {
        if (Tense > 0) Make_Past_Form();
        Merge_Back(2, T(0) + T(-1) + T(-2));
        return true;
    }

    if (CodesEnd(U"05") && WordClass < 3 && Gen(0) > 0 && Plural == 0 && In_Number_Words(T(-2)) &&
        S(-2) == PrevHeadword) {
        Append_Code(U"01");
        Set_Tag(-2, U"Nu");
        Set_Tag(0, U"g1");
        return true;
    }

    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by")) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }

    if (In_Date_Words(T(0)) && Number_Of(S(2)) > 0 && Date_With_Number()) return true;

    if (S(0) == U"tilaa"sv && !Ends_With(S(2), U"n")) {
        T(0) = U"space";
        WordClass = 2;
        Plural = 0;
    }
    if (WordClass != 3 && Holds(T(0), U" person ")) Replace_In_Place(T(0), U" person ", U" ");

    // a phrase led by a case preposition keeps the source word's capital.
    if (WordClass == 9 && PrevWordClass > 2 && PrevWordClass != 5 && Has_Blank(T(0)) && S(1) != U" "sv &&
        In_List_Lower(First_Word(T(0)), CasePrepositions)) {
        if (Capital_Proof(S(0))) Upper_Char(T(0), First_Blank(T(0)) + 1);
        return Complete(U"88");
    }

    if (TargetIndex > 2 && Plural > 0 && Lower_Is(TargetWords[1], U"does"sv)) TargetWords[1] = U"do";
    if (PendingWord == U"for"sv && Ends_With(S(0), U"ksi") && Ends_With(T(0), U" minister"))
        PendingWord = U"to be";

    // possessives agree with "her" ("this" keeps its letters).
    if (PossessivePronoun == U"her"sv) {
        if (Starts_With(T(0), U"its ")) T(0) = Replace_Word(T(0), U"its ", U"her ");
        if (Starts_With(T(0), U"his ")) T(0) = Replace_Word(T(0), U"his ", U"her ");
    }

    if (TargetIndex > 4 && WordClass == 1 && Plural == 0 && PendingWord.empty() && Gen(0) == 0) {
        Text article;
        Get_Article(T(0), article);
        if (T(-2) == U"not"sv && Ends_With(T(-4), U" is")) T(0) = article + U" " + T(0);
    }

    if (S(1) == U" "sv && WordClass < 3 && In_Short_List(PendingWord, U" in on with ") &&
        In_Short_List(Right(S(0), 3), U" lla llä ") && Adessive_Possession())
        return true;

    if (TargetIndex == 5) {
        if (T(-2) == U"is holding"sv) T(-2) = U"is considering";
        if (T(-2) == U"are holding"sv) T(-2) = U"are considering";
    }

    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        !Trim(T(-1)).empty()) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01950301") && Tagged(-4, U"pp") &&
        Tagged(-2, U"g1"))
        Set_Code(-4, U"88");
    if (Codes_Is(U"01") && Starts_With(T(0), U"was ")) ClassCodes = U"88";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() &&
        T(-2) == U"can be"sv)
        Tense = 2;
    if (Gen(0) > 0 && CodesEnd(U"88") && In_Short_List(Right(S(-2), 3), U" vat vät ")) {
        Set_Code(-2, U"88");
        PrevWordClass = 88;
    }

    // a capitalised word that went through unchanged joins the capitalised word after it.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Capital_Proof(T(-2)) && T(-2) == S(-2)) {
        Restore_Word_Case();
        Join_With_Previous();
        Remove_Last_Code();
    }

    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Code(-2, U"88");
        Set_Tag(0, U"g1");
        return true;
    }
    return false;
}

}  // namespace quorva
