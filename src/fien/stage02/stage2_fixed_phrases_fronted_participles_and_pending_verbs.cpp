// Stage 2: fixed phrases that become prepositions, "be" and "have" forms,
// number and genitive marks, fronted participle phrases turned round, the
// verb group after a preposition phrase and a participle, and the waiting
// phrases and deferred verbs of coordinated clauses.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kHeSheIt = U" he she it ";
constexpr Short_List kToisenNiiden = U" toisen niiden ";
constexpr Short_List kVaEndings = U" va vä ";
constexpr Short_List kDoDoes = U" do does ";

// A phrase of "the beginning" is a preposition; a number word before it
// becomes its noun.
void Beginning_Phrase() {
    WordClass = 81;
    if (CodeAt(TargetIndex - 2) == U"05"sv) {
        Set_Code_At(TargetIndex - 2, U"01");
        Set_Tag_At(TargetIndex - 2, U"g1");
    }
}

// A fronted phrase, a participle and the noun: the noun, the participle and
// the phrase in the phrase's slot, which is neutral and untagged.
void Turn_Fronted_Participle() {
    Restore_Word_Case();
    Merge_Back(4, T(0) + U" " + T(-2) + U" " + T(-4));
    Drop_Code_Chars(4);
    Append_Code(U"88");
    Set_Tag_At(TargetIndex, U"    ");
}

}  // namespace

