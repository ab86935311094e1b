// Verb forms and their agreement with the subject ("were", the -massa
// progressive, "is"/"are" by the number of the word before, that number
// worked out from its source form), street and road names, a trailing "'s",
// "her" and "its", numbers ("05" and the tag "Nu"), "on" for a pending "in",
// "to" after "to be ", a deferred verb placed, and fixed senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "Mannerheimintie" + "on the street": "on Mannerheimintie street".
constexpr std::pair<TextView, TextView> kStreetPhrases[] = {
    {U"on the street", U" street"},
    {U"on the road", U" road"},
};

}  // namespace

bool Stage12_Verb_Agreement_Streets_And_Numbers() {
    if (PrevPlural > 0 && WordClass == 3 && Tense == 2 && CodesEnd(U"01") && PendingWord == U"was"sv) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        T(0) = U"were " + T(0);
        return true;
    }
    if (PrevPlural > 0 && WordClass == 3 && Tense > 0 && CodesEnd(U"01") && Starts_With(T(0), U"be "sv)) {
        Make_Past_Form();
        Append_Code(U"03");
        T(0) = Replace_Word(T(0), U"be ", U"were ");
        return true;
    }
    if (WordClass == 7) {
        Gen(0) = 1;
        Plural = 1;
        WordClass = 1;
    }
    if (T(0) == U"uberi"sv) {
        T(0) = U"Uber";
        WordClass = 2;
    }
    if (T(0) == U"no"sv) WordClass = 78;
    // A held-back verb goes after the noun before the current word.
    if (TargetIndex > 2 && PrevWordClass < 3 && !DeferredVerb.empty()) {
        T(-2) += U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
        Set_Code(-2, U"88");
    }
    if (PendingWord.empty() && WordClass == 3 && !CodesEnd(U"95") &&
        Ending_In(SourceToken, 5, U" massa mässä ")) {
        IngForm = 1;
        Make_Ing_Form();
        if (CodesEnd(U"01") && Occurs(U" and ", T(-2))) PrevPlural = 1;
        T(0) = (PrevPlural == 0 ? U"is " : U"are ") + T(0);
        return Complete(U"88");
    }
    if (TargetIndex > 2 && Capital_Proof(T(-2))) {
        for (const auto& [phrase, ending] : kStreetPhrases) {
            if (T(0) == phrase) {
                Merge_Back(2, U"on " + T(-2) + Text(ending));
                Set_Tag(0, U"pr");
                return true;
            }
        }
    }
    // "is"/"are" agree with the number of the word before.
    if (PrevWordClass < 3) {
        if (PrevPlural > 0 && Starts_With(T(0), U"is "sv)) T(0) = Replace_Word(T(0), U"is ", U"are ");
        if (PrevPlural == 0 && Starts_With(T(0), U"are "sv)) T(0) = Replace_Word(T(0), U"are ", U"is ");
        if (PrevPlural > 0 && PendingWord == U"is"sv) PendingWord = U"are";
        if (PrevPlural == 0 && PendingWord == U"are"sv) PendingWord = U"is";
    }
    if (!PendingWord.empty() && TargetIndex > 2 && WordClass < 3 && SourceIndex > 2 && S(-2) == U"Lännen"sv &&
        Capital_Proof(S(0))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + PendingWord + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // A partitive singular or a name before the current word is singular.
    if (SourceIndex > 2 && CodesEnd(U"01")) {
        if (S(-2) == PrevHeadword + U"a") PrevPlural = 0;
        if (S(-2) == PrevHeadword + U"ä") PrevPlural = 0;
        if (Capital_Proof(S(-2))) PrevPlural = 0;
    }
    if (Ends_With(T(0), U"'s"sv)) {
        Remove_All(T(0), U"'s");
        Gen(0) = 1;
        WordClass = 2;
    }
    // A number tag that slipped one character ("Nuu") is put back on its
    // slot; the repair works on the raw string, across the grid.
    const long slipped = InStr(SlotTags, U"Nuu");
    if (slipped > 0) Mid_Set(SlotTags, slipped, U" Nu");
    if (S(0) == U"takaa"sv && Ends_With(S(2), U"lle"sv)) {
        T(0) = U"guarantees";
        WordClass = 3;
        Plural = 1;
        return Complete(U"03");
    }
    if (S(0) == U"ylensi"sv) {
        T(0) = U"promote";
        WordClass = 3;
        Tense = 1;
    }
    if (CodesEnd(U"05")) {
        for (TextView ending : {TextView(U"a"), TextView(U"ä")})
            if (WordClass == 1 && !Has_Blank(T(-2)) && S(0) == Headword + Text(ending))
                T(-2) = U"the " + T(-2);
    }
    if (CodesEnd(U"9801") && PendingWord == T(-4)) PendingWord.clear();
    if (T(0) == U"his"sv && PossessivePronoun == U"her"sv) {
        T(0) = U"her";
        return Complete(U"98");
    }
    if (T(0) == U"its"sv) {
        PossessivePronoun = U"its";
        return Complete(U"98");
    }
    if (T(0) == U"get"sv && Starts_With(S(4), U"jäsen"sv)) T(0) = U"apply";
    if (!PendingWord.empty() && WordClass == 3 && Tense > 1 && InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (Gen(0) > 0 && In_Title_Words(S(2))) {
        WordClass = 2;
        Gen(0) = 1;
        Upper_Char(S(2), 1);
    }
    if (T(0) == U"would there come"sv) {
        T(0) = U"would";
        DeferredVerb = U"come";
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Ends_In_Digit(T(0))) {
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    // "kadulla on": "on the street", not "in".
    for (TextView next : {TextView(U"on"), TextView(U"oli")})
        if (WordClass < 3 && PendingWord == U"in"sv && Ending_In(S(0), 3, U" lla llä ") && S(2) == next)
            PendingWord = U"on";
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && Starts_With(T(-2), U"to be "sv)) {
        Restore_Word_Case();
        T(0) = U"to " + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    return false;
}

}  // namespace quorva
