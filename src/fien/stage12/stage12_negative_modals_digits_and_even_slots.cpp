// Genitive marks and a number word merged with the word after it, the
// negative verb folded into "cannot" or a modal with " not", numbers in
// digits and one-character words, a current word standing at a separator
// slot put back on a word slot, capitals for nouns and names, the article of
// a genitive noun after a verb, "does" for "do", and single senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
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

namespace {

bool Even_Slot() {
    return TargetIndex % 2 == 0;
}

// A word completed at a separator slot is settled on the word slot below.
void Settle_On_Word_Slot_Below() {
    if (Even_Slot()) TargetIndex -= 1;
}

// A word that stands at a separator slot moves up to the next slot, with a
// blank before it.
void Move_Up_To_Word_Slot() {
    if (!Even_Slot()) return;
    TargetIndex += 1;
    T(0) = T(-1);
    T(-1) = U" ";
}

bool Is_Digits_Number(TextView s) {
    return !s.empty() && Is_Digit(s.front()) && Is_Digit(s.back());
}

}  // namespace

bool Stage12_Negative_Modals_Digits_And_Even_Slots() {
    if (TargetIndex > 2 && !PendingWord.empty() && In_Short_List_Lower(T(-2), U" extemely completely ")) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (TargetIndex > 2 && WordClass == 5 && PrevWordClass < 3 && SourceIndex > 2 && T(0) == U"more"sv &&
        S(0) == U"lisää"sv && Lower_Is(S(-2), PrevHeadword)) {
        T(0) = U"increases";
        WordClass = 3;
        return Complete(U"03");
    }
    // "sitä" + verb: "verb it".
    if (TargetIndex > 2 && WordClass == 3 && SourceIndex > 2 && T(-2) == U"it"sv && S(-2) == U"sitä"sv) {
        Merge_Back(2, T(0) + U" it");
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && Gen(0) == 0 && PendingWord.empty() &&
        SourceIndex > 2 && T(-2) == U"be"sv && S(-2) == U"olevat"sv) {
        T(-2).clear();
        Set_Code(-2, U"88");
    }
    if (Gen(0) > 0 && CodesEnd(U"05") && In_Number_Words(T(-2))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    if (T(0) == U"on"sv && S(0) == U"on"sv) {
        T(0) = U"is";
        WordClass = 95;
        return Complete(U"95");
    }
    if (TargetIndex > 1 && Even_Slot() && T(0) == T(-1)) TargetIndex -= 1;
    if (PrevPlural > 0 && CodesEnd(U"01") && Occurs(U" his", T(0))) PossessivePronoun = U"their";
    if (T(0) == U"oligarch"sv && S(1) == U" "sv && Capital_Proof(S(2))) Join_Title_And_Name();
    if (PendingWord.empty() && T(0) == U"were"sv) WordClass = 95;
    if (T(0) == U"n"sv) {
        T(0) = U" ";
        return true;
    }
    if (T(0) == U"he"sv && Lower_Is(S(0), U"he"sv)) T(0) = U"they";
    if (T(0) == U"into"sv && Lower_Is(S(0), U"into"sv)) {
        T(0) = U"eagerness";
        WordClass = 2;
    }
    if (T(0) == U"is there brought"sv) {
        T(0) = U"would";
        WordClass = 8;
        DeferredVerb = U"bring";
    }
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && Has_Blank(T(0))) return Complete(U"05");
    if (DeferredVerb == U"ice"sv) DeferredVerb = U"remain";
    // The negative verb goes into "can" and the modals: "cannot", "would not".
    const long negation = First_Code(U"78");
    if (negation > 0 && T(0) == U"can"sv) {
        T(0) = U"cannot";
        TargetWords[negation].clear();
        Set_Code_At(negation, U"88");
    }
    if (negation > 0 && In_Short_List(T(0), U" could would should must will have ")) {
        T(0) += U" not";
        TargetWords[negation].clear();
        Set_Code_At(negation, U"88");
    }
    if (Is_Digits_Number(T(0))) {
        Settle_On_Word_Slot_Below();
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    if (TargetIndex > 2 && WordClass < 3 && Capital_Proof(S(0))) Upper_Char(T(0), 1);
    if (TargetIndex > 2 && WordClass == 9 && Ends_With(T(-2), U" does not"sv))
        Replace_All(T(-2), U" does not", U" not");
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Ends_With(T(-2), U"-old"sv))
        Set_Code(-2, U"88");
    if (Len(T(0)) < 2) {
        Settle_On_Word_Slot_Below();
        return Complete(U"05");
    }
    // The first word at slot 2: it belongs in slot 1.
    if (SourceIndex == 1 && TargetIndex == 2) {
        TargetWords[1] = T(0);
        TargetIndex = 1;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && S(1) != U" "sv) {
        Text article;
        Get_Article(T(0), article);
        T(0) = article + U" " + T(0);
    }
    Move_Up_To_Word_Slot();
    if (T(0) == U"does"sv && S(0) == U"Tuliko"sv) {
        T(0) = U"did";
        DeferredVerb = U"come";
    }
    if (TargetIndex > 2 && WordClass < 3 && Plural == 0 && Lower_Is(T(-2), U"do"sv)) T(-2) = U"does";
    // "extremely" + "to be good": "to be extremely good".
    if (CodesEnd(U"05") && T(-2) == U"extremely"sv && Starts_With(T(0), U"to be "sv)) {
        T(0) = Replace_Word(T(0), U"to be ", U"");
        Merge_Back(2, U"to be " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        return true;
    }
    return false;
}

}  // namespace quorva
