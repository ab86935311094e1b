// English post-editing of finished sentences: the clean-up head, the ordered
// table, the final phrase fixes and the translate-verb fix.
#include <gtest/gtest.h>

#include <vector>

#include "polish_case.h"
#include "postedit/post_editing.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

class PolishEnglish : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Run_Arrays();
        Set_Last_Source(U"");
    }
    static void Set_Last_Source(TextView token) {
        SourceCount = 5;
        SourceWords[SourceCount] = Text(token);
    }
    static Text Polished(TextView sentence) {
        OutputSentence = Text(sentence);
        Polish_English();
        return OutputSentence;
    }
    static void Expect_All(const std::vector<Sentence_Case>& cases) {
        for (const Sentence_Case& c : cases)
            EXPECT_EQ(To_Utf8(Polished(c.in)), To_Utf8(c.out)) << To_Utf8(c.in);
    }
};

TEST_F(PolishEnglish, HeadCleansBlanksCommasDanglingWordsAndQuotes) {
    Expect_All({
        {U"he   went home,", U"He went home."},  // three blanks become one, a final comma a full stop
        {U".", U"-"},
        {U"bread and. milk and.", U"Bread. milk."},  // every " and." goes when the sentence ends with one
        {U"bread and milk and", U"Bread and milk"},
        {U"He saw the", U"He saw"},
        {U"He saw the.", U"He saw."},
        {U"He said \" hello \"", U"He said hello "},  // a first quote followed by a blank drops every quote
        {U"He said \"hello\"", U"He said \"hello\""},
        {U"He said \"\"", U"He said \"."},
        {U"It is John\"s", U"It is John"},  // the quote stood for an apostrophe; a final "'s" goes
        {U"1Û2 and 3Û4", U"1-2 and 3-4"},
        {U"line\r\nbreak here", U"Linebreak here"},
        {U"", U""},
    });
}

// The head passes over a step when the sentence lacks the mark it looks for;
// a double blank or a blank before a comma that a later step makes (a caret
// turned into a blank, a quote or a line break removed) must still be mended,
// and marks at either end of the sentence count.
TEST_F(PolishEnglish, HeadMendsMarksThatEarlierStepsBringTogether) {
    Expect_All({
        {U"a ^ b", U"A b"},
        {U"a^ ,b", U"A,b"},
        {U"go \" now \"", U"Go now "},
        {U"go \r\n, now", U"Go, now"},
        {U"x \r y", U"X y"},
        {U"fsb and Fsb", U"FSB and FSB"},
        {U"ifsb", U"IFSB"},
        {U"f sb fs b", U"F sb fs b"},
        {U"a,,. b,", U"A. b."},
        // A blank and a comma that only a caret, a quote or a line break
        // between them kept apart; a comma and a full stop that only a
        // doubled comma made.
        // Marks of two characters either side of the fourth character, and
        // marks among the last characters.
        {U"xyFsb and more words", U"XyFSB and more words"},
        {U"abc  def ghi", U"Abc def ghi"},
        {U"abcdefg , hij klm", U"Abcdefg, hij klm"},
        {U"abc,,def ghi", U"Abc,def ghi"},
        {U"abcdefgh\r", U"Abcdefgh"},
        {U"abcdefgh^x", U"Abcdefgh x"},
        {U"a ^,b", U"A,b"},
        {U"go \" now \",b", U"Go now,b"},
        {U"go \r,b", U"Go,b"},
        {U"a b,,", U"A b."},
        {U"a,. b , c", U"A. b, c"},
        {U",", U"-"},
        {U"^", U" "},
        {U"\"", U"\""},
        {U"a\"s b", U"A's b"},
    });
}

