// First rules of stage 1: postposition phrases, dates with "lähtien", clock
// times after "kello", "is not" before a verb, and early completions.
#include <cstdint>

#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Postposition_Phrase {
    TextView translation;
    TextView becomes;  // empty: unchanged
};

// Dictionary translations of postpositions, and the preposition they stand for.
constexpr Short_List kObjectPronouns(U" me us them him ");

constexpr Postposition_Phrase kPostpositionPhrases[] = {
    {U"by way of", U""},         {U"vastikkeeksi", U""},
    {U"at the end of", U""},     {U"from under", U""},
    {U"dependent on", U""},      {U"in honour of", U""},
    {U"earnings", U"thanks to"}, {U"in the middle", U"in the middle of"},
};

// A bit for the length of each translation above: a slot of another length
// is none of them. (A translation of 64 letters or more would not compile:
// the shift is worked out at compile time.)
constexpr uint64_t kPostpositionPhraseLengths = [] {
    uint64_t lengths = 0;
    for (const auto& row : kPostpositionPhrases)
        lengths |= uint64_t{1} << row.translation.size();
    return lengths;
}();
// And a bit (c % 64) for the first letter c of each.
constexpr uint64_t kPostpositionPhraseLetters = [] {
    uint64_t letters = 0;
    for (const auto& row : kPostpositionPhrases)
        letters |= uint64_t{1} << (row.translation[0] % 64);
    return letters;
}();

}  // namespace

