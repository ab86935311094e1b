// The first word of a sentence (its code as the whole trail, an opening
// imperative or participle), genitive nouns with "the ", an article or an
// "'s"/"'" join, pending words in front of a noun, verb forms ("to ", plural
// forms, a past verb before a "to" phrase, "could have"/"could be"/"can be")
// and fixed senses ("Heitä", "keksi", "changed", "yhä").
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A given name that is also the noun the dictionary translates as "luck".
constexpr TextView kLuckName = U"Onni";

}  // namespace

bool Stage12_First_Words_Genitive_Articles_And_Modal_Participles() {
    if (TargetIndex == 1 && S(0) == U"Heitä"sv) {
        T(0) = U"throw";
        WordClass = 3;
    }
    if (T(0) == U"biscuit"sv && S(0) == U"keksi"sv && Ends_With(S(2), U"n"sv)) {
        T(0) = U"invent";
        WordClass = 3;
        Tense = 1;
    }
    if (WordClass == 3 && Plural > 0 && PendingWord.empty()) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (Gen(0) > 0 && Plural == 0 && WordClass == 1 && PendingWord.empty() && CodesEnd(U"03")) {
        T(0) = U"the " + T(0);
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (TargetIndex > 2 && T(0) == U"has not been"sv && T(-2) == U"is not"sv) T(-2).clear();
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv && T(-2) == U"changed"sv)
        T(-2) = U"moved";
    if (TargetIndex == 1 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0) {
        Make_Past_Form();
        return Complete(U"05");
    }
    if (CodesEnd(U"03") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        PendingWord.empty() && Tense == 0 && SourceIndex > 2 && S(-2) == PrevHeadword) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (Gen(0) > 0 && Plural == 0 && WordClass == 1 && PendingWord.empty() && CodesEnd(U"9503")) {
        Text article;
        Get_Article(T(0), article);
        if (!Trim(article).empty()) T(0) = article + U" " + T(0);
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // "to school" + "went": "went to school".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 1 && PendingWord.empty() && S(1) != U" "sv &&
        (PrevPendingWord == U"to"sv || Starts_With(T(-2), U"to "))) {
        Make_Past_Form();
        Merge_Back(2, T(0) + U" " + T(-2));
        return true;
    }
    if (Gen(0) == 0 && WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 &&
        Starts_With(T(-2), U"to be "))
        return Complete(U"05");
    if (T(0) == U"luck"sv && S(0) == kLuckName) {
        T(0) = S(0);
        Join_Title_And_Name();
    }
    // The first word: its code is the whole trail.
    if (TargetIndex == 1 && PendingWord.empty() && (WordClass < 3 || (WordClass == 5 && Gen(0) == 0))) {
        Restore_Word_Case();
        if (WordClass < 3) {
            ClassCodes = U"01";
            if (Gen(0) > 0) Set_Tag_At(1, U"g1");
        } else {
            ClassCodes = U"05";
        }
        return true;
    }
    // Genitive noun, genitive adjective: "the worker's own".
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        const Text joiner = PrevPlural > 0 ? U"' " : U"'s ";
        Gen(0) = 0;
        Merge_Back(2, T(-2) + joiner + T(0));
        Remove_Last_Code();
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"03")) {
        const Text joiner = Capital_Proof(S(0)) ? U" " : U" the ";
        Restore_Word_Case();
        T(0) = PendingWord + joiner + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    // "for waiting" after a genitive: "for waiting the X".
    if (WordClass == 9 && Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"for ") &&
        Ends_With(T(0), U"ing"sv)) {
        Gen(0) = 0;
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"98") && PendingWord == PossessivePronoun) PendingWord = T(-2);
    if (TargetIndex > 2 && WordClass == 3 &&
        (T(-2) == U"could have"sv || T(-2) == U"could be"sv || T(-2) == U"can be"sv)) {
        Set_Code(-2, U"95");
        Tense = 2;
    }
    // "... yhä." two words on: " still" goes with the pending word or the noun.
    if (WordClass == 3 && !PendingWord.empty() && S(4) == U"yhä"sv && S(5) != U" "sv) {
        PendingWord += U" still";
        S(4).clear();
    }
    if (WordClass == 3 && PendingWord.empty() && CodesEnd(U"01") && S(4) == U"yhä"sv && S(5) != U" "sv) {
        S(4).clear();
        T(-2) += U" still";
    }
    return false;
}

}  // namespace quorva
