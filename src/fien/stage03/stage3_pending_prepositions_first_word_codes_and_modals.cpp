// Stage 3: a waiting preposition that already leads the previous phrase, a
// preposition put in front of a noun after a verb, verbs after modals, the
// code of a sentence's first word, "hundred"/"thousand" phrases, "must" for
// "pakko", "could" for "accompany", one-word sentences, "over the" and
// "under the" before a genitive, and a postposition after a parenthesis.
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kOverUnder = U" over under ";

}  // namespace

bool Stage3_Pending_Prepositions_First_Word_Codes_And_Modals(Stage3_Locals& L) {
    // The current slot, looked up once for the rules up to the "hundred"
    // rules: every rule before them that moves TargetIndex returns, and the
    // "have" and "as" rules may join the slot back without completing it.
    Text& english = T(0);
    // "from the house, from the garden": the word joins a phrase that already
    // begins with its preposition.
    if (TargetIndex > 2 && PrevWordClass != 3 && !CodesEnd(U"03") &&
        In_Kept_List(PendingWord, CasePrepositions)) {
        L.WorkPos = Len(PendingWord) + 1;
        if (!Starts_With(T(-2), U"to be ") && Left(T(-2), L.WorkPos) == PendingWord + U" ") {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + english);
            return true;
        }
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103") && S(1) == U"- "sv) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A noun after a verb takes its waiting preposition with "the"; a name
    // and a count take none ("lived in Boston", "moved to Helsinki", "to
    // three"), but not an abbreviation ("in the EU") nor a union or a
    // republic ("in the United States").
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"03")) {
        Restore_Word_Case();
        const bool capital_word = Len(S(0)) > 1 && Len(english) > 1 && Is_Upper(S(0)[0]) &&
                                  Is_Upper(english[0]) && Is_Lower(english[1]);
        const bool name = ((OriginalWordClass == 2 && Capital_Proof(english)) || capital_word) &&
                          !Is_In_Capitals(english) && !Starts_With(english, U"United ") &&
                          !Starts_With(english, U"Republic ");
        const bool bare = name || InList(english, NumberWords);
        english = PendingWord + (bare ? U" " : U" the ") + english;
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"03") && In_Short_List(T(-2), kCanCouldWouldShould))
        return Complete(U"03");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && CodesEnd(U"0305") &&
        Tag_Is(TargetIndex - 2, U"Nu") && !Ends_With(S(-2), U"n"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"010301") && TagAt(TargetIndex - 6, 6) == U"prppg1"sv) Set_Code_At(TargetIndex - 4, U"88");
    // The first word of a sentence, when singular, gets its code outright.
    L.WorkText.clear();
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) L.WorkText = U"01";
    if (TargetIndex == 1 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0) L.WorkText = U"05";
    if (TargetIndex == 1 && WordClass == 3 && PendingWord.empty() && Tense == 0) L.WorkText = U"03";
    if (Plural == 0 && !L.WorkText.empty()) {
        Restore_Word_Case();
        ClassCodes = L.WorkText;
        return true;
    }
    // A genitive after "X and": both in the first one's slot, coded as a noun.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"9888") && T(-2) == U"and"sv) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + english);
        Drop_Code_Chars(4);
        ClassCodes += U"01";
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty()) {
        if (Lower_Is(T(-2), U"anything"sv)) T(-2) = U"any";
        if (T(-2) == U"the anything"sv) T(-2) = U"any";
    }
    // After a name: "has separated" is "has resigned", "difference" "resignation".
    if (CodesEnd(U"01") && english == U"has separated"sv && Capital_Proof(T(-2))) english = U"has resigned";
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && In_Kept_List(english, NumberWords))
        Set_Tag_At(TargetIndex, U"Nu");
    if (Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01")) Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"01") && english == U"difference"sv && Capital_Proof(T(-2))) english = U"resignation";
    if (WordClass == 3 && InList(Right(SourceWord, 2), U"*oi*öi*", U'*')) Tense = 1;
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"01")) return Complete(U"05");
    // A first phrase tagged "pr", an adjective and a noun: adjective, noun,
    // phrase in the first slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0105") && S(1) != U" "sv &&
        TagAt(TargetIndex - 4, 4) == U"pr  "sv) {
        Restore_Word_Case();
        TargetWords[1] = TargetWords[3] + U" " + TargetWords[5] + U" " + TargetWords[1];
        TargetIndex = 1;
        ClassCodes = U"88";
        return true;
    }
    // "hundred", "million" and "thousand" after a number go to the "have" and
    // "as" rules; the word is done when those rules completed it.
    if (CodesEnd(U"05") && Occurs(Right(english, 8) + U" ", U" hundred million ") &&
        Tag_Is(TargetIndex, U"Nu") && Fired(Apply_Have_And_As_Rules))
        return true;
    if (CodesEnd(U"05") && Occurs(Right(T(0), 9) + U" ", U" thousand ") && Tag_Is(TargetIndex, U"Nu") &&
        Fired(Apply_Have_And_As_Rules))
        return true;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(S(0))) {
        Set_Code_At(TargetIndex - 2, U"88");
        Gen(-2) = 0;
    }
    // A phrase tagged "pr" and the word after it change places.
    if (WordClass > 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0101") &&
        TagAt(TargetIndex - 4, 4) == U"pr  "sv) {
        Restore_Word_Case();
        T(-4) = T(-2) + T(-3) + T(-4);
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (Holds(T(0), U" its ")) Replace_In_Place(T(0), U" its ", U" the ");
    if (TargetIndex == 1 && WordClass < 2 && Plural > 0) PossessivePronoun = U"their";
    // "on pakko": "must".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        if (S(-2) == U"pakko"sv && !Has_Blank(T(-2))) {
            T(-2) = U"must";
            return Complete(U"03");
        }
        if (T(-2) == U"necessity"sv) {
            T(-2) = U"must";
            return Complete(U"03");
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        for (TextView form : {U"accompany", U"accompanies", U"to accompany", U"is accompanying"}) {
            if (T(-2) == form) {
                T(-2) = U"could";
                return Complete(U"03");
            }
        }
        if (T(-2) == U"which"sv) Plural = 1;
        if (Ends_With(T(-2), U" can")) return Complete(U"03");
    }
    if (WordClass < 3 && Joins(SourceWord, Headword, U"ta")) Plural = 0;
    if (WordClass < 3 && Joins(SourceWord, Headword, U"tä")) Plural = 0;
    if (T(0) == U"almost"sv && Ends_In_Digit(S(2))) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    if (T(0) == U"thought as"sv) {
        T(0) = U"thought";
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // A possessive determiner, a waiting preposition and an adjective in one slot.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"98")) {
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"05");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // A one-word sentence ends with a full stop; a mark that ends it stays.
    if (SourceCount == 2) {
        if (Trimmed(SourceWords[2]).empty()) SourceWords[2] = U".";
        SourceCount = 3;
    }
    if (Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"  "))
        Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && In_Short_List(T(0), kOverUnder)) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && T(-1) == U" "sv && Starts_With(T(0), U"is "))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    if (WordClass == 81 && CodesEnd(U"01") && T(-1) == U") "sv) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    return false;
}

}  // namespace quorva
