// Stage 4, fourth rules: merges into the previous slot ("to be" phrases,
// capitalised names, "former", "between", full hours with "after"),
// quantities with "of", an adessive owner before "on"/"oli" ("has",
// "had"), a genitive before "ja"/"tai", pronoun classes, given names handed
// to title joining, "to be even more", "Let's", and word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kOnInWith = U" on in with ";

constexpr RuleList kQuantityNouns =
    U" list bit dozens series couple millions hundreds thousands amount rest remainder part some majority "
    U"piece "
    U"group handful cupful tankful full ";

bool In_Number_Words(TextView word) {
    return Framed_Occurs_Kept(word, NumberWords);
}

// "to be even more X" in the slot of "former" or "earlier".
bool Even_More() {
    Merge_Back(2, Starts_With(T(0), U"more ") ? U"to be even " + T(0) : U"to be even more " + T(0));
    return true;
}

}  // namespace

bool Stage4_Owners_Quantities_Pronouns_And_Names(Stage4_Locals&) {
    if (TargetIndex > 2 && WordClass == 9 && Starts_With(T(0), U"to be ")) {
        if (Starts_With(T(-2), U"to be ")) {
            Apply_To_Be_Rules();
            Join_Previous();
            Trail_To_Current_Slot();
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"for"sv) {
        if (Starts_With(T(-2), U"to be ")) {
            Restore_Word_Case();
            Join_Previous();
            return true;
        }
    }
    // "one" or a number word two back: the waiting "from" becomes "of".
    if (TargetIndex > 4 && PendingWord == U"from"sv) {
        if (T(-4) == U"an one"sv) T(-4) = U"one";
        if (T(-4) == U"one"sv || In_Number_Words(T(-4))) {
            T(-2) = U"of " + T(-2);
            PendingWord.clear();
        }
    }
    if (Gen(0) == 0 && CodesEnd(U"05") && PendingWord == U"from"sv) {
        if (In_Number_Words(LCase(T(-2)))) {
            Plural = 1;
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" of the " + T(0));
            Set_Code(0, U"88");
            return true;
        }
    }
    // An adessive owner before "on"/"oli": "X has", "X had".
    if (SourceIndex + 2 < SourceCount && Ending_In(S(0), 3, kLlaEndings) &&
        Framed_Occurs_Short(PendingWord, kOnInWith) && Framed_Occurs_Short(S(2), kOnOli)) {
        Restore_Word_Case();
        T(0) += S(2) == U"on"sv ? U" has" : U" had";
        SourceIndex += 2;
        Append_Code(U"88");
        RuleFired = 1;
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && PendingWord.empty() && Gen(0) == 0) {
        if (Framed_Occurs(LCase(T(-2)), kQuantityNouns)) T(-2) += U" of";
        if (T(-2) == U"long list"sv) T(-2) += U" of";
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
    }
    // A singular genitive before "ja"/"tai" takes the conjunction.
    if (WordClass < 3 && Gen(0) > 0 && Plural == 0 && Framed_Occurs_Short(S(2), kJaTai)) {
        Restore_Word_Case();
        T(0) += S(2) == U"ja"sv ? U" and" : U" or";
        SourceIndex += 2;
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // Both pronouns hold " h": one search turns most translations away from
    // the two (the first replacement writes no " her ").
    if (Holds(T(0), U" h")) {
        if (Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" the ");
        if (Holds(T(0), U" her ")) Replace_All(T(0), U" her ", U" the ");
    }
    if (PendingWord == U"in the"sv) PendingWord = U"in";
    if (PrevWordClass == 1 && PrevPlural == 1 && PendingWord == U"is"sv) PendingWord = U"are";
    if (Framed_Occurs_Short(T(0), kIYouWeTheyEtc)) WordClass = 29;
    if (Framed_Occurs_Short(T(0), kPossessives)) WordClass = 98;
    if (TargetIndex > 2 && T(0) == U"biscuit"sv && SourceWord == U"keksi"sv) {
        if (Ends_With(T(-2), U" not")) {
            T(0) = U"invent";
            WordClass = 8;
        }
    }
    if (TargetIndex > 2 && T(-2) == U"are next"sv && In_Number_Words(T(0))) T(-2) = U"the next";
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv) {
        if (Starts_With(T(-2), U"to be ")) {
            Restore_Word_Case();
            T(0) = U"to the " + T(0);
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    // A genitive after a genitive written in capitals (an acronym).
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && UCase(T(-2)) == T(-2)) {
            Restore_Word_Case();
            Join_Previous();
            return true;
        }
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"to have ")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"between"sv) {
        if (Holds(T(-2), U" and ")) {
            Merge_Back(2, U"between " + T(-2));
            return true;
        }
    }
    // A year and "saakka": "until the year N" (an empty token is no year).
    if (T(0) == U"for years"sv && S(4) == U"saakka"sv && Ends_In_Digit(S(2))) {
        T(0) = U"until the year " + S(2);
        SourceIndex += 4;
        WordClass = 8;
    }
    // A one-word given name before a capitalised word goes to title
    // joining. That routine reports nothing, so the word goes on.
    // The cheap tests of the slots go before the look-ups in the name lists.
    if (S(1) == U" "sv && Capital_Proof(S(2)) && First_Blank(T(0)) == 0 &&
        (Is_Female_Name(T(0)) || Is_Male_Name(T(0))))
        Join_Title_And_Name();
    if (WordClass == 9 && CodesEnd(U"05") && Starts_With(T(0), U"to be ")) {
        PendingWord = U"to be";
        Remove_Leading(T(0), U"to be ");
    }
    if (CodesEnd(U"05") && PendingWord == U"to be"sv) {
        if (T(-2) == U"former"sv) return Even_More();
        if (T(-2) == U"earlier"sv) return Even_More();
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05")) {
        if (T(-2) == U"former"sv) {
            Restore_Word_Case();
            Join_Previous();
            Set_Code(0, U"01");
            return true;
        }
    }
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"01") && Val(T(0)) > 0 &&
        Framed_Occurs(S(2), Postpositions))
        WordClass = 1;
    if (CodesEnd(U"01") && T(0) == U"biscuit"sv && S(0) == U"keksi"sv) {
        if (Tagged(-2, U"  ")) {
            T(0) = U"invent";
            WordClass = 3;
            Tense = 1;
        }
    }
    if (TargetIndex > 2 && T(0) == U"after"sv) {
        if (Ends_With(T(-2), U":00") && Starts_With(T(-2), U"at ")) {
            Replace_Leading(T(-2), U"at ", U"after ");
            TargetIndex -= 2;
            return true;
        }
    }
    if (Gen(0) > 0 && T(0) == U"last"sv && Ends_In_Digit(S(2))) {
        T(0) += U" " + S(2);
        SourceIndex += 2;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (Starts_With(T(0), U"it ") && Ending_In(SourceWord, 3, kNsaEndings)) Remove_Leading(T(0), U"it ");
    // A capitalised genitive after a noun that carried a waiting word: a
    // genitive noun with its own code.
    if (WordClass < 3 && !PrevPendingWord.empty() && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (PrevPendingWord.empty() && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) {
        if (Capital_Proof(S(-2))) {
            Restore_Word_Case();
            Join_Previous();
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01")) {
        if (Tagged(-2, U"pr") && !Trimmed(S(-1)).empty()) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Plural > 0 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (PrevPlural == 0 && Tagged(-2, U"g1")) {
            Make_Plural_Form();
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (T(0) == U"for you"sv && S(0) == U"teille"sv) {
        T(0) = U"roads";
        PendingWord = U"to";
        WordClass = 2;
    }
    if (WordClass < 3 && Lower_Is(S(2), U"von"sv)) {
        T(0) += U" von";
        SourceIndex += 2;
    }
    // A participle later in a sentence opened by "is"/"are": the perfect.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        if (Lower_Is(TargetWords[1], U"is"sv)) TargetWords[1] = U"has";
        if (Lower_Is(TargetWords[1], U"are"sv)) TargetWords[1] = U"have";
    }
    if (CodesEnd(U"05") && T(0) == U"westerner"sv) {
        T(0) = U"western";
        WordClass = 5;
    }
    if (TargetIndex == 1 && Starts_With(T(0), U"is being ")) {
        Replace_Leading(T(0), U"is being", U"Let's");
        Tense = 0;
    }
    if (TargetIndex == 1 && WordClass == 3 && Tense == 2 && PendingWord == U"is"sv) {
        Make_Past_Form();
        T(0) = U"Let's " + T(0);
        PendingWord.clear();
        WordClass = 8;
        ClassCodes = U"88";
        return true;
    }
    if (Val(S(2)) > 0 && Framed_Occurs_Kept(T(0), DateWords)) {
        T(0) += U" " + S(2);
        SourceIndex += 2;
    }
    if (T(0) == U"slightly"sv && S(4) == U"jälkeen"sv) {
        T(0) = U"a little after";
        WordClass = 5;
        S(4).clear();
        return Complete(U"05");
    }
    return false;
}

}  // namespace quorva
