// Stage 3: tags around "'s" and object pronouns, "mitä ... -mmin", the word
// put in front of a progressive, the simple past, titles and names joined,
// the senses of "kantaa" and "toimia", adjectives with a genitive mark,
// "to be" phrases and hyphenated compounds joined, "million", "over".
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMeYouUsThemEtc = U" me you us them him ";
constexpr Short_List kOverUnderAlmost = U" over under almost ";

}  // namespace

bool Stage3_Titles_Word_Senses_And_Phrase_Merges(Stage3_Locals& L) {
    if (WordClass == 3 && CodesEnd(U"01") && Contains(T(-2), U"'s")) Set_Tag_At(TargetIndex - 2, U"  ");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"88") &&
        In_Short_List(T(-2), kMeYouUsThemEtc))
        Set_Code_At(TargetIndex - 2, U"01");
    // "mitä nopeammin": "the faster", except in a question.
    if (TargetIndex > 2 && Ends_With(SourceWord, U"mmin") && SourceWords[SourceCount] != U"?"sv) {
        if (Lower_Is(S(-2), U"mitä"sv)) T(-2) = U"the";
        if (Lower_Is(S(-2), U"sitä"sv)) T(-2) = U"the";
    }
    // A noun after a progressive goes in front of it.
    if (WordClass < 3 && TargetIndex > 3 && PrevWordClass == 3 && Gen(0) == 0 && PendingWord.empty() &&
        !S(1).empty() && Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing") && !Trimmed(T(-3)).empty()) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        return true;
    }
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pt");
        return true;
    }
    // A capitalised word left as it is written, and a title before a name.
    if (TargetIndex > 0 && Capital_Proof(SourceWord) && Same_Lower(T(0), SourceWord)) {
        if (Capital_Proof(S(2))) Join_Title_And_Name();
        if (OriginalWordClass == 4) {
            WordClass = 1;
            Gen(0) = 1;
        }
    }
    if (WordClass < 3 && Capital_Proof(S(2)) && In_Kept_List(T(0), TitleWords)) {
        L.WorkPos = SourceIndex;
        Join_Title_And_Name();
        if (OriginalWordClass == 4) {
            WordClass = 1;
            Gen(0) = 1;
        }
        if (PendingWord.empty() && SourceIndex > L.WorkPos) {
            Append_Code(U"01");
            if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
    }
    // After a genitive: "kansan kantaa" is the people's view, "toimia" action.
    if (WordClass == 3 && CodesEnd(U"01") && T(0) == U"carry"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        SourceWord == U"kantaa"sv) {
        T(0) = U"view";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 3 && CodesEnd(U"01") && T(0) == U"function"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        SourceWord == U"toimia"sv) {
        T(0) = U"action";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"95") && T(-2) == U"is not"sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"g1")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && PendingWord.empty() && DeferredVerb.empty() &&
        Ends_With(T(-2), U"cannot"))
        return Complete(U"03");
    // "osoittaa mieltä": "demonstrate".
    if (T(0) == U"indicate"sv && S(4) == U"mieltä"sv) {
        T(0) = U"demonstrate";
        S(4).clear();
    }
    // "over", "under", "almost" and the word after them in a case phrase.
    if (TargetIndex > 4 && In_Short_List(T(-2), kOverUnderAlmost) &&
        In_Kept_List(PendingWord, CasePrepositions)) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    // The current slot, looked up once for the rules from here on (the join
    // above goes on with the joined slot): every rule below that moves TargetIndex
    // returns, and the slot is read anew after the "to be", "have" and "as" rules.
    Text& english = T(0);
    if (TargetIndex > 2 && Starts_With(english, U"to be ") && Starts_With(T(-2), U"to be ")) {
        Apply_To_Be_Rules();
        Merge_Back(2, T(-2) + U" " + T(0));
        Keep_Codes_To_Current_Slot();
        return true;
    }
    // A hyphenated compound pair: "auto- ja venekauppa".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // (The first blank is looked for only in a phrase word after " -"; no
    // later block reads WorkPos before it sets it itself.)
    L.WorkPos = WordClass == 9 && CodesEnd(U"01") && T(-1) == U" -"sv ? First_Blank(english) : 0;
    if (WordClass == 9 && CodesEnd(U"01") && T(-1) == U" -"sv && L.WorkPos > 0 &&
        Occurs(U" " + Left(english, L.WorkPos), CasePrepositions)) {
        if (Fired(Apply_Have_And_As_Rules)) return true;
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        return true;
    }
    if (PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && english == U"million"sv) {
        T(-2) += U" million";
        TargetIndex -= 2;
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"05") && T(-1) == U", "sv) Set_Code_At(TargetIndex - 2, U"88");
    // A passive participle with a genitive mark reads as an adjective.
    if (WordClass == 3 && Tense == 3 && Gen(0) > 0) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (english == U"over"sv && Val(Left(S(2), 1)) > 0) return Complete(U"05");
    return false;
}

}  // namespace quorva
