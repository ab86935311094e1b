// "to " for a verb in -maan/-mään, "load(s) of", the intensifiers before a
// word that a pending preposition governs, "their" for a verb in -vat/-vät,
// and word senses chosen by the Finnish source word ("asti", "lasta",
// "tehtyä", "vastaa", "Tilaa", "naista") and by a suffix -nsa/-nsä before.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kIntensifiers(U" badly much really extremely ");

// A male given name that is also a common noun ("brother"): capitalised, it
// is the name.
constexpr TextView kBrotherName = U"Veli";

}  // namespace

bool Stage12_Intensifiers_Quantities_And_Source_Senses() {
    if (WordClass == 3 && DeferredVerb.empty() && PendingWord == U"to"sv &&
        Ending_In(S(0), 4, U" maan mään ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && PrevWordClass != 3 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        if (Ends_With(T(-2), U"load"sv)) T(-2) += U" of";
        if (Ends_With(T(-2), U"loads"sv)) T(-2) += U" of";
    }
    const bool under_case_preposition = !PendingWord.empty() && InList(PendingWord, CasePrepositions);
    if (under_case_preposition && CodesEnd(U"05") && In_Short_List(T(-2), kIntensifiers)) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    // "really" + participle: one adjective, "really broken".
    if (WordClass == 3 && Tense == 2 && under_case_preposition && CodesEnd(U"05") &&
        In_Short_List(T(-2), kIntensifiers)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
        Set_Tag(-2, U"g1");
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Remove_Last_Code();
        Gen(0) = 0;
        Set_Tag(-2, U"  ");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && In_Short_List(T(-2), kIntensifiers)) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    if (T(0) == U"hopes for"sv && S(1) != U" "sv) {
        T(0) = U"hope";
        WordClass = 3;
        Plural = 1;
    }
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) PossessivePronoun = U"their";
    // "from X asti": "asti" adds nothing.
    if (S(0) == U"asti"sv && PrevPendingWord == U"from"sv) {
        TargetIndex -= 2;
        return true;
    }
    if (S(0) == U"lasta"sv && T(0) == U"child"sv) {
        T(0) = U"children";
        WordClass = 2;
        Plural = 1;
        PossessivePronoun = U"their";
    }
    if (S(0) == U"tehtyä"sv && T(0) == U"made"sv) {
        T(0) = U"be made";
        WordClass = 3;
        Tense = 3;
    }
    if (CodesEnd(U"3503")) Set_Code(-4, U"01");
    if (T(0) == U"from him"sv) WordClass = 9;
    if (WordClass == 9 && !PendingWord.empty() && Left(T(0), Len(PendingWord)) == PendingWord)
        PendingWord.clear();
    // "vastaa X": "X is responsible".
    if (TargetIndex > 2 && WordClass < 3 && SourceIndex > 2 && S(-2) == U"vastaa"sv && S(0) == Headword) {
        Merge_Back(2, T(0) + U" is responsible");
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Ending_In(S(-2), 3, U" nsa nsä ") && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"in order to "sv) && Ending_In(S(-2), 3, U" nsa nsä "))
        return Complete(U"88");
    if (S(0) == U"vastaa"sv && S(1) != U" "sv) {
        T(0) = U"respond";
        WordClass = 3;
        Plural = 1;
    }
    if (S(0) == U"Tilaa"sv) {
        T(0) = U"order";
        WordClass = 3;
    }
    if (S(0) == kBrotherName) {
        T(0) = S(0);
        WordClass = 2;
    }
    if (S(0) == U"ovat"sv) PossessivePronoun = U"their";
    if (S(0) == U"naista"sv && T(0) == U"woman"sv) {
        T(0) = U"women";
        WordClass = 2;
        Plural = 1;
    }
    return false;
}

}  // namespace quorva
