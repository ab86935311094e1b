// Stage 3, second stretch: genitive merges, infinitives with "to", the sense
// of the verbs of seeming, progressive -massa forms, dates with "päivänä" and
// the code of the first word of a sentence.
#include "dictionary/lookup.h"
#include "fien/stage03/fien_stage3.h"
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
constexpr Short_List kConcernConcernedWorryWorriedEtc = U" concern concerned worry worried talk speak ";
constexpr Short_List kRightPossibilityOpportunity = U" right possibility opportunity ";
constexpr Short_List kMassaEndings = U" massa mässä ";
constexpr Short_List kTtaEndings = U" tta ttä ";

}  // namespace

bool Stage3_Genitive_Merges_Infinitives_And_First_Word(Stage3_Locals& L) {
    // The current slot, looked up once: every rule of the block that moves
    // TargetIndex returns.
    Text& english = T(0);
    // The first auxiliary of the sentence is neutral before a postposition;
    // its position stays for the "could not have" rule at the end. The trail
    // is searched only for those two rules: no rule between them writes
    // "could not" into the slot before the word or moves TargetIndex and goes
    // on, so the last one can fire only where that slot says so already (no
    // later block reads WorkPos before it sets it itself).
    L.WorkPos = WordClass == 81 || T(-2) == U"could not"sv ? First_Code(U"95") : 0;
    if (WordClass == 81 && L.WorkPos > 0) Set_Code_At(L.WorkPos, U"88");
    // A number word and the plural genitive after it.
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // A singular noun after a verb is marked off by a comma. Only a plain
    // blank becomes the comma: a mark that ends the sentence stays, and a
    // noun that opens the next clause ("Koira syö; kissa nukkuu") is its
    // subject, with no comma after it.
    if (WordClass < 3 && Gen(0) == 0 && Plural == 0 && PendingWord.empty() && CodesEnd(U"03") &&
        !Ends_With(SourceWord, U"n")) {
        Append_Code(U"01");
        if (S(1) == U" "sv && T(-1) == U" "sv) S(1) = U", ";
        return true;
    }
    if (WordClass == 81 && CodesEnd(U"0101") && Tag_Is(TargetIndex - 4, U"pr"))
        Set_Code_At(TargetIndex - 4, U"88");
    if (WordClass == 81 && CodesEnd(U"09") && Ending_In(S(-2), 3, kNsaEndings))
        Set_Code_At(TargetIndex - 2, U"01");
    if (WordClass == 8 && CodesEnd(U"03") && Starts_With(english, U"when ") && Ends_With(english, U"ing"))
        return Complete(U"88");
    // "worry from": "worry about".
    if (TargetIndex > 2 && PendingWord == U"from"sv && !Ending_In(SourceWord, 3, kLtaEndings) &&
        In_Short_List(T(-2), kConcernConcernedWorryWorriedEtc))
        PendingWord = U"about";
    if (CodesEnd(U"03") && PendingWord == U"from"sv && Ending_In(SourceWord, 3, kLtaEndings))
        Choose_Seem_Look();
    // A preposition phrase on a capitalised noun: "in the Helsinki house".
    if (WordClass < 3 && !PendingWord.empty() && TargetIndex > 3 && CodesEnd(U"01") && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + english);
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (CodesEnd(U"0329") && T(-2) == U"him"sv) T(-2) = U"he";
    if (WordClass == 3 && CodesEnd(U"0398")) Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(T(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
    // A genitive noun, an adjective and the preposition waiting for them.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1")) {
        Merge_Back(2, PendingWord + U" " + T(-2) + U"'s " + english);
        Set_Code_At(TargetIndex, U"05");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // "the right to go", "the possibility to choose".
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && PendingWord.empty() && First_Code(U"78") == 0) {
        if (T(-1) == U" "sv && In_Short_List(T(-2), kRightPossibilityOpportunity)) {
            english = U"to " + english;
            return Complete(U"03");
        }
        if (T(-1) == U" "sv && Ends_With(T(-2), U"bility")) {
            english = U"to " + english;
            return Complete(U"03");
        }
    }
    if (WordClass == 8 && CodesEnd(U"0301") && Tag_Is(TargetIndex - 2, U"g1") &&
        Starts_With(english, U"to be "))
        return Complete(U"88");
    if (CodesEnd(U"05") && english == U"from the beginning"sv && SourceWord == U"alusta"sv) {
        english = U"vessel";
        WordClass = 1;
        Plural = 1;
    }
    // "-massa": the progressive -ing form.
    if (WordClass == 3 && IngForm > 0 && PendingWord.empty() && Gen(0) == 0 &&
        Ending_In(SourceWord, 5, kMassaEndings)) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (CodesEnd(U"01") && english == U"threatens"sv && Tag_Is(TargetIndex - 2, U"g1")) {
        english = U"threat";
        WordClass = 1;
        Plural = 0;
    }
    // A passive infinitive: "to be" and the participle go before the "to" phrase.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && PendingWord == U"to be"sv && S(1) != U" "sv &&
        !Ends_With(SourceWord, U"n") && Starts_With(T(-2), U"to ")) {
        Make_Past_Form();
        Merge_Back(2, U"to be " + english + U" " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // "toukokuun 5 päivänä": "on 5 may".
    if (S(4) == U"päivänä"sv && Val(S(2)) > 0 && InList(english, Lower_Date_Words())) {
        Restore_Word_Case();
        english = U"on " + S(2) + U" " + english;
        Append_Code(U"88");
        Consume(4);
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1") && Contains(T(-2), U"'s"))
        Set_Code_At(TargetIndex - 2, U"05");
    // A genitive noun and the adjective after it: "the king's own".
    if (WordClass == 5 && Gen(0) > 0 && Plural == 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1")) {
        T(-2) += U"'s " + english;
        WordClass = 1;
        TargetIndex -= 2;
        return true;
    }
    if (TargetIndex > 3 && CodesEnd(U"01") && english == U"station"sv && PendingWord == U"from"sv &&
        Tag_Is(TargetIndex - 2, U"g1") && Capital_Proof(S(-2)))
        english = U"situation";
    // A capitalised genitive chain in one slot.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + english);
        return true;
    }
    // A plural object in the partitive after a verb takes "the".
    if (WordClass < 3 && Plural > 0 && Gen(0) == 0 && CodesEnd(U"03") &&
        Ending_In(SourceWord, 3, kTtaEndings)) {
        english = U"the " + english;
        return Complete(U"01");
    }
    if (WordClass < 3 && Plural > 0 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") &&
        !Ends_With(Headword, U"s") && Ending_In(SourceWord, 2, kTaEndings)) {
        Restore_Word_Case();
        english = U"the " + english;
        return Complete(U"01");
    }
    if (WordClass == 8 && SourceWord == U"kertovat"sv) return Complete(U"03");
    // The first word of a sentence.
    if (TargetIndex == 1 && Val(english) > 0) {
        ClassCodes = U"05";
        return true;
    }
    if (TargetIndex == 1 && Starts_With(english, U"to be ") && Ends_With(SourceWord, U"n")) {
        english = Replace_Word(english, U"to be ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (TargetIndex == 1 && WordClass < 3 && Gen(0) > 0) {
        Restore_Word_Case();
        Set_Tag_At(TargetIndex, U"g1");
        ClassCodes = U"01";
        return true;
    }
    // "pöydän päällä": "on the table".
    if (WordClass < 3 && Gen(0) > 0 && !CodesEnd(U"01") && S(2) == U"päällä"sv) {
        Restore_Word_Case();
        english = U"on the " + english;
        Append_Code(U"88");
        Consume(2);
        return true;
    }
    // "kimppuun" after "attack" has been said.
    if (WordClass == 3 && english == U"attack"sv && S(4) == U"kimppuun"sv) S(4).clear();
    if (english == U"from attacking"sv && S(4) == U"kimppuun"sv) S(4).clear();
    if (Starts_With(english, U"in order to ")) return Complete(U"88");
    // "ei olisi voinut tehdä": "could not have done"; the sentence's first
    // auxiliary is emptied.
    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"could not"sv && Lower_Is(S(0), Headword)) {
        T(-2) = U"could not have";
        Tense = 2;
        if (L.WorkPos > 0) {
            Set_Code_At(L.WorkPos, U"88");
            TargetWords[L.WorkPos].clear();
        }
        Make_Past_Form();
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
