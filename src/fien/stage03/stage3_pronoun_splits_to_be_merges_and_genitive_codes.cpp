// Stage 3: "i am" and the like split into a pronoun and an auxiliary, phrases
// that act as postpositions, "to" before a verb after a verb, small class
// fixes, "to be" phrases joined, codes around genitive chains and names,
// "different" joined with the next word, and the first phrase tagged "pr".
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
constexpr Short_List kCouldWouldShould = U" could would should ";

// A lower-case genitive before a capitalised noun is neutral.
void Neutralise_Genitive_Before_Name() {
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(T(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
}

// The word may be one of "i am", "you are", "we are", "they are": four to
// eight letters and one of their first letters.
bool May_Be_Pronoun_And_Verb(TextView word) {
    if (word.size() < 4 || word.size() > 8) return false;
    const Char first = word.front();
    return first == U'i' || first == U'y' || first == U'w' || first == U't';
}

// "different" and the word after it become the current word; no code yet.
void Join_Different() {
    if (T(-2) != U"different"sv) return;
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Drop_Code_Chars(2);
}

}  // namespace

bool Stage3_Pronoun_Splits_To_Be_Merges_And_Genitive_Codes(Stage3_Locals& L) {
    // After a comma the negative verb of an earlier clause is neutral. (The
    // positions below are searched only where their rule can use them: no
    // rule here or in a later block reads WorkPos before it sets it anew.)
    if (S(-1) == U", "sv) {
        L.WorkPos = First_Code(U"78");
        if (L.WorkPos > 2) Set_Code_At(L.WorkPos, U"88");
    }
    // "i am": the pronoun keeps this slot, the auxiliary goes on as the current word.
    // Every phrase of the list holds a blank, so a word without one is none of them;
    // each has four to eight letters and begins with i, y, w or t.
    if (May_Be_Pronoun_And_Verb(T(0))) {
        L.WorkPos = First_Blank(T(0));
        if (L.WorkPos > 0 && InList(T(0), U"*i am*you are*we are*they are*", U'*')) {
            L.WorkText = Right(T(0), Len(T(0)) - L.WorkPos);
            T(0) = Left(T(0), L.WorkPos - 1);
            Append_Code(U"29");
            Split_Off(L.WorkText);
            WordClass = 95;
        }
    }
    // The current slot, looked up once for the rules from here to the first
    // join of "different": every rule between that moves TargetIndex returns, and
    // the slot is read anew after the "to be" rules.
    Text& english = T(0);
    if (english == U"to the fight against"sv) WordClass = 81;
    if (english == U"in connection with"sv) WordClass = 81;
    // A verb after a verb is its infinitive with "to"; a finite form that the
    // dictionary lists whole (lähti, jäi: left, stayed) is none.
    if (CodesEnd(U"03") && WordClass == 3 && Tense == 0 && IngForm == 0 && PendingWord.empty() &&
        !Listed_Finite_Form()) {
        english = U"to " + english;
        return Complete(U"03");
    }
    // "Suomen lippu": "the Finnish flag" is said in one slot.
    if (WordClass < 3 && S(2) == U"lippu"sv && Capital_Proof(S(0))) {
        english += U" flag";
        Consume(2);
    }
    if (english == U"support"sv && SourceWord == U"tue"sv) WordClass = 3;
    if (WordClass == 81 && english == U"was supposed"sv) WordClass = 8;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && english == U"hundred"sv) WordClass = 5;
    if (english == U"boy"sv) PossessivePronoun = U"his";
    if (In_Short_List(english, kCouldWouldShould)) WordClass = 95;
    if (english == U"to which"sv && SourceWord == U"johon"sv) return Complete(U"88");
    if (CodesEnd(U"88") && english == U"past"sv) {
        english = U"is past";
        return Complete(U"88");
    }
    // A "to be" phrase: complete on its own, joined with a "to be" phrase
    // before it, or put in front of a marked genitive.
    if (TargetIndex > 2 && Starts_With(english, U"to be ")) {
        if (!Tag_Is(TargetIndex - 2, U"g1") && !Starts_With(T(-2), U"to be ")) return Complete(U"01");
        if (Starts_With(T(-2), U"to be ")) {
            Apply_To_Be_Rules();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Keep_Codes_To_Current_Slot();
            return true;
        }
        if (Tag_Is(TargetIndex - 2, U"g1")) {
            Apply_To_Be_Rules();
            Merge_Back(2, U"to be " + T(-2) + T(-1) + T(0));
            Set_Tag_At(TargetIndex, U"  ");
            Set_Code_At(TargetIndex, U"88");
            Keep_Codes_To_Current_Slot();
            return true;
        }
    }
    if (WordClass != 5 && In_Kept_List(english, NumberWords)) WordClass = 5;
    if (TargetIndex > 2 && Trimmed(T(-1)) == U")"sv) Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass == 1 && Joins(SourceWord, Headword, U"t")) Plural = 1;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Ending_In(S(-2), 3, kNsaEndings))
        Set_Tag_At(TargetIndex - 2, U"g1");
    // "todennäköisesti tulevat": "will probably come".
    if (WordClass == 3 && Plural > 0 && CodesEnd(U"05") && T(-1) == U" "sv && Ends_With(S(-2), U"sti") &&
        Ends_With(T(-2), U"bly")) {
        Merge_Back(2, U"will " + T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // Every rule up to the next comment needs a trail that ends in "01"; they
    // only neutralise codes ("88") or complete the word, so a trail that does
    // not skips them all.
    if (CodesEnd(U"01")) {
        if (WordClass == 9 && CodesEnd(U"01") && Contains(T(-2), U"'s")) Set_Code_At(TargetIndex - 2, U"88");
        if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
            Capital_Proof(SourceWord) && Lower_Proof(T(-2)))
            Set_Code_At(TargetIndex - 2, U"88");
        if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr") &&
            Capital_Proof(SourceWord) && Lower_Proof(T(-2)))
            Set_Code_At(TargetIndex - 2, U"88");
        Neutralise_Genitive_Before_Name();
        if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"to"sv && Starts_With(T(-2), U"to be "))
            Set_Code_At(TargetIndex - 2, U"88");
        Neutralise_Genitive_Before_Name();
        if (CodesEnd(U"01") && english == U"past"sv && !Tag_Is(TargetIndex - 2, U"g1")) {
            english = U"is past";
            return Complete(U"88");
        }
    }
    // After a comma the first auxiliary of the sentence is neutral.
    if (S(-1) == U", "sv) {
        L.WorkPos = SourceIndex > 1 ? First_Code(U"95") : 0;
        if (L.WorkPos > 0) Set_Code_At(L.WorkPos, U"88");
    }
    if (WordClass == 5 && CodesEnd(U"05")) Join_Different();
    // A phrase led by a case preposition after a verb.
    if (WordClass == 9 && PendingWord.empty() && CodesEnd(U"03") && Tag_Is(TargetIndex - 2, U"  ")) {
        L.WorkPos = First_Blank(T(0));
        if (L.WorkPos > 0 && Occurs(U" " + Left(T(0), L.WorkPos), CasePrepositions)) {
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pr");
            return true;
        }
    }
    // After a first phrase tagged "pr": the word goes in front of it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"01") && Tag_Is(1, U"pr")) {
        Restore_Word_Case();
        TargetWords[1] = T(0) + U" " + TargetWords[1];
        TargetIndex = 1;
        ClassCodes = U"88";
        return true;
    }
    if (WordClass == 3 && Tense > 1 && Codes_Is(U"8895") && Tag_Is(1, U"pr")) Set_Code_At(1, U"01");
    if (WordClass < 3 && CodesEnd(U"05")) Join_Different();
    // A verb after a function word is an infinitive; after "and" or "or" it
    // is the next verb of the clause ("tuli ja lähti": came and left), and a
    // second infinitive there takes no "to" in English either.
    if (CodesEnd(U"88") && WordClass == 3 && PendingWord.empty() && First_Code(U"78") == 0 && Tense == 0 &&
        !InList(T(-2), U" and or ") && !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // Two "as" phrases in a row.
    if (TargetIndex > 2 && Starts_With(T(0), U"as ") && Starts_With(T(-2), U"as ")) Apply_To_Be_Rules();
    return false;
}

}  // namespace quorva
