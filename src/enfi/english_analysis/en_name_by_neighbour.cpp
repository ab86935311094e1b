// English to Finnish: a capitalised word inside a sentence that is a person's
// name by the word before it. Many surnames are English words (Trump, Brown,
// May, Cook, Rice, Stone), and a dictionary line seldom gives them a name
// reading. Written with a capital right after a title ("President Trump",
// "Mr Cook") or a given name ("Theresa May", "Gordon Brown", "Donald
// Trump"), the word is the name. A listed English given name or surname is
// kept by the words around it too: inside the sentence, and at its head where
// the subject's verb or a possessive mark shows it is a person. A word of a
// line in Title Case, where most words carry a capital, is judged by nothing
// of this.
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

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

// One capital letter alone: an initial of a name.
bool Is_Single_Capital(const Text& word) {
    return word.size() == 1 && word[0] >= U'A' && word[0] <= U'Z';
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

// The word as written opens with a capital letter: no other word can be
// name-shaped, with or without a possessive mark, so the rules below make no
// copy of it.
bool Opens_With_Capital(const Text& written) {
    return !written.empty() && Is_Letter(written[0]) && LCase_Char(written[0]) != written[0];
}

// A given name of the name lists, as written.
bool Is_Given_Name(const Text& word) {
    if (!Is_Name_Shaped(word)) return false;
    if (InList(word, EnglishWordGivenNames) || InList(word, EnglishWordGivenNamesInside)) return true;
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

// Determiners after which a capitalised word is the common word ("the
// Bill", "a Will", "his Grace"). "that" is left out: before a capitalised
// listed name it is the conjunction that opens a clause ("I think that Tom
// is right", "She said that Sue is ill").
constexpr TextView kDeterminersBeforeAName =
    U" a an the this these those my your his her its our their every each no ";

// Finite verbs that follow a subject and are no nouns of their own.
constexpr TextView kSubjectVerbs =
    U" is was has had does did will would can could may might must shall should says said "
    U"isn't wasn't hasn't hadn't doesn't didn't won't can't couldn't ";

// The word at `index` is a finite verb by its form: a listed one, an
// irregular past, or a form in "-s" or "-ed" whose base is a verb.
bool Finite_Verb_At(long index) {
    if (index > SourceCount) return false;
    const Text& w = SourceWords[index];
    if (w.empty() || !Begins_Lower(w)) return false;
    if (In_List_Lower(w, kSubjectVerbs) || Irregular_Past_At(w) > 0) return true;
    if (!Ends_With(w, U"s") && !Ends_With(w, U"ed")) return false;
    // The probe leaves the current word's state as it found it: a form in
    // "-s" read as a plural would make the name a plural.
    const Text saved = LookupWord;
    const Text saved_headword = Headword;
    const long plural = Plural, tense = Tense, word_class = WordClass;
    LookupWord = w;
    const bool verb = Class_Lookup(U":3") && WordClass == 3;
    Withdraw_Standing_Hit();
    LookupWord = saved;
    Headword = saved_headword;
    Plural = plural;
    Tense = tense;
    WordClass = word_class;
    return verb;
}

// The word opens the sentence or stands right after a mark that opens a
// clause of its own (a quotation mark, a colon, a bracket).
bool At_Clause_Head() {
    if (SourceIndex <= 2) return true;
    const Text& previous = Previous_Word();
    return previous.empty() || !(Is_Letter(previous[0]) || Is_Digit(previous[0]) || previous == U",");
}

// At a clause's head the word is the subject by what follows it: a verb, or
// a capitalised word (the surname) and then a verb.
bool Subject_By_Following_Verb() {
    if (Next_Token() != U" ") return false;
    if (Finite_Verb_At(SourceIndex + 2)) return true;
    return Is_Name_Shaped(Next_Word()) && SourceWords[SourceIndex + 3] == U" " &&
           Finite_Verb_At(SourceIndex + 4);
}

}  // namespace

bool Is_Name_Shaped(const Text& word) {
    if (Len(word) < 2 || !Is_Letter(word[0]) || LCase_Char(word[0]) == word[0]) return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!Is_Letter(word[i]) || LCase_Char(word[i]) != word[i]) return false;
    return true;
}

bool Listed_English_Name() {
    const Text& written = As_Written();
    if (!Opens_With_Capital(written)) return false;
    const Text word = Without_Possessive(written);
    if (!Is_Name_Shaped(word) || In_List_Lower(Previous_Word(), kDeterminersBeforeAName)) return false;
    const Text lower = LCase(word);
    const bool always = InList(word, EnglishWordGivenNames) || In_Long_List(lower, EnglishMaleNames) ||
                        In_Long_List(lower, EnglishFemaleNames);
    if (!always) {
        const bool given = InList(word, EnglishWordGivenNamesInside);
        if ((!given && !InList(word, EnglishWordSurnames)) || Title_Case_Sentence()) return false;
        const bool possessive = word != written;
        if (At_Clause_Head()) {
            // A surname that is a word opens a name of its own before
            // another capitalised word ("Black Friday is"), where a given
            // name heads the person's ("Mark Smith is").
            if (!possessive && !(given ? Subject_By_Following_Verb()
                                       : Next_Token() == U" " && Finite_Verb_At(SourceIndex + 2)))
                return false;
        } else if (!given && !possessive && Next_Token() == U" " && Is_Name_Shaped(Next_Word())) {
            // A surname before another capitalised word heads a name of its
            // own ("Black Friday", "Green Party").
            return false;
        }
        NamesOfText.insert(lower);
    }
    // A possessive mark marks the slot's genitive and stays out of the name
    // (Jack's: Jackin).
    if (word != written) Gen(1) = 1;
    Emit(word, 2);
    return true;
}

bool Name_By_Neighbour() {
    const Text& written = As_Written();
    if (!Opens_With_Capital(written)) return false;
    const Text word = Without_Possessive(written);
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
    // After an initial ("J K Rowling", "George W Bush", as the split leaves
    // the dotted initials) the word is the surname, but for a noun that
    // heads the name of a place or a body ("S Group"). "A" and "I" alone
    // are the article and the pronoun; after another initial they are
    // initials too ("A A Milne").
    if (before == U" " && Is_Single_Capital(previous) && !InList(word, kNameHeadNouns) &&
        ((previous != U"A" && previous != U"I") || (SourceIndex > 4 && SourceWords[SourceIndex - 3] == U" " &&
                                                    Is_Single_Capital(SourceWords[SourceIndex - 4])))) {
        NamesOfText.insert(LCase(word));
        return true;
    }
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