TEST_F(PolishEnglish, HeadEndsTheSentenceAsItsSourceEnds) {
    struct Case {
        Text in;
        Text last_source;
        Text out;
    };
    const std::vector<Case> cases = {
        {U"he went home", U".", U"He went home."},
        {U"he went home.", U".", U"He went home."},
        {U"as follows", U":", U"As follows:"},
        {U"", U".", U"."},
        {U"", U":", U":"},
        {U".", U".", U"-."},  // the lone full stop became a dash before the source's full stop is added
    };
    for (const Case& c : cases) {
        Set_Last_Source(c.last_source);
        EXPECT_EQ(To_Utf8(Polished(c.in)), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

TEST_F(PolishEnglish, ConditionalWordSensesFollowTheRestOfTheSentence) {
    Expect_All({
        {U"The doctor cuts the cut.", U"The doctor operations the operation."},
        {U"The cuts were deep.", U"The cuts were deep."},
        {U"Wages dropped and income rose.", U"Wages calculated and income rose."},
        {U"Prices dropped again.", U"Prices dropped again."},
    });
}

// A word that two pieces of the Finnish both put into the English is written
// once; the possessive of the second piece stays. Words English says
// twice, runs of three and numbers are left as they are.
TEST_F(PolishEnglish, DoubledWordsAreWrittenOnce) {
    Expect_All({
        {U"Nobel Prize prize is big.", U"Nobel Prize is big."},
        {U"Nobel prize prizes' division.", U"Nobel prizes' division."},
        {U"Nobel prize prize's winner spoke.", U"Nobel prize's winner spoke."},
        {U"Nobel prize's prize is big.", U"Nobel prize is big."},
        {U"He is the star of Akaa Akaa-Volley.", U"He is the star of Akaa-Volley."},
        {U"The committee committee met.", U"The committee met."},
        {U"It it rains.", U"It rains."},
        {U"Prize prize winners met the cook cooks' union.", U"Prize winners met the cooks' union."},
        {U"The team team and the cook cook's pots.", U"The team and the cook's pots."},
        // A pair at the very end, with its blank among the sentence's last
        // characters; a pair whose second closes with a mark after a longer first.
        {U"Get me an ox ox", U"Get me an ox"},
        {U"It was the prize's prize.", U"It was the prize."},
        // Contrasts: not the same word, a word English doubles, a number, a
        // comma between.
        {U"The prize was a prizefighter.", U"The prize was a prizefighter."},
        {U"He had had enough.", U"He had had enough."},
        {U"House house house.", U"House house house."},  // a run is what the text says
        {U"It costs 10 10 euros.", U"It costs 10 10 euros."},
        {U"Yes, yes, I know.", U"Yes, yes, I know."},
        {U"The cook cooks dinner.", U"The cook cooks dinner."},
    });
}

// A verb of state in the progressive becomes the simple present, every time
// it stands so in the sentence; a word between, a longer word or a sentence
// opening with the verb leave it.
TEST_F(PolishEnglish, StativeVerbsTakeTheSimplePresent) {
    Expect_All({
        {U"It is belonging to him and they are needing it.", U"It belongs to him and they need it."},
        {U"I am knowing that it is containing water.", U"I know that it contains water."},
        {U"It is knowing, is knowing.", U"It knows, knows."},
        {U"We are owning", U"We own"},
        {U"It is not belonging to him.", U"It is not belonging to him."},
        {U"He is knowingly late.", U"He is knowingly late."},
        {U"This belonging is his.", U"This belonging is his."},
    });
}

// A language as the object ("puhuu ranskaa", in any capitals) loses its
// article and the progressive; without the language's partitive in the
// source the sentence stays.
TEST_F(PolishEnglish, LanguageObjectsStandBare) {
    Set_Last_Source(U"RANSKAA");
    Expect_All({{U"He is speaking the French.", U"He speaks French."}});
    Set_Last_Source(U"Ranskaa");
    Expect_All({{U"They learn a Spanish.", U"They learn Spanish."}});
    Set_Last_Source(U"ranskalaista");
    Expect_All({{U"He is speaking the French.", U"He is speaking the French."}});
    Set_Last_Source(U"ranskaa kieltä");
    Expect_All({{U"He is speaking the French.", U"He is speaking the French."}});
}

// "muutama" in any form and capitals is "a few"; a source without it (or
// with a shorter word) leaves "few" alone.
TEST_F(PolishEnglish, FewAfterMuutamaIsAFew) {
    Set_Last_Source(U"MUUTAMAT");
    Expect_All({{U"Few people came and the few birds sang.", U"A few people came and a few birds sang."}});
    Set_Last_Source(U"Muutamassa");
    Expect_All({{U"He saw few birds.", U"He saw a few birds."}});
    Set_Last_Source(U"muuta");
    Expect_All({{U"He saw few birds.", U"He saw few birds."}});
}

TEST_F(PolishEnglish, TableMendsFinishedSentences) {
    Expect_All({
        {U"He complained from the food.", U"He complained about the food."},
        {U"They does not rely to us.", U"They do not rely on us."},
        {U"My have a good very car.", U"I have a very good car."},
        {U"The Yk met on monday in finland.", U"The YK met on Monday in Finland."},
        {U"He xs here and Xs there.", U"He is here and Is there."},
        {U"We waited a hour for the the bus.", U"We waited an hour for the bus."},
        {U"It costs 5.000 euros.", U"It costs 5,000 euros."},
        // An earlier row takes " in a year" before the row for "euros in a year" is reached.
        {U"It costs ten euros in a year.", U"It costs ten euros per year ."},
        // "no" becomes "not" after a verb, but "have no" keeps it.
        {U"He does no come.", U"He does not come."},
        {U"He has no car.", U"He has no car."},
        {U"We had no time.", U"We had no time."},
        {U"He has no information and no longer waits.", U"He has no information and no longer waits."},
        {U"Wait…", U"Wait."},
    });
}

// A subject pronoun other than the third singular takes the verb of its
// person where the rules wrote the third singular; "you" inside a sentence
// may be an object and is left to the table's rows, and "he" keeps "does".
TEST_F(PolishEnglish, PronounSubjectsTakeTheirPersonsVerb) {
    Expect_All({
        {U"I does not eat.", U"I do not eat."},
        {U"You does not know.", U"You do not know."},
        {U"We has not eaten.", U"We have not eaten."},
        {U"You was not home.", U"You were not home."},
        {U"He said that I does not know.", U"He said that I do not know."},
        {U"They think we does not care.", U"They think we do not care."},
        {U"He does not eat.", U"He does not eat."},
        {U"The man who met you is here.", U"The man who met you is here."},
        {U"Youth has not changed.", U"Youth has not changed."},
    });
}

// Rows that corrupted correct text are dropped or narrowed: the correct text
// passes, and what the row was meant for is still mended.
TEST_F(PolishEnglish, MendedRowsLeaveCorrectTextAlone) {
    Expect_All({
        {U"Who is there?", U"Who is there?"},
        {U"I think their would be rain.", U"I think they would be rain."},
        {U"Cnn reported it.", U"CNN reported it."},
        {U"CNN reported it.", U"CNN reported it."},
        {U"The cars is are here.", U"The cars are here."},
        {U"The word \"were\" is a verb.", U"The word \"were\" is a verb."},
        {U"I think there is no problem.", U"I think there is no problem."},
        {U"He said there is no concern.", U"He said there is no concern."},
        {U"Should do we go?", U"Should we go?"},
        {U"Should does he go?", U"Should he go?"},
        {U"Our our house is big.", U"Our house is big."},
        {U"You has a car.", U"You have a car."},
        {U"This are good.", U"This is good."},
    });
}

// Rows feed and undo one another: placeholders keep a settled phrase away
// from broader rows, and later rows act on what earlier rows made.
TEST_F(PolishEnglish, RowsActInTheirOrder) {
    Expect_All({
        // " part of these " would become " some of them " without the placeholder.
        {U"We sold a large part of these houses.", U"We sold a large part of these houses."},
        {U"We sold part of these houses.", U"We sold some of them houses."},
        // Every other " clock " between blanks is removed; the time of day is kept.
        {U"It is five o' clock now.", U"It is five o' clock now."},
        {U"It is five o clock now.", U"It is five o' clock now."},
        {U"The clock is broken.", U"The is broken."},
        // " changing to " becomes " moving to ", but not before "be".
        {U"They are changing to be better and changing to another school.",
         U"They are changing to be better and moving to another school."},
        // One " in in " row leaves "in in" of three; a later row of the same text finishes it.
        {U"He is in in in the house.", U"He is in the house."},
        // " of them is " is kept in its placeholder form until the final fixes.
        {U"Two of them is here.", U"Two of them is here."},
    });
}

TEST_F(PolishEnglish, FinalPhraseFixesWriteBackPlaceholdersAndMendArticles) {
    const std::vector<Sentence_Case> cases = {
        {U"It is a hour and a honest man.", U"It is an hour and an honest man."},
        {U"We could to could to go.", U"We could could go."},
        {U"Ten o' slock and on shxw and nx worry.", U"Ten o' clock and on show and no worry."},
        {U"Two of themxis here and there is nox end.", U"Two of them is here and there is no end."},
        {U"It is no way.", U"It is not way."},
        {U"He has nox car.", U"He has no car."},
        {U"", U""},
    };
    for (const Sentence_Case& c : cases) {
        OutputSentence = c.in;
        Polish_English_Articles();
        EXPECT_EQ(To_Utf8(OutputSentence), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

TEST_F(PolishEnglish, TranslateVerbOnlyWhenTheSentenceSpeaksOfText) {
    const std::vector<Sentence_Case> cases = {
        {U"The program turns the text into English.", U"The program translates the text into English."},
        {U"He Turns the page and turned the word.", U"He Translates the page and translated the word."},
        {U"The car turns left.", U"The car turns left."},
        {U"He turns the pages.", U"He turns the pages."},    // plural topic word
        {U"He turns the text.", U"He turns the text."},      // topic word before the full stop
        {U"Turns the word over.", U"Turns the word over."},  // the verb at the very start
        {U"She returned the text to him.", U"She returned the text to him."},
        {U"HE TURNS the word.", U"HE TURNS the word."},
        {U"", U""},
        // The topic word is sought after every blank, also after a double one
        // and as the last word before a closing blank; a longer word or a
        // capital does not count.
        {U"He turns  language \"x\".", U"He translates  language \"x\"."},
        {U"He turns it, sentence ", U"He translates it, sentence "},
        {U"He turns the wordy text.", U"He turns the wordy text."},
        {U"He turns the swords over.", U"He turns the swords over."},
        {U"He turns the Page over.", U"He turns the Page over."},
        {U"word turns here", U"word turns here"},
        {U"He returned the page back.", U"He returned the page back."},
        {U"He turned the page back.", U"He translated the page back."},
        {U" text ", U" text "},
    };
    for (const Sentence_Case& c : cases) {
        OutputSentence = c.in;
        Fix_Translate_Verb();
        EXPECT_EQ(To_Utf8(OutputSentence), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

int yields = 0;

TEST_F(PolishEnglish, YieldsThreeTimesPerSentence) {
    Set_Yield_Handler([] { ++yields; });
    yields = 0;
    Polished(U"He went home.");
    Set_Yield_Handler(nullptr);
    EXPECT_EQ(yields, 3);
}

// Words of nations and languages get their capital wherever they stand alone
// in lower case; a part of a hyphened or apostrophed word, a word in other
// letter case and a word that only begins like one are left.
TEST(CapitaliseProperAdjectives, CapitalisesListedWordsStandingAlone) {
    const std::vector<Sentence_Case> cases = {
        {U"we speak french.", U"we speak French."},
        {U"the finnish and swedish flags", U"the Finnish and Swedish flags"},
        {U"an american car, an african one", U"an American car, an African one"},
        {U"non-french wine", U"non-french wine"},
        {U"french-made wine", U"french-made wine"},
        {U"o'french", U"o'french"},
        {U"an amErican car", U"an amErican car"},
        {U"americanx and frenc", U"americanx and frenc"},
        // The plural of a word of a people, but none of a language.
        {U"americans met afghans and algerians", U"Americans met Afghans and Algerians"},
        {U"we speak finnishs", U"we speak finnishs"},
        {U"", U""},
    };
    Expect_Each_Mended(Capitalise_Proper_Adjectives, cases);
}

// A comma between the digits of a number is the Finnish decimal comma; a
// comma after a number or inside a code of letters and digits stays.
TEST(DecimalPoints, DecimalCommasOfNumbersBecomePoints) {
    const std::vector<Sentence_Case> cases = {
        {U"were 10,75 million dollars.", U"were 10.75 million dollars."},
        {U"34,2 percent and 0,5 points", U"34.2 percent and 0.5 points"},
        {U"in 2015, 2016 and 2017", U"in 2015, 2016 and 2017"},
        {U"road E18,5 and A1,2", U"road E18,5 and A1,2"},
        {U",5 and 5,", U",5 and 5,"},
    };
    Expect_Each_Mended(Decimal_Points, cases);
}

// "more" and "most" before an adjective that English compares with endings
// become the ending, with the spelling changes of the ending; other
// adjectives, nouns after "more" and longer words keep the two words.
TEST(ComparisonEndings, ShortAdjectivesTakeTheirEndings) {
    const std::vector<Sentence_Case> cases = {
        {U"Prices are more cheap.", U"Prices are cheaper."},
        {U"the most dirty places", U"the dirtiest places"},
        {U"More dull sun and most busy areas", U"Duller sun and busiest areas"},
        {U"more large, most big, more dry, most hot", U"larger, biggest, drier, hottest"},
        {U"more difficult task and more time", U"more difficult task and more time"},
        {U"most long-lived and evermore cheap", U"most long-lived and evermore cheap"},
        {U"more new and most slow", U"newer and slowest"},
    };
    Expect_Each_Mended(Comparison_Endings, cases);
}

// A lower-case noun between a conjunction and "is", "was", "has" or "had"
// takes "the"; a conjunction is a word of its own (not the end of a longer
// word), "that" after a preposition is a demonstrative, and a capital, a word
// of the no-article list, an -ly, -ing or plural word is no such noun. Every
// match of the sentence is mended, the next one read behind the verb.
TEST(ArticleForAClauseSubject, KnownSubjectsOfClausesTakeThe) {
    const std::vector<Sentence_Case> cases = {
        {U"He said that game was good.", U"He said that the game was good."},
        {U"I knew that game was over and when film had ended.",
         U"I knew that the game was over and when the film had ended."},
        {U"(because glass was broken)", U"(because the glass was broken)"},
        {U"I left although game was on, but film had ended, since dog was out, until cat had come, if ball "
         U"was red.",
         U"I left although the game was on, but the film had ended, since the dog was out, until the cat had "
         U"come, if "
         U"the ball was red."},
        {U"so that while is that game was", U"so that the while is that the game was"},
        {U"He saw whatthat game was and Athat game was.", U"He saw whatthat game was and Athat game was."},
        {U"the end of that game was near", U"the end of that game was near"},
        {U"that Game was, that they was, that dogs was", U"that Game was, that they was, that dogs was"},
        {U"if friendly was or when running has", U"if friendly was or when running has"},
        {U"that glass were and that game  was", U"that glass were and that game  was"},
        {U"that", U"that"},
    };
    Expect_Each_Mended(Article_For_A_Clause_Subject, cases);
}

// A determiner in the case of its noun reads the case's preposition once:
// the second preposition goes, and after a demonstrative the article too,
// in whatever letter case the sentence writes them; a determiner with no
// preposition after it, or one that ends the sentence, stays.
TEST_F(PolishEnglish, DeterminersReadTheirPrepositionOnce) {
    const std::vector<Sentence_Case> cases = {
        {U"We live in this in a house.", U"We live in this house."},
        {U"We live in all in the houses.", U"We live in all the houses."},
        {U"He came from that from the shop and went to those to a park.",
         U"He came from that shop and went to those park."},
        {U"In This in the house it rains, this is so.", U"In This house it rains, this is so."},
        {U"We met at EVERY at an inn of this town.", U"We met at EVERY inn of this town."},
        {U"He saw this in a house.", U"He saw this in a house."},
        {U"We live within this within a house.", U"We live within this within a house."},
        {U"We live in this in", U"We live in this in"},
    };
    Expect_Each_Mended(There_Is_After_A_Place, cases);
}

// "vuonna" with a number is "in" and the year: "during the year 1990" in
// either letter case, with an "in" after it kept once; a year without a
// number after the phrase, or a source without "vuonna 1990", keeps its words.
TEST_F(PolishEnglish, AYearInNumbersIsIn) {
    SourceCount = 3;
    SourceWords[1] = U"Vuonna";
    SourceWords[2] = U" ";
    SourceWords[3] = U"1990";
    const std::vector<Sentence_Case> cases = {
        {U"It happened during the year 1990.", U"It happened in 1990."},
        {U"During the year 1990 it rained.", U"In 1990 it rained."},
        {U"He came during the year in 2016 and during a Year 2017.", U"He came in 2016 and in 2017."},
        {U"It was during the year when we met.", U"It was during the year when we met."},
        {U"It was during 1990.", U"It was during 1990."},
    };
    Expect_Each_Mended(In_A_Numbered_Year, cases);
    SourceWords[1] = U"Vuosi";
    Expect_Each_Mended(In_A_Numbered_Year,
                       {{U"It happened during the year 1990.", U"It happened during the year 1990."}});
}

// In a sentence that speaks of a text (a topic word in lower case between
// blanks), "turns" and "turned" are translating; without a topic word, or
// with "returned", the verb stays.
TEST_F(PolishEnglish, TurningATextIsTranslating) {
    const std::vector<Sentence_Case> cases = {
        {U"He turns the text into English.", U"He translates the text into English."},
        {U"She turned the page and Turns it.", U"She translated the page and Translates it."},
        {U"We turned every sentence into Finnish.", U"We translated every sentence into Finnish."},
        {U"He turns the car.", U"He turns the car."},
        {U"The Text turned red.", U"The Text turned red."},
        {U"He returned the word books.", U"He returned the word books."},
    };
    for (const Sentence_Case& c : cases) {
        OutputSentence = c.in;
        Fix_Translate_Verb();
        EXPECT_EQ(To_Utf8(OutputSentence), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

// The last dot of an abbreviation is written back, in any letter case, also
// where the sentence holds no other dot; a word that only begins like one,
// or one before the sentence's own stop, stays as it is.
TEST(EnglishAbbreviationDots, AbbreviationsTakeTheirLastDot) {
    const std::vector<Sentence_Case> cases = {
        {U"apples, pears etc and plums", U"apples, pears etc. and plums"},
        {U"We met ETC", U"We met ETC."},
        {U"I came at 5 p.m", U"I came at 5 p.m."},
        {U"We met e.g in Turku.", U"We met e.g. in Turku."},
        {U"The list etc.", U"The list etc."},
        {U"A cfo and an esquire stay", U"A cfo and an esquire stay"},
        {U"Nothing to mark here.", U"Nothing to mark here."},
    };
    Expect_Each_Mended(English_Abbreviation_Dots, cases);
}

// A title before a name takes the preposition that stood between them in
// front of it and loses the article before it; other words that begin with
// the titles' letters are left alone.
TEST(TitlesBeforeNames, TitlesStandRightBeforeTheirNames) {
    const std::vector<Sentence_Case> cases = {
        {U"I spoke Dr to Virtanen", U"I spoke to Dr Virtanen"},
        {U"I met the Dr Virtanen", U"I met Dr Virtanen"},
        {U"The Prof Laine came", U"Prof Laine came"},
        {U"Mr smith waits", U"Mr smith waits"},
        {U"Drive the Mercedes", U"Drive the Mercedes"},
    };
    Expect_Each_Mended(Titles_Before_Names, cases);
}

}  // namespace
}  // namespace quorva
