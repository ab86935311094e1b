// Stage 10: merges into earlier slots (a participle with "to have", words
// fronted before a preposition phrase, capitalised names, numbers joined
// by "ja"), auxiliaries made to agree with their subject, the previous
// word's code, tag and genitive repaired, "the" before plurals, "there is"
// split off its "is", and word senses fixed by context.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Before a past or passive participle, "is no" and "are no" two words back
// and a "no" that stands for the negative verb become perfect negations.
void Negation_Before_Participle() {
    if (Ends_With(T(-4), U"is no"sv)) T(-4) = Replace_Word(T(-4), U"is no", U"has not");
    if (Ends_With(T(-4), U"are no"sv)) T(-4) = Replace_Word(T(-4), U"are no", U"have not");
    if (T(-2) == U"no"sv && S(-2) == U"ei"sv) {
        T(-2) = U"has not";
        Set_Code(-2, U"88");
    }
    if (T(-2) == U"no"sv && S(-2) == U"eivät"sv) {
        T(-2) = U"have not";
        Set_Code(-2, U"88");
    }
}

}  // namespace

bool Stage10_Merges_Agreement_And_Word_Senses() {
    if (T(0) == U"take"sv && S(4) == U"kantaa"sv) {
        T(0) = U"take into consideration";
        S(4).clear();
    }
    if (TargetIndex == 1 && T(0) == U"peninsula"sv) {
        T(0) = U"niemi";
        WordClass = 2;
    }
    // "to have ..." after a past participle joins it; the merged slot keeps
    // the participle's code.
    if (PrevTense == 2 && CodesEnd(U"03") && Starts_With(T(0), U"to have "sv)) {
        Merge_With_Separator();
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ") && T(-3) == U" "sv && T(-1) == U" "sv) {
        Restore_Word_Case();
        T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4) + U"88";
        TargetIndex -= 4;
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && PrevPendingWord == PossessivePronoun && Capital_Proof(S(0))) Set_Code(-2, U"88");
    // A capitalised word after "to" joins a capitalised previous slot; the
    // joined slot goes on as the current word.
    if (TargetIndex > 3 && WordClass < 3 && PrevPendingWord.empty() && CodesEnd(U"01") &&
        PendingWord == U"to"sv && Capital_Proof(S(0)) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_With_Separator();
        Remove_Last_Code();
    }
    if (CodesEnd(U"05") && T(0) == U"machines"sv && S(-2) == U"uudet"sv) {
        T(0) = U"plane";
        WordClass = 1;
        Plural = 1;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && PendingWord.empty()) Negation_Before_Participle();
    // Numbers joined by "ja": "2019 ja 2020" in one slot.
    if (SourceIndex > 4 && S(-2) == U"ja"sv && Ends_In_Digit(S(0)) && Ends_In_Digit(S(-4))) {
        Merge_With_Separator();
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"and"sv && Ends_In_Digit(T(-2))) {
        Merge_Back(2, T(-2) + U" and");
        return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-4) == U"held"sv)
        T(-4) = U"must";
    if (T(0) == U"their"sv) PossessivePronoun = U"their";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        PossessivePronoun == U"their"sv && Starts_With(T(0), U"be "sv)) {
        T(0) = Replace_Word(T(0), U"be ", U"are ");
        return Complete(U"03");
    }
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05")) {
        if (Starts_With(T(-2), U"a "sv)) T(-2) = Replace_Word(T(-2), U"a ", U"the ");
        if (Starts_With(T(-2), U"an "sv)) T(-2) = Replace_Word(T(-2), U"an ", U"the ");
    }
    // A plural noun after its adjective: one slot, coded as a noun.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural > 0 && CodesEnd(U"05") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_With_Separator();
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevPlural == 0 && CodesEnd(U"01") &&
        S(1) != U" "sv) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Starts_With(T(0), U"be "sv)) {
        T(0) = Replace_Word(T(0), U"be ", PrevPlural > 0 ? U"are " : U"is ");
        return Complete(U"03");
    }
    // A waiting phrase goes after the previous word, which turns neutral.
    if (TargetIndex > 4 && !PendingPhrase.empty() && CodesEnd(U"01")) {
        if (PrevPlural == 0 && T(-4) == U"do"sv) T(-4) = U"does";
        T(-2) = T(-2) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        Set_Code(-2, U"88");
    }
    if (WordClass == 3 && Tense == 2 && PrevPlural > 0 && PendingWord == U"is"sv) {
        Make_Past_Form();
        T(0) = U"are " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (T(0) == U"be"sv && SourceToken == U"olivat"sv) {
        T(0) = U"were";
        return Complete(U"95");
    }
    if (T(0) == U"rose"sv && S(0) == U"nousi"sv) {
        T(0) = U"rise";
        WordClass = 3;
        Tense = 1;
    }
    if (CodesEnd(U"01") && T(0) == U"permit"sv && S(0) == U"lupaa"sv && Tagged(-2, U"  ")) {
        T(0) = U"promise";
        WordClass = 3;
        Plural = 1;
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && PrevPendingWord == U"as"sv) {
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
    }
    if (PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"group"sv &&
        Capital_Proof(T(-2)))
        T(0) = U"troop";
    if (PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"action"sv &&
        S(0) == U"toimi"sv) {
        T(0) = U"function";
        WordClass = 3;
        Tense = 1;
    }
    if (TargetIndex > 4 && PendingWord == U"his"sv && In_Short_List_Lower(T(-4), U" his her their its "))
        PendingWord.clear();
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2) {
        if (T(-4) == U"is not"sv) T(-4) = U"has not";
        if (T(-4) == U"are not"sv) T(-4) = U"have not";
    }
    if (PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (S(0) == U"eivät"sv) PossessivePronoun = U"their";
    // "there is": the slot keeps its text as a neutral slot and an "is" of
    // its own, an auxiliary, follows it.
    if (PendingWord.empty() && Ends_With(T(0), U" is"sv)) {
        Append_Code(U"88");
        Add_Target_Slot(U" ");
        Add_Target_Slot(U"is");
        Append_Code(U"95");
        return true;
    }
    if (CodesEnd(U"01") && WordClass == 5 && Gen(0) > 0 && In_Number_Words(T(0)) && Gen(-2) > 0)
        Set_Code(-2, U"05");
    if (Gen(-2) > 0 && CodesEnd(U"01") && S(1) == U" "sv && Ends_With(SourceToken, U"misen"sv) &&
        InList(S(2), Postpositions)) {
        Merge_Back(2, T(0) + U" " + T(-2));
        return true;
    }
    if (TargetIndex == 1 && Starts_With_Lower(T(0), U"to be "sv) && Ending_In(S(0), 3, U" van vän ")) {
        WordClass = 5;
        Gen(0) = 1;
        T(0) = Right(T(0), Len(T(0)) - 6);
    }
    if (TargetIndex == 1 && PendingWord == U"to be "sv && Ending_In(S(0), 3, U" van vän ")) {
        PendingWord.clear();
        WordClass = 5;
        Gen(0) = 1;
    }
    if (TargetIndex > 2 && T(0) == U"while starting"sv && Number_Of(T(-2)) > 0) {
        Merge_Back(2, U"since the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (T(0) == U"left"sv && S(0) == U"jättivät"sv) {
        T(0) = U"leave";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"has set"sv) return Complete(U"03");
    if (T(0) == U"don't"sv) return Complete(U"78");
    if (T(0) == U"companies"sv) {
        T(0) = U"company";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"fair"sv && Number_Of(S(2)) > 0) T(0) = U"over";
    if (WordClass == 95 && T(0) == U"is"sv && S(1) != U" "sv) WordClass = 88;
    if (PrevWordClass < 3 && PrevPlural > 0 && TargetIndex > 2 && Starts_With(T(0), U"is "sv))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    if (PrevWordClass < 3 && PrevPendingWord == U"is"sv) PrevPendingWord.clear();
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"is"sv) T(0) = U"are";
    return false;
}

}  // namespace quorva