bool Stage2_Fixed_Phrases_Fronted_Participles_And_Pending_Verbs() {
    // The current slot, looked up once for the rules up to the verb group
    // rules: every rule before them that moves TargetIndex returns, and the
    // verb group rules may move it without completing the word.
    Text& english = T(0);
    if (english == U"in the middle"sv) {
        english = U"in the middle of";
        WordClass = 81;
    }
    // "saako": "can" now, "get" later.
    if (english == U"can"sv && Headword == U"saako"sv) {
        Append_Code(U"88");
        PendingPhrase = U"get";
        return true;
    }
    if (TargetIndex > 2 && english == U"by the beginning of"sv) Beginning_Phrase();
    if (english == U"leave"sv && S(4) == U"perään"sv) {
        english = U"go after";
        S(4).clear();
    }
    if (TargetIndex > 2 && PendingWord == U"as"sv && Starts_With(T(-2), U"as ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + english);
        return true;
    }
    if (TargetIndex > 2 && english == U"from the beginning"sv) {
        english = U"from the beginning of";
        Beginning_Phrase();
    }
    // A base-form verb after "... be": a participle after an auxiliary.
    if (TargetIndex > 2 && WordClass == 3 && SourceWord == Headword && Ends_With(T(-2), U" be")) {
        Tense = 2;
        Set_Code_At(TargetIndex - 2, U"95");
    }
    if (english == U"night between"sv) WordClass = 81;
    if (english == U"made by"sv) {
        english = U"carry out";
        WordClass = 3;
        Tense = 2;
    }
    // A word copied through as written is taken as singular.
    if (WordClass < 3 && Same_Lower(english, SourceWord)) Plural = 0;
    if (CodesEnd(U"01") && Ends_In_Digit(SourceWord) && Lower_Is(T(-2), U"year"sv)) {
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (CodesEnd(U"03") && Starts_With(english, U"to have ")) {
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (CodesEnd(U"01") && english == U"to time"sv && Tag_Is(TargetIndex - 2, U"g1")) {
        english = U"at the time of";
        WordClass = 81;
    }
    // A verb after "he", "she", "it" or an untagged noun takes the -s form.
    if (WordClass == 3 && CodesEnd(U"2988") && SourceWord == Headword && In_Short_List_Lower(T(-4), kHeSheIt))
        Plural = 1;
    if (WordClass == 3 && CodesEnd(U"0188") && Tag_Is(TargetIndex - 4, U"  ") && SourceWord == Headword)
        Plural = 1;
    if (english == U"is not"sv) {
        WordClass = 95;
        return Complete(U"95");
    }
    // Genitives: the target word and "in" make the source word, or the
    // dictionary's rare class.
    if (WordClass < 3 && Len(SourceWord) == Len(english) + 2 && Lower_Joins(SourceWord, english, U"in"))
        Gen(0) = 1;
    if (OriginalWordClass == 4) {
        WordClass = 1;
        Gen(0) = 1;
        if (In_Short_List(SourceWord, kToisenNiiden) || In_Kept_List(english, NumberWords)) WordClass = 5;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tag_Is(TargetIndex - 4, U"pr") &&
        Starts_With(T(-2), U"to have ")) {
        Replace_In_Place(T(-2), U"to have ", U"which ");
        Set_Code_At(TargetIndex - 2, U"03");
        Set_Tag_At(TargetIndex - 2, U"pp");
        Gen(0) = 0;
    }
    // After a preposition phrase and a participle.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103") && S(1) == U" "sv &&
        TagAt(TargetIndex - 4, 4) == U"prpp"sv) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (CodesEnd(U"010301") && TagAt(TargetIndex - 6, 6) == U"prpp  "sv && WordClass > 2 &&
        PendingWord.empty() && Gen(0) == 0 && Verb_Group_Fired())
        return true;
    // A fronted participle phrase: "the man sitting on the bench".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        Ending_In(PrevHeadword, 2, kVaEndings) && Ends_With(T(-2), U"ing")) {
        Turn_Fronted_Participle();
        return true;
    }
    // The same at the head of a clause; the clause ends with a comma.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") &&
        TagAt(TargetIndex - 4, 4) == U"prva"sv) {
        Turn_Fronted_Participle();
        S(1) = U", ";
        return true;
    }
    // A sentence that opens with a case preposition phrase.
    // (The phrase's first blank is looked for only at the head of the sentence.)
    if (const long blank = TargetIndex == 1 && WordClass == 9 ? First_Blank(T(0)) : 0;
        blank > 0 && S(2) != U"on"sv && In_Kept_List(LCase(Left(T(0), blank - 1)), CasePrepositions)) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // Coordination while a phrase waits.
    if (!PendingPhrase.empty() && CodesEnd(U"01") && In_Short_List(SourceWord, kJaTai)) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (!PendingPhrase.empty() && CodesEnd(U"01") && !In_Short_List(S(2), kJaTai) &&
        !In_Short_List(SourceWord, kJaTai)) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        if (PendingWord == U"from"sv) PendingWord.clear();
    }
    if (S(1) == U" "sv && Starts_With(PendingPhrase, U"be ") && In_Short_List(T(0), kDoDoes)) {
        T(0) = U"will";
        return Complete(U"88");
    }
    if (!DeferredVerb.empty() && In_Short_List(T(0), kDoDoes)) return Complete(U"88");
    if (!DeferredVerb.empty() && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"  ")) {
        T(-2) += U" " + DeferredVerb;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    if (PendingPhrase == U"impact on"sv && In_Short_List(T(0), kDoDoesDid)) PendingPhrase = U"seem like";
    if (Starts_With(T(0), U"to be ") && Ends_With(SourceWord, U"n")) WordClass = 8;
    if (TargetIndex > 2 && S(0) == U"luo"sv && T(0) == U"place"sv && Ends_With(S(-2), U"minen")) {
        T(0) = U"create";
        WordClass = 3;
        Plural = 1;
    }
    // A noun that ends the clause after a verb.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"03") && S(1) != U" "sv) {
        if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && T(0) == U"company"sv && T(-1) != U" "sv && SourceWord == U"seuraa"sv) {
        T(0) = U"follow";
        WordClass = 3;
        Plural = 1;
    }
    if (WordClass == 8 && Ends_With(SourceWord, U"miseksi")) return Complete(U"88");
    return false;
}

}  // namespace quorva
