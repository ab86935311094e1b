// Proper names and possessive pronouns (a genitive is a name, capitals and
// titles, "his"/"her" from given names), pending prepositions in front of a
// noun, verbs completed with their code, neutral slots before postpositions
// and commas, and fixed phrases ("more than", "up N percent", "carry away").
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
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

// The character one before the last ("" for a text shorter than two).
Text Next_To_Last(TextView s) {
    return Mid(s, Len(s) - 1, 1);
}

// The last word of the sentence: the token before a closing mark, or the
// last token when the sentence has none.
long Last_Source_Word_Pos() {
    const Text& last = SourceWords[SourceCount];
    return (!last.empty() && (Is_Letter(last[0]) || Is_Digit(last[0]))) ? SourceCount : SourceCount - 1;
}

}  // namespace

bool Stage12_Names_Pending_Prepositions_And_Verb_Codes() {
    if (Gen(0) > 0) {
        WordClass = 2;
        Gen(0) = 1;
    }
    if (WordClass < 3 && PossessivePronoun == U"their"sv && S(0) == Headword) PossessivePronoun = U"his";
    if (WordClass < 3 && S(1) == U" "sv && Capital_Proof(S(0))) {
        Upper_Char(T(0), 1);
        if (Capital_Proof(S(2))) Join_Title_And_Name();
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"010301")) {
        Set_Code(-2, U"88");
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
    }
    if (In_Long_List(T(0), MaleNames)) PossessivePronoun = U"his";
    if (In_Long_List(T(0), FemaleNames)) PossessivePronoun = U"her";
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"95")) return Complete(U"05");
    if (CodesEnd(U"05") && WordClass == 3 && Tense == 0 && PendingWord.empty() && Headword == SourceToken &&
        !Listed_Finite_Form() && T(-1) == U" "sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && CodesEnd(U"05") && T(-2) == U"very"sv && S(-2) == U"kovin"sv) T(-2) = U"hardest";
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        S(1) == U" "sv && InList(S(2), Postpositions))
        Set_Code(-2, U"88");
    // "other countries" + "more": "more than other countries".
    if (CodesEnd(U"01") && T(0) == U"more"sv && Starts_With(T(-2), U"other ")) {
        Merge_Back(2, U"more than " + T(-2));
        return true;
    }
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && WordClass < 3 && PendingWord == PrevPendingWord &&
        Next_To_Last(S(-2)) != Next_To_Last(S(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    // "as" before a day ("maanantaipäivänä") is "on".
    if (WordClass < 3 && CodesEnd(U"05") && PendingWord == U"as"sv && Ends_With(S(0), U"päivänä"sv)) {
        PendingWord = U"on";
        T(-2) = Replace_Word(T(-2), U"as ", U"on ");
    }
    if (TargetIndex > 2 && PrevWordClass < 3 && WordClass < 3 && !PendingWord.empty() &&
        !PrevPendingWord.empty() && SourceIndex > 2 && Capital_Proof(S(0)) && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        Set_Tag(0, U"pr");
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"01");
    }
    // A word left with its possessive suffix is a genitive.
    if (WordClass < 2 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Ending_In(T(-2), 3, U" nsa nsä ")) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && DeferredVerb.empty()) {
        Make_Past_Form();
        Set_Tag(0, U"pt");
        return Complete(U"03");
    }
    if (WordClass == 3 && CodesEnd(U"01") && Lower_Is(T(-2), U"right"sv)) T(-2) = U"court";
    if (WordClass == 3 && CodesEnd(U"01") && T(-1) == U", "sv) Set_Code(-2, U"88");
    if (CodesEnd(U"95") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        In_Short_List_Lower(T(-2), U" is are am was were ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && DeferredVerb.empty() && Ending_In(S(0), 3, U" vat vät ")) return Complete(U"03");
    // "in his" before "his X": the possessive already stands.
    if (WordClass < 3 && CodesEnd(U"98") && First_Blank(PendingWord) > 0)
        PendingWord = Replace_Word(PendingWord, U" " + T(-2), U"");
    if (S(0) == U"jättivät"sv) {
        PossessivePronoun = U"their";
        WordClass = 3;
    }
    if (TargetIndex > 2 && T(-2) == U"still"sv && Starts_With(T(0), U"to be ")) {
        Replace_All(T(0), U"to be ", U"to be even more ");
        T(-2).clear();
        Replace_All(T(0), U" more more ", U" more ");
    }
    // "5 per cent nousussa": "up 5 percent".
    if (TargetIndex > 2 && T(0) == U"per cent"sv && S(2) == U"nousussa"sv && !T(-2).empty() &&
        Is_Digit(T(-2)[0])) {
        Merge_Back(2, U"up " + T(-2) + U" percent");
        Consume(2);
        return true;
    }
    if (S(0) == U"kokoaa"sv) {
        T(0) = U"assemble";
        WordClass = 3;
        Plural = 1;
    }
    // "kantaa ... pois": the closing "pois" goes into the verb. The sentence's
    // own last source word is read, never a slot of an earlier sentence.
    const long last_word = Last_Source_Word_Pos();
    if (T(0) == U"carry"sv && last_word > SourceIndex && SourceWords[last_word] == U"pois"sv) {
        T(0) = U"carry away";
        SourceWords[last_word].clear();
    }
    return false;
}

}  // namespace quorva
