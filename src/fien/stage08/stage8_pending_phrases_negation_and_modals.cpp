// Stage 8: held-back phrases after the subject, a subject after "is"/"are",
// waiting words before a pronoun and its verb, number slots, "to be" and
// adessive "has"/"have", negation with the modals ("can not", "cannot ",
// "does not", "do not"), passive participles as adjectives, coordinated
// genitives, "become" in the perfect and adverbs inside a progressive.
#include "dictionary/lookup.h"
#include "fien/stage08/fien_stage8.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The negation slot has been taken into a verb: it empties and is neutral.
void Use_Up_Negation(long CodePos) {
    TargetWords[CodePos].clear();
    Set_Code_At(CodePos, U"88");
}

}  // namespace

bool Stage8_Pending_Phrases_Negation_And_Modals() {
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevWordClass < 3 && CodesEnd(U"88") &&
        Holds(T(-2), U" of "))
        Set_Code(-2, U"01");
    if (!PendingPhrase.empty() && CodesEnd(U"88") && !In_Short_List_Lower(T(-2), U" do did does ")) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    if (T(0) == U"set fire to"sv && S(4) == U"tuleen"sv) S(4).clear();
    // Two different case endings in a row: the previous noun stands apart.
    if (!PrevPendingWord.empty() && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        const Text WorkText = Right(S(-2), 3);
        const Text WorkText2 = Right(S(0), 3);
        if (Left(WorkText, 2) != Left(WorkText2, 2)) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"for"sv && PrevPendingWord == U"to"sv &&
        Ending_In(S(0), 3, U" aan een iin oon uun "))
        PendingWord = U"to";
    // The waiting word goes before the pronoun and its verb.
    if (WordClass == 3 && !PendingWord.empty() && Tense == 0 && CodesEnd(U"29") && PendingWord != U"to"sv) {
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && PrevTense == 2 && CodesEnd(U"8803") &&
        Has_Blank(T(-2))) {
        if (Stage8_Fired(Agree_Is_Are)) return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv &&
        (Starts_With(T(-2), U"to be ") || Starts_With(T(-2), U"to have "))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (CodesEnd(U"05") && Tagged(-2, U"  ") && Number_Of(T(-2)) > 0) Set_Tag(-2, U"Nu");
    // A number joins the word after it; the joined slot is the current word.
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Set_Tag(0, U"  ");
    }
    if (WordClass == 1 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu"))
        Plural = 1;
    if (CodesEnd(U"88") && T(0) == U"be"sv && S(0) == U"olla"sv) {
        T(0) = U"to be";
        return Complete(U"88");
    }
    // The adessive owner and "on": "has"/"have" after the owner.
    if (WordClass < 3 && PendingWord == U"on"sv && S(2) == U"on"sv && Ending_In(S(0), 3, U" lla llä ")) {
        PendingWord.clear();
        const Text WorkText = Plural > 0 ? Text(U"have") : Text(U"has");
        Restore_Word_Case();
        T(0) += U" " + WorkText;
        Consume(2);
        return Complete(U"88");
    }
    // A modal after "not" takes it: "can not".
    long CodePos = First_Code(U"78");
    if (CodePos > 0 && TargetWords[CodePos] == U"not"sv && InList(T(0), kStage8PlainModals)) {
        T(0) += U" not";
        Use_Up_Negation(CodePos);
        WordClass = 8;
    }
    // A verb after a negation: "does not"/"do not" and the verb.
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodePos > 0) {
        const Text WorkText = PrevPlural == 0 ? Text(U"does not") : Text(U"do not");
        T(0) = WorkText + U" " + T(0);
        Use_Up_Negation(CodePos);
        return Complete(U"88");
    }
    if (TargetIndex > 2 && WordClass == 3 && DeferredVerb.empty() && Headword == S(0) &&
        InList(T(-2), kStage8Modals))
        return Complete(U"03");
    // A waiting form of "be" takes the negation: "is not". The negation slot
    // is used up, so no later verb of the sentence meets it again.
    CodePos = First_Code(U"78");
    if (!PendingWord.empty() && CodePos > 0 && In_Short_List(PendingWord, U" is are am was were ")) {
        Use_Up_Negation(CodePos);
        PendingWord += U" not";
    }
    // A verb after a phrase that ends with a modal.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        CodePos = First_Blank(T(-2));
        if (CodePos > 0 && InList(Mid(T(-2), CodePos + 1), kStage8PlainModals)) return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) == 1 && First_Code(U"78") == 0) {
        Make_Past_Form();
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (Starts_With(T(0), U"can ") && First_Code(U"78") > 0) {
        CodePos = First_Code(U"78");
        T(0) = Replace_Word(T(0), U"can ", U"cannot ");
        Use_Up_Negation(CodePos);
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") &&
        First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"  ") &&
        !S(2).empty() && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A genitive, "and"/"or", an adjective and a genitive noun: one slot.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-6) > 0 && CodesEnd(U"018805") &&
        In_Short_List(T(-4), U" and or ")) {
        Restore_Word_Case();
        const Text joined = T(-6) + U" " + T(-4) + U" " + T(-2) + T(-1) + T(0);
        Merge_Back(6, joined);
        Drop_Code_Chars(4);
        return true;
    }
    // "become" in the perfect: the auxiliary becomes perfect, and an adverb
    // in -sti before it follows "become".
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        Starts_With(T(0), U"become ")) {
        CodePos = First_Code(U"95");
        if (LookupFound > 0 && CodePos > 0) {
            Text& aux = TargetWords[CodePos];
            if (aux == U"is"sv) aux = U"has";
            if (aux == U"are"sv) aux = U"have";
            if (In_Short_List(aux, U" was were ")) aux = U"had";
        }
        if (Ends_With(S(-2), U"sti")) {
            T(-2) = U"become " + T(-2);
            Remove_All(T(0), U"become ");
            // What is left of the word is the adjective: it ends with its code.
            return Complete(U"05");
        }
    }
    // An adverb in -sti goes inside a progressive: "is quickly running".
    if (WordClass == 5 && PrevWordClass == 3 && CodesEnd(U"88") && Ends_With(S(0), U"sti") &&
        Ends_With(T(0), U"ly")) {
        Text WorkText;
        if (Starts_With(T(-2), U"is ")) WorkText = U"is ";
        if (Starts_With(T(-2), U"are ")) WorkText = U"are ";
        if (!WorkText.empty() && Ends_With(T(-2), U"ing")) {
            T(-2) = Replace_Word(T(-2), WorkText, WorkText + T(0) + U" ");
            TargetIndex -= 2;
            return true;
        }
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01")) {
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (!PrevPendingWord.empty() && WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") &&
        PrevOriginalWordClass == 9)
        Set_Code(-2, U"05");
    // A noun moves in front of the phrase before it.
    if (WordClass < 3 && !PrevPendingWord.empty() && PendingWord.empty() && CodesEnd(U"01") &&
        Headword == S(0)) {
        LCase_Char(T(-2), 1);
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    return false;
}

}  // namespace quorva
