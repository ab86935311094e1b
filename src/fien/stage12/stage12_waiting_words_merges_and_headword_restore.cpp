// The words that wait for their place (pending word, deferred verb, pending
// phrase), merges into the previous slot (a preposition repeated before a
// name, "'s " with a pending word, a determiner and its noun, "is not" with
// a participle, an adjective into a "g1" slot), "could be", "to" after
// -uus/-yys, "the" after a "to" verb; the headword and source token put
// back, and the possessive pronoun from given names.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Merge_Into_Previous() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

}  // namespace

// The headword of the last hit without the ";" that ends an index line's
// key, so it compares with source words as a headword does.
Text Headword_Of_Hit() {
    Text head = HitHeadword;
    if (Ends_With(head, U";")) head.pop_back();
    return head;
}

bool Stage12_Waiting_Words_Merges_And_Headword_Restore() {
    if (WordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        Lower_Proof(T(-2)) && Capital_Proof(S(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    if (WordClass == 5 && !DeferredVerb.empty() && CodesEnd(U"01")) {
        T(-2) += U" " + DeferredVerb + U",";
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    // A function word that repeats the previous pending word joins it. When
    // the "to be" rules already joined or settled the word, it is complete
    // as they left it.
    if (WordClass == 9 && !PrevPendingWord.empty() && CodesEnd(U"05") && Has_Blank(T(0)) &&
        Starts_With(T(0), PrevPendingWord + U" ")) {
        const long index_before = TargetIndex;
        const long fired_before = RuleFired;
        Apply_To_Be_Rules();
        if (TargetIndex != index_before || RuleFired > fired_before) return true;
        Merge_Into_Previous();
        Set_Code(-2, U"01");
        return true;
    }
    if (!PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && (WordClass < 3 || WordClass == 5) &&
        Capital_Proof(T(-2))) {
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, PendingWord + U" " + T(-2) + U"'s " + T(0));
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    // Every word that gets here: the headword and the source token as found.
    Headword = Headword_Of_Hit();
    S(0) = SourceToken;
    if (!DeferredVerb.empty() && !PendingPhrase.empty()) PendingPhrase.clear();
    // The number tag of the slot after the word moves onto the word; the
    // shift works on the raw string, across the grid.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Number_Of(T(0)) > 0 &&
        Mid(SlotTags, TargetIndex, 3) == U" Nu"sv) {
        Mid_Set(SlotTags, TargetIndex, U"Nu ");
        return Complete(U"05");
    }
    const Text name = LCase(T(0));
    bool given_name = false;
    if (In_Long_List(name, FemaleNames)) {
        PossessivePronoun = U"her";
        given_name = true;
    }
    if (In_Long_List(name, MaleNames)) {
        PossessivePronoun = U"his";
        given_name = true;
    }
    if (given_name && S(1) == U" "sv && Capital_Proof(S(2))) Join_Title_And_Name();
    if (TargetIndex > 2 && !PendingWord.empty() && PrevWordClass != 3 && WordClass < 3 &&
        Left(LCase(T(-2)), Len(PendingWord) + 1) == PendingWord + U" ") {
        Restore_Word_Case();
        Merge_Into_Previous();
        PendingWord.clear();
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"98") && T(-2) == PendingWord) PendingWord.clear();
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"78") && PendingWord == U"is"sv) {
        Make_Past_Form();
        T(0) = U"is not " + T(0);
        T(-2).clear();
        Set_Code(-2, U"88");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"could be"sv && Headword == S(0)) {
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 1 && Tense == 0 && PendingWord.empty() && DeferredVerb.empty() && PrevWordClass < 3 &&
        WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && T(-1) == U" "sv && SourceIndex > 2 &&
        Ending_In(S(-2), 3, U" uus yys ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        Merge_Into_Previous();
        if (Ends_With(Headword, U"inen"sv)) Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"98")) {
        Merge_Into_Previous();
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && !PendingPhrase.empty() && Len(DeferredVerb) < 4) {
        DeferredVerb = PendingPhrase;
        PendingPhrase.clear();
    }
    if (InList(S(0), Postpositions)) WordClass = 81;
    if (WordClass < 3 && CodesEnd(U"03") && S(0) == Headword && Starts_With(T(-2), U"to ")) {
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (WordClass == 9 && In_Short_List(T(0), U" my your our their his her its ")) WordClass = 98;
    if (!PendingWord.empty() && CodesEnd(U"98") && Occurs(U" " + T(-2), PendingWord)) T(-2).clear();
    if (WordClass == 9 && CodesEnd(U"05") && PrevPendingWord == U"as"sv) Set_Code(-2, U"88");
    return false;
}

}  // namespace quorva