bool Stage1_Postpositions_Dates_And_Early_Completions() {
    // The slot is taken once for the rules up to the "to be" rules, which
    // may move TargetIndex; a rule that fires rewrites it in place.
    Text& english = T(0);
    if (Contains_Part(english, U" resident ")) Replace_In_Place(english, U" resident ", U" ");
    // The first half of a hyphenated compound pair.
    if (Is_Word(english, U"shop"sv) && Is_Word(S(1), U"- "sv)) english = U"trade";
    if (Is_Word(english, U"threatens"sv)) {
        Plural = 1;
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 81 && !Last_Code_Is(U"01") && !Last_Code_Is(U"03") &&
        Is_Word(english, U"amount"sv)) {
        english = U"supposed";
        WordClass = 8;
    }
    // "tammikuusta 2000 lähtien": "since january 2000".
    if (Is_Word(S(4), U"lähtien"sv) && Val(S(2)) > 0 && In_Kept_List(english, DateWords)) {
        english = U"since " + english + U" " + S(2);
        Consume(4);
        WordClass = 8;
    }
    if (Positive_Value(english)) WordClass = 5;
    if (!PendingWord.empty() && WordClass < 3 && Gen(0) > 0) Gen(0) = 0;
    // A headword of blanks only is no postposition (the list holds double blanks).
    if (Headword.find_first_not_of(U' ') != Text::npos && In_List_Again(Headword, Postpositions))
        WordClass = 81;
    if (Ends_With(english, U" all") && Ends_With(SourceWord, U"koko"))
        Replace_Final(english, U" all", U" size");
    // A lower-case source word gives a lower-case target; a name that opens
    // in lower case (iPhone, eBay) keeps its capitals.
    if (Lower_Proof(SourceWord)) {
        Lower_In_Place(english);
        Keep_Source_Spelling_Of_Name();
    }
    if (Lower_Is(S(0), U"he"sv)) english = U"they";
    if (Is_Word(english, U"month"sv) && Starts_With(SourceWord, U"K")) english = U"moon";
    if (WordClass == 4 && Is_Word(english, U"carried out"sv)) {
        WordClass = 5;
        Gen(0) = 1;
    }
    // A slot of no translation's length and first letter is passed over (a
    // translation replaced by its preposition equals no later row).
    if (english.size() < 64 && ((kPostpositionPhraseLengths >> english.size()) & 1) &&
        ((kPostpositionPhraseLetters >> (english[0] % 64)) & 1)) {
        for (const auto& row : kPostpositionPhrases) {
            if (english == row.translation) {
                WordClass = 81;
                if (!row.becomes.empty()) english = Text(row.becomes);
            }
        }
    }
    if (Is_Word(Headword, U"muistoksi"sv)) {
        WordClass = 81;
        english = U"in memory of";
    }
    // A name copied through with the inessive ending: "in" waits for it.
    if (PendingWord.empty() && Ends_With(english, U"issa") && Same_Lower(english, SourceWord)) {
        Remove_Final(english, U"issa");
        PendingWord = U"in";
    }
    if (WordClass == 9 && Starts_With(english, U"with ")) {
        Apply_To_Be_Rules();
        // The "to be" rules completed the word as a phrase of its own.
        if (RuleFired > 0) return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && Is_Word(T(-4), U"it is not"sv))
        T(-4) = U"it has not";
    if (TargetIndex > 2) {
        if (Gen(-2) != 0 && Contains_Part(T(-2), U" of ")) Gen(-2) = 0;
        // A clock time after "kello": "5" becomes "05:00".
        if (Is_Word(S(-2), U"kello"sv) && Val(T(0)) > 0) {
            if (Len(T(0)) == 2) T(0) += U":00";
            if (Len(T(0)) == 1) T(0) = U"0" + T(0) + U":00";
        }
        if (WordClass == 3 && Tense == 0 && Starts_With(T(-2), U"is not "))
            Replace_Leading(T(-2), U"is not ", U"does not ");
        if (WordClass == 3 && Tense > 0 && Starts_With(T(-2), U"is not ")) {
            Replace_Leading(T(-2), U"is not ", U"has not ");
            Tense = 2;
        }
    }
    if (Is_Word(T(0), U"is returning"sv) && SourceIndex + 2 >= SourceCount) T(0) = U"is burning";
    // A number and the noun after it in one slot.
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) {
        if (Plural > 0) Make_Plural_Form();
        T(-2) += U" " + T(0);
        Set_Tag_At(TargetIndex - 2, U"g1");
        TargetIndex -= 2;
        return true;
    }
    if (Plural > 0 && Is_Word(T(0), U"person"sv)) {
        T(0) = U"people";
        WordClass = 2;
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && Plural == 0 && PrevPlural > 0 && Last_Code_Is(U"01") &&
        Tag_Is(TargetIndex - 2, U"  "))
        Set_Code_At(TargetIndex - 2, U"88");
    // A simple past verb after a noun is complete.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && Last_Code_Is(U"01")) {
        Make_Past_Form();
        return Complete(U"03");
    }
    if (Is_Word(T(0), U"for years"sv) && Val(S(2)) > 0) {
        T(0) = U"year";
        Gen(0) = 1;
    }
    if (Is_Word(T(0), U"were"sv)) WordClass = 95;
    if (Is_Word(T(0), U"covered in"sv)) WordClass = 81;
    // A slot longer than every pronoun, with no blank after its first word's
    // room, is none of them (a slot opening with a blank is searched as it is).
    if (const Text& slot = T(0);
        (slot.size() <= kObjectPronouns.longest ||
         Find_Char(TextView(slot).substr(0, kObjectPronouns.longest + 1u), U' ') != TextView::npos) &&
        In_Short_List(slot, kObjectPronouns))
        WordClass = 8;
    if (Last_Code_Is(U"01") && PendingWord == U"for"sv && Ends_With(SourceWord, U"miseksi")) {
        T(0) = U"for " + T(0);
        PendingWord.clear();
        WordClass = 81;
    }
    if (Is_Word(T(0), U"he"sv) && PossessivePronoun == U"her"sv) T(0) = U"she";
    // An adjective after a noun is complete.
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"01")) return Complete(U"05");
    if (WordClass == 8 && Ends_With(T(0), U" by")) {
        WordClass = 3;
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // A negated auxiliary is a neutral slot (each ends in " not").
    if (Ends_With(T(0), U" not"))
        for (TextView negated : {U" do not"sv, U" does not"sv, U" did not"sv})
            if (Ends_With(T(0), negated)) return Complete(U"88");
    return false;
}

}  // namespace quorva
