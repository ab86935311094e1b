// Stage 2: "the noun of the genitive", names handed to the title joining,
// figures and numerals ("about a hundred"), " have" for " be" before a
// participle, agreement of a waiting "is", adjectives in -ava, degree words
// joined with the next word, and a few fixed senses.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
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
constexpr Short_List kHundredThousandMillionBillionEtc = U" hundred thousand million billion trillion ";
constexpr Short_List kAvaEndings = U" ava ävä ";

// Degree words that take the next word into their slot.
constexpr Short_List kDegreeWords = U" next almost over under nearly too different ";
// Modifiers before a case preposition phrase.
constexpr RuleList kModifiers =
    U" under below over almost different whole all last next still yet much many ";

}  // namespace

bool Stage2_Genitive_Phrases_Numerals_And_Word_Joins() {
    // A noun after a genitive: "the roof of the house".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        T(-2) = U"the " + T(0) + U" of " + T(-2);
        Set_Code_At(TargetIndex - 2, U"88");
        TargetIndex -= 2;
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (WordClass < 3 && !CodesEnd(U"01") && Headword == SourceWord && Capital_Proof(S(2)))
        Join_Title_And_Name();
    // A figure after a number word: one number phrase.
    if (CodesEnd(U"05") && Ends_In_Digit(SourceWord)) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }
    if (CodesEnd(U"0301") && T(0) == U"to have been"sv && Tag_Is(TargetIndex - 2, U"g1")) {
        Append_Code(U"88");
        T(-1) = U", ";
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && !Starts_With(T(0), U"be ") &&
        Ends_With(T(-2), U" be"))
        T(-2) = Replace_Word(T(-2), U" be", U" have");
    if (TargetIndex > 2 && OriginalWordClass == 4 && In_Short_List(T(0), kHundredThousandMillionBillionEtc)) {
        WordClass = 5;
        Gen(0) = 1;
        if (T(-2) == U"about"sv) Set_Code_At(TargetIndex - 2, U"05");
    }
    // An adjective after a genitive, with its waiting case preposition.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && T(-1) == U" "sv &&
        Tag_Is(TargetIndex - 2, U"g1") && In_Kept_List(PendingWord, CasePrepositions)) {
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag_At(TargetIndex - 2, U"pr");
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"01") && PendingWord == U"is"sv && PluralNounPos == TargetIndex - 2)
        PendingWord = U"are";
    if (WordClass < 3 && CodesEnd(U"05") && T(-1) != U" "sv) Set_Code_At(TargetIndex - 2, U"88");
    if (TargetIndex > 2 && Starts_With(T(0), U"at ") && Starts_With(T(-2), U"with "))
        T(-2) = Replace_Word(T(-2), U"with ", U"at ");
    // A present participle in -ava/-ävä before a blank is a marked adjective.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && S(1) == U" "sv &&
        Ending_In(Headword, 3, kAvaEndings))
        Set_Tag_At(TargetIndex, U"va");
    if (TargetIndex == 1 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0) {
        ClassCodes = U"05";
        return true;
    }
    // A degree word and the noun after it go on as one word.
    if (TargetIndex > 2 && WordClass < 3 && In_Short_List_Lower(T(-2), kDegreeWords)) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    // The current slot, looked up once for the rules from here on (the join
    // of a degree word above goes on with the joined slot): none of the rules
    // below moves TargetIndex.
    Text& english = T(0);
    if (Gen(-2) > 0 && CodesEnd(U"01") && english == U"from the leadership"sv && S(0) == U"johdosta"sv) {
        english = U"as a result of";
        WordClass = 81;
    }
    if (WordClass == 5 && CodesEnd(U"0301")) Set_Code_At(TargetIndex - 2, U"88");
    if (PrevPlural > 0 && CodesEnd(U"01") && PendingWord == U"is being"sv) PendingWord = U"are being";
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(english, U"to ") && Starts_With(T(-2), U"to be ")) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (PendingWord.empty() && english == U"came"sv) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pt");
        return true;
    }
    if (TargetIndex > 2 && english == U"ticket"sv && (PrevWordClass == 5 || Capital_Proof(S(-2))))
        english = U"flag";
    if (TargetIndex == 3 && WordClass == 8 && Starts_With(english, U"is ") && Ends_With(english, U"ing") &&
        Tag_Is(1, U"pr")) {
        Append_Code(U"03");
        Set_Tag_At(3, U"pp");
        return true;
    }
    // A case preposition phrase marks the word before it.
    // (The first blank is looked for only in a phrase word.)
    if (const long blank = WordClass == 9 && TargetIndex > 2 ? First_Blank(english) : 0;
        blank > 0 && In_Kept_List(Left(english, blank - 1), CasePrepositions)) {
        if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Capital_Proof(SourceWord) &&
            Capital_Proof(S(-2)))
            Set_Code_At(TargetIndex - 2, U"88");
        if (S(-1) == U" -"sv) Set_Tag_At(TargetIndex - 2, U"g1");
        if (In_List_Lower(T(-2), kModifiers)) {
            Set_Code_At(TargetIndex - 2, U"05");
            Set_Tag_At(TargetIndex - 2, U"g1");
        }
    }
    if (CodesEnd(U"01") && Starts_With(english, U"when ") && Ends_With(english, U"ing")) {
        english = Replace_Word(english, U"when ", U"after ");
        WordClass = 81;
    }
    return false;
}

}  // namespace quorva
