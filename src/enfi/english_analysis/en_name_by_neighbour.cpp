// English to Finnish: a capitalised word inside a sentence that is a person's
// name by the word before it. Many surnames are English words (Trump, Brown,
// May, Cook, Rice, Stone), and a dictionary line seldom gives them a name
// reading. Written with a capital right after a title ("President Trump",
// "Mr Cook") or a given name ("Theresa May", "Gordon Brown", "Donald
// Trump"), the word is the name. A word of a line in Title Case, where most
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

// A capitalised word that the dictionary has no line for under its own
// letters (Weinstein, Donald), and that is no English form in "-s", "-ed",
// "-ing", "-ly" or "-men", whose base the dictionary may know
// (Republicans, Women).
bool Unknown_Name_Shaped_Word(const Text& word) {
    if (!Is_Name_Shaped(word)) return false;
    for (TextView ending :
         {TextView(U"s"), TextView(U"ed"), TextView(U"ing"), TextView(U"ly"), TextView(U"men")})
        if (Ends_With(word, ending)) return false;
    const Text saved = LookupWord;
    LookupWord = LCase(word);
    const bool found = Plain_Lookup();
    Withdraw_Standing_Hit();
    LookupWord = saved;
    return !found;
}

// Common nouns that close the name of a place, a building or a body after an
// unknown name (Downing Street, Comite River, Rio Stadium, Stockmann Group):
// they translate, where a surname after an unknown given name stays.
constexpr TextView kNameHeadNouns =
    U" Street Road Avenue Lane Square Place Bridge River Lake Bay Beach Island Islands Mountain Mountains "
    U"Valley Park Parish County State Province District City Town Village Hill Hills Group Company Bank "
    U"Stadium Arena Council Committee Federation Union Party Army Airport Station Hall House Palace Castle "
    U"Church Cathedral College University School Hospital Centre Center Museum Gallery Library Theatre "
    U"Club Hotel Market Forest Sea Ocean Coast Gulf Court Office Ministry Department Institute Foundation "
    U"Association Agency Authority Service Police Prison Road Way Gate Tower Crossing Military ";

}  // namespace

bool Name_By_Neighbour() {
    const Text word = Without_Possessive(As_Written());
    if (!Is_Name_Shaped(word) || InList(word, kPersonTitles) || Title_Case_Sentence()) return false;
    // At the head of a sentence only a name kept earlier in the text tells,
    // and not before a pronoun ("May I ...?", "Will you ...?").
    if (SourceIndex <= 2)
        return NamesOfText.count(LCase(word)) > 0 &&
               (Next_Token() == U", " ||
                (Next_Token() == U" " && !In_List_Lower(Next_Word(), U" i you he she it we they ")));
    const Text& before = SourceWords[SourceIndex - 1];
    const Text previous = Without_Possessive(Previous_Word());
    const bool after_article = In_List_Lower(previous, U" a an the ");
    // A name that an earlier sentence of the text kept is the name again
    // ("President Trump ..." and later "He said Trump is ..."), though not
    // after an article ("Jack White ... the White House").
    if (!after_article && NamesOfText.count(LCase(word)) > 0) return true;
    // A word of no line of its own, found only as a form of another
    // ("Donald" read as a past of "don"), is the name.
    if (Unknown_Name_Shaped_Word(word)) return true;
    if (before != U" " || previous != Previous_Word() || !Is_Name_Shaped(previous)) return false;
    // After a title or a listed given name the word is a person's name,
    // which the rest of the text keeps.
    if (InList(previous, kPersonTitles) || Is_Given_Name(previous)) {
        NamesOfText.insert(LCase(word));
        return true;
    }
    // An unknown word before, a name by the rule above (Simone Biles,
    // Donald Trump), counts inside the sentence only, and not before a
    // plural, an adjective or a noun that heads the name of a place or a
    // body (Rio Games, Rio Olympic, Downing Street).
    if (SourceIndex <= 4 || Ends_With(word, U"s") || InList(word, kNameHeadNouns) ||
        !Unknown_Name_Shaped_Word(previous))
        return false;
    const Text saved = LookupWord;
    LookupWord = LCase(word);
    const bool adjective = Class_Lookup(U":5") && WordClass == 5;
    Withdraw_Standing_Hit();
    LookupWord = saved;
    if (adjective) return false;
    NamesOfText.insert(LCase(word));
    return true;
}

}  // namespace quorva
