// English to Finnish: a capitalised word inside a sentence that is a person's
// name by the word before it. Many surnames are English words (Trump, Brown,
// May, Cook, Rice, Stone), and a dictionary line seldom gives them a name
// reading. Written with a capital right after a title ("President Trump",
// "Mr Cook") or a listed given name ("Theresa May", "Gordon Brown"), the
// word is the name. A word of a line in Title Case, where most
// words carry a capital, is judged by nothing of this.
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace english_analysis;

namespace {

// Titles written before a person's name. Titles that as often stand before
// a common noun ("General Assembly", "Justice Department", "Chief
// Executive") are left out.
constexpr TextView kPersonTitles =
    U" President Mr Mrs Ms Miss Dr Prof Professor Senator Sen Governor Gov Rep Representative Congressman "
    U"Congresswoman Minister Chancellor Secretary Mayor Judge Sir Dame Lord Lady King Queen Prince Princess "
    U"Pope Bishop Archbishop Cardinal Rev Reverend Colonel Captain Lieutenant Sergeant Admiral Ambassador "
    U"Speaker Premier Emperor Sheikh Detective Inspector Coach ";

// The word without an English possessive mark after it (Trump's, Jones').
Text Without_Possessive(const Text& word) {
    for (TextView mark : {TextView(U"'s"), TextView(U"\u2019s"), TextView(U"'"), TextView(U"\u2019")})
        if (Ends_With(word, mark)) return Left(word, Len(word) - static_cast<long>(mark.size()));
    return word;
}

// A capital and then small letters only.
bool Is_Name_Shaped(const Text& word) {
    if (Len(word) < 2 || !Is_Letter(word[0]) || LCase_Char(word[0]) == word[0]) return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!Is_Letter(word[i]) || LCase_Char(word[i]) != word[i]) return false;
    return true;
}

// Most words of the sentence carry a capital: a headline in Title Case.
bool Title_Case_Sentence() {
    long words = 0, capitalised = 0;
    for (long i = 3; i <= SourceCount; ++i) {
        const Text& s = SourceWords[i];
        if (s.empty() || !Is_Letter(s[0])) continue;
        words += 1;
        if (LCase_Char(s[0]) != s[0]) capitalised += 1;
    }
    return words >= 2 && 2 * capitalised > words;
}

// A given name of the name lists, as written.
bool Is_Given_Name(const Text& word) {
    if (!Is_Name_Shaped(word)) return false;
    if (InList(word, EnglishWordGivenNames)) return true;
    const Text lower = LCase(word);
    return In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

}  // namespace

bool Name_By_Neighbour() {
    if (SourceIndex <= 2 || SourceWords[SourceIndex - 1] != U" ") return false;
    const Text word = Without_Possessive(As_Written());
    if (!Is_Name_Shaped(word) || InList(word, kPersonTitles)) return false;
    const Text previous = Without_Possessive(Previous_Word());
    if (previous != Previous_Word() || !Is_Name_Shaped(previous)) return false;
    if (!InList(previous, kPersonTitles) && !Is_Given_Name(previous)) return false;
    return !Title_Case_Sentence();
}

}  // namespace quorva
