// Stage 9: fixed phrases, number phrases, a verb after a modal or in its
// dictionary form, the present perfect, genitive joins with "of the",
// "behind the" and an agent "by", a waiting preposition put in front of its
// noun, the possessive pronoun of the sentence and the verb group.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Join() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

// A noun that shares the preposition waiting before the previous noun.
bool Shared_Preposition() {
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Join();
        return true;
    }
    return false;
}

// The current word goes in front of the previous one with "the": "by the X".
bool Agent_Before_Previous() {
    Merge_Back(2, T(0) + U" the " + T(-2));
    Set_Code(0, U"88");
    return true;
}

bool Verb_Group_Completed() {
    RuleFired = 0;
    return Fired(Apply_Verb_Group_Rules);
}

// A dictionary-form verb after the word before it; true when the verb is
// settled.
bool Dictionary_Form_Verb() {
    if (PrevWordClass < 3 && PrevPlural > 0 && CodesEnd(U"88")) return Complete(U"03");
    if (PrevWordClass < 3 && PrevPlural == 0 && CodesEnd(U"88")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (CodesEnd(U"95")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (T(-1) != U" "sv) return Complete(U"03");
    if (S(-2) == U"saattaa"sv) {
        T(-2) = U"could";
        return Complete(U"03");
    }
    if (S(-2) == U"tulisi"sv || (PrevWordClass == 3 && PrevTense == 2)) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace

bool Stage9_Modals_Genitive_Joins_And_Possessives() {
    if (T(0) == U"that follows"sv) return Complete(U"88");
    if (T(0) == U"is in spite of that"sv) {
        Append_Code(U"88");
        S(1) = U", ";
        return true;
    }
    if (T(0) == U"is functioned"sv && S(1) != U" "sv) T(0) = U"will proceed";
    if (WordClass < 3 && PendingWord.empty() && In_Number_Words(T(0))) WordClass = 5;
    // "over 10": the number joins the word before it.
    if (S(1) == U" "sv && In_Short_List(T(0), U" over under about almost nearly different ") &&
        Ends_In_Digit(S(2))) {
        T(0) = T(0) + U" " + S(2);
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        Consume(2);
        return true;
    }
    if (TargetIndex > 2 && Gen(-2) > 0 && T(0) == U"left"sv) {
        T(0) = U"giant";
        WordClass = 1;
        Tense = 0;
    }
    // "ääni" after a number is a vote.
    if (In_Short_List(T(0), U" sound noise voice ") && Starts_With(S(0), U"ään") && TargetIndex > 2 &&
        (Number_Of(S(-2)) > 0 || In_Number_Words(T(-2)))) {
        T(0) = U"vote";
        Plural = 1;
        OriginalWordClass = 1;
        Headword = U"ääni";
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        if (T(-2) == U"does not consider"sv) {
            T(-2) = U"should not";
            return Complete(U"03");
        }
        if (Ends_With(T(-2), U"could") || Ends_With(T(-2), U"would") || Ends_With(T(-2), U"should"))
            return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && First_Code(U"78") == 0 && S(0) == Headword && Tense == 0 &&
        PendingWord.empty() && Plural == 0 && Dictionary_Form_Verb())
        return true;
    // A noun after a genitive and a neutral word: "noun of the genitive".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"8801") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0 && PendingWord.empty() && CodesEnd(U"05") && S(-3) == U"- "sv) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu"))
        Plural = 1;
    if (Shared_Preposition()) return true;
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Join();
        return true;
    }
    // A number and a number word: one number, whose genitive mark it keeps.
    if (CodesEnd(U"05") && In_Number_Words(T(0)) && Number_Of(T(-2)) > 0) {
        Join();
        Gen(0) = Gen(2);
        Gen(2) = 0;
        Remove_Last_Code();
        if (!PendingWord.empty()) {
            T(0) = PendingWord + U" " + T(0);
            Set_Tag(0, U"pr");
            return Complete(U"05");
        }
    }
    if (WordClass == 8 && CodesEnd(U"95")) return Complete(U"88");
    // A noun after a verb phrase takes its article.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") && !Tagged(-2, U"pp") &&
        Has_Blank(T(-2))) {
        Text article;
        Choose_Article(TargetIndex, article);
        if (!article.empty()) T(0) = article + U" " + T(0);
    }
    if (PrevPlural > 0 && PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"05") && Ends_In_Digit(T(0))) {
        Join();
        return true;
    }
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"action"sv && S(0) == U"toimi"sv) {
        T(0) = U"function";
        WordClass = 3;
        Tense = 1;
    }
    // A participle in -nut/-nyt after a noun: the present perfect.
    if (TargetIndex > 2 && PrevWordClass == 1 && WordClass == 3 && Tense == 2 &&
        Ending_In(SourceToken, 3, U" nut nyt ") && First_Code(U"95") == 0 && First_Code(U"78") == 0) {
        const Text auxiliary = PrevPlural == 0 ? Text(U"has") : Text(U"have");
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        T(0) = auxiliary + U" " + T(0);
        return true;
    }
    if (Ends_With(T(0), U"we can") && SourceWords[SourceCount] == U"?"sv)
        Replace_All(T(0), U"we can", U"can we");
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"88") && SourceToken == Headword && Holds(T(-2), U"'s "))
        Plural = 1;
    // A waiting preposition in front of its noun, with "the" before a common
    // noun.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && !Tagged(-2, U"g1") &&
        PendingWord != PrevPendingWord && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        if (In_Date_Words(T(0))) Upper_Char(T(0), 1);
        const Text link = Lower_Proof(T(0)) ? Text(U" the ") : Text(U" ");
        T(0) = PendingWord + link + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"function"sv && S(0) == U"toimia"sv) {
        T(0) = U"action";
        WordClass = 1;
        Plural = 1;
    }
    if (Shared_Preposition()) return true;
    // The second word of a hyphenated pair joins the first.
    if (WordClass < 3 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Join();
        Remove_Last_Code();
    }
    if (CodesEnd(U"01") && S(1) != U" "sv && Tagged(-2, U"g1") && Ends_With(T(0), U" by"))
        return Agent_Before_Previous();
    if (CodesEnd(U"01") && S(1) != U" "sv && Starts_With(T(0), U"by ")) return Agent_Before_Previous();
    // The possessive of the sentence's subject replaces a plain "its".
    if (Holds(T(0), U" its ") && PossessivePronoun != U"its"sv)
        Replace_All(T(0), U" its ", U" " + PossessivePronoun + U" ");
    if (Starts_With(T(0), U"its ")) T(0) = Replace_Word(T(0), U"its ", PossessivePronoun + U" ");
    if (Starts_With(T(0), U"its ")) PossessivePronoun = U"its";
    if (Starts_With(T(0), U"his ")) PossessivePronoun = U"his";
    if (Starts_With(T(0), U"her ")) PossessivePronoun = U"her";
    if (Starts_With(T(0), U"their ")) PossessivePronoun = U"their";
    if (T(0) == U"impact on"sv && S(1) != U" "sv) T(0) = U"impact";
    if (CodesEnd(U"010301") && WordClass > 2 && PrevPendingWord.empty() && Verb_Group_Completed())
        return true;
    if (CodesEnd(U"01950301") && PrevPendingWord.empty() && WordClass > 2 && Verb_Group_Completed())
        return true;
    if (Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"hear"sv && SourceToken == U"kuulunut"sv) {
        T(0) = U"belong";
        WordClass = 3;
        Tense = 2;
    }
    if (CodesEnd(U"01") && T(0) == U"behind"sv && Tagged(-2, U"g1")) {
        Merge_Back(2, U"behind the " + T(-2));
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        Set_Code(0, U"88");
        return true;
    }
    // A number before a genitive noun: one genitive noun phrase.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Ends_In_Digit(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (Gen(0) > 0 && T(0) == U"year"sv && Number_Of(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
        WordClass = 5;
    }
    if (CodesEnd(U"01") && T(0) == U"rise"sv && Tagged(-2, U"g1") && SourceToken == U"nousua"sv) {
        WordClass = 1;
        Plural = 1;
    }
    return false;
}

}  // namespace quorva
