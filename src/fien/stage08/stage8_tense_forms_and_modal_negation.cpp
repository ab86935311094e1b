// Stage 8: postposition groups reordered, simple past forms, "do not" split
// off into a negation slot, "not" with "be" and the modals, the base form
// after a modal or a neutral slot, and the perfect and pluperfect auxiliaries.
#include "dictionary/lookup.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The auxiliary that fills the previous slot exactly becomes its perfect.
void Perfect_Auxiliary_Before(TextView is, TextView are, TextView was) {
    Text& aux = T(-2);
    if (aux == U"is"sv)
        aux = is;
    else if (aux == U"are"sv)
        aux = are;
    else if (aux == U"was"sv || aux == U"were"sv)
        aux = was;
}

// The participle joins its auxiliary in the previous slot.
bool Join_Participle_To_Auxiliary() {
    Make_Past_Form();
    Merge_Back(2, T(-2) + U" " + T(0));
    Set_Code(0, U"03");
    Set_Tag(0, U"pp");
    return true;
}

}  // namespace

bool Stage8_Tense_Forms_And_Modal_Negation() {
    if (PrevPlural == 0 && CodesEnd(U"01") && S(0) == U"lisää"sv) {
        T(0) = U"add";
        WordClass = 3;
    }
    // A postposition after a front phrase, a participle and a genitive takes
    // the lead: the postposition first, then the words from the nearest back.
    if (WordClass == 81 && CodesEnd(U"010501") && Tagged(-6, U"pr") && Tagged(-4, U"va") &&
        Tagged(-2, U"g1")) {
        const Text group = T(0) + U" the " + T(-2) + U" " + T(-4) + U" " + T(-6);
        Merge_Back(6, group);
        Drop_Code_Chars(6);
        Append_Code(U"88");
        Blank_Tags(0, 6);
        return true;
    }
    if (T(0) == U"is supposed"sv) return Complete(U"88");
    // A plural passive participle is an adjective.
    if (WordClass == 3 && Tense == 3 && Plural > 0) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) PossessivePronoun = U"their";
    if (PendingWord.empty() && Gen(0) == 0 && Ends_With(T(0), U"-year-old")) WordClass = 5;
    // A verb whose headword is the word itself with "da"/"dä" is a past form.
    if (WordClass == 3 && Headword == S(0) + U"da") {
        Tense = 1;
        Plural = 0;
    }
    if (WordClass == 3 && Headword == S(0) + U"dä") {
        Tense = 1;
        Plural = 0;
    }
    if (WordClass == 3 && Tense == 1 && DeferredVerb.empty() && PendingPhrase.empty() &&
        PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"feeling"sv && S(0) == U"tunne"sv) {
        T(0) = U"know";
        WordClass = 3;
    }
    // "... do not": the negation gets a slot of its own, which later words find
    // by its code.
    if (Ends_With(T(0), U" do not")) {
        T(0) = Left(T(0), Len(T(0)) - 7);
        Split_Off(U"do not");
        Append_Code(U"8878");
        return true;
    }
    // A genitive, a "to be " phrase in -van/-vän and a noun: the noun leads.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        Starts_With(T(-2), U"to be ") && Ending_In(S(-2), 3, U" van vän ")) {
        Remove_All(T(-2), U"to be ");
        Restore_Word_Case();
        const Text joined = T(0) + U" " + T(-2) + U" " + T(-4);
        Merge_Back(4, joined);
        Drop_Code_Chars(2);
        Set_Code(0, U"88");
        return true;
    }
    // Two genitives over "and"/"or" make one slot.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-4) > 0 && CodesEnd(U"0188") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        const Text joined = T(-4) + U" " + T(-2) + T(-1) + T(0);
        Merge_Back(4, joined);
        Drop_Code_Chars(2);
        return true;
    }
    // The first part of a dashed pair joins the second; the joined slot is
    // the current word for the rules after.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && S(-3) == U"- "sv) {
        Restore_Word_Case();
        const Text joined = T(-4) + U" " + T(-2) + T(-1) + T(0);
        Merge_Back(4, joined);
        Plural = 0;
        Drop_Code_Chars(4);
    }
    // "be" after a negation: "has not"/"have not"; the negation slot empties.
    long CodePos = First_Code(U"78");
    if (T(0) == U"be"sv && CodePos > 0) {
        T(0) = PrevPlural > 0 ? Text(U"have not") : Text(U"has not");
        TargetWords[CodePos].clear();
        Set_Code_At(CodePos, U"88");
        return Complete(U"95");
    }
    // A modal after a negation takes the "not"; the emptied negation slot is
    // neutral, so no later verb meets it again.
    if (CodePos > 0 && InList(T(0), kStage8Modals)) {
        TargetWords[CodePos].clear();
        Set_Code_At(CodePos, U"88");
        T(0) += U" not";
        return Complete(U"95");
    }
    if (First_Code(U"78") == 0 && InList(T(0), kStage8Modals)) return Complete(U"95");
    // A dictionary-form verb one or two words after a modal.
    if (WordClass == 3 && TargetIndex > 2 && DeferredVerb.empty() && S(0) == Headword &&
        InList(T(-2), kStage8Modals))
        return Complete(U"03");
    if (WordClass == 3 && TargetIndex > 4 && DeferredVerb.empty() && S(0) == Headword &&
        InList(T(-4), kStage8Modals))
        return Complete(U"03");
    // An adjective after a noun: a -va/-vä participle stays attached, another
    // adjective opens a phrase of its own after a comma.
    if (WordClass == 5 && CodesEnd(U"01")) {
        if (PendingWord.empty() && Gen(0) == 0 && Ending_In(Headword, 2, U" va vä ")) {
            Append_Code(U"05");
            Set_Tag(0, U"va");
            return true;
        }
        if (PrevPendingWord.empty() && Gen(-2) == 0) {
            Set_Code(-2, U"88");
            T(-1) = U", ";
        }
    }
    const bool infinitive = (SourceToken == Headword && !Listed_Finite_Form()) || Infinitive_Opens_Phrase();
    if (WordClass == 3 && DeferredVerb.empty() && Tense == 0 && PendingWord.empty() && Plural == 0 &&
        !infinitive && CodesEnd(U"88") && First_Code(U"78") == 0)
        return Complete(U"03");
    if (WordClass == 3 && DeferredVerb.empty() && Tense == 0 && PendingWord.empty() && infinitive &&
        CodesEnd(U"88") && First_Code(U"78") == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && TargetIndex > 2 && PendingWord.empty() && Gen(0) == 0) {
        // "them" before a noun is the possessive; the marker spelling keeps
        // the later possessive rules off it and is corrected in the finished
        // sentence.
        if (T(-1) == U" "sv && T(-2) == U"them"sv) T(-2) = U"thier";
        if (Plural > 0 && Ends_With(T(-2), U" amount")) T(-2) += U" of";
    }
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"support"sv) WordClass = 2;
    // A participle after an auxiliary: the auxiliary becomes perfect and the
    // participle joins it.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && First_Code(U"78") == 0) {
        Perfect_Auxiliary_Before(U"has", U"have", U"had");
        return Join_Participle_To_Auxiliary();
    }
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"95") && First_Code(U"78") == 0) {
        Perfect_Auxiliary_Before(U"has been", U"have been", U"had been");
        return Join_Participle_To_Auxiliary();
    }
    // An auxiliary inside the previous phrase becomes perfect; the verb is
    // left to the later rules.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && S(-1) == U" "sv && First_Code(U"78") == 0 &&
        First_Code(U"95") == 0) {
        if (Starts_With(T(-2), U"is ")) T(-2) = Replace_Word(T(-2), U"is ", U"has ");
        if (Starts_With(T(-2), U"are ")) T(-2) = Replace_Word(T(-2), U"are ", U"have ");
        if (Ends_With(T(-2), U" was")) T(-2) = Replace_Word(T(-2), U" was", U" had");
        if (Ends_With(T(-2), U" were")) T(-2) = Replace_Word(T(-2), U" were", U" had");
    }
    if (PrevPlural == 0 && WordClass == 3 && CodesEnd(U"01") && S(1) != U" "sv && SourceToken == Headword &&
        First_Code(U"78") == 0) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 81 && CodesEnd(U"05") && Number_Of(S(-2)) > 0) Set_Code(-2, U"01");
    // A sentence opened by a neutral slot before a perfect starts as a front
    // phrase.
    if (WordClass == 3 && Tense > 1 && !PrevPendingWord.empty() && Codes_Is(U"88")) {
        Set_Tag_At(1, U"pr");
        ClassCodes = U"01";
    }
    return false;
}

}  // namespace quorva
