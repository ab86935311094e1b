// The article of a noun that a side rule places, and the list of nouns met.
#include "phrase_fixture.h"

namespace quorva {
namespace {

class NounArticleTest : public PhraseRulesTest {
  protected:
    // A noun found as written, singular, after a singular word.
    static void Noun_As_Written(TextView source) {
        Lay(Text(source), 1, Text(source));
        SourceWord = Text(source);
        Headword = Text(source);
        WordClass = 1;
    }
};

TEST_F(NounArticleTest, ArticleByFirstLetterAndExceptions) {
    const struct {
        const char32_t* noun;
        const char* out;
    } cases[] = {
        {U"car", "a car"},
        {U"apple", "an apple"},
        {U"hour", "an hour"},
        {U"honest", "an honest"},
        {U"union", "a union"},
        {U"university", "a university"},
        {U"universe", "a universe"},
        {U"euro", "a euro"},
        {U"Helsinki", "Helsinki"},
        {U"", ""},
        {U"5", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.noun));
        Reset();
        Noun_As_Written(U"x");
        Text noun = c.noun;
        Choose_Noun_Article(noun);
        EXPECT_EQ(To_Utf8(noun), c.out);
    }
}

TEST_F(NounArticleTest, NounMetBeforeInTheRunTakesThe) {
    Noun_As_Written(U"talo");
    Text first = U"house";
    Choose_Noun_Article(first);
    EXPECT_EQ(To_Utf8(first), "a house");
    Text second = U"house";
    Choose_Noun_Article(second);
    EXPECT_EQ(To_Utf8(second), "the house");
    // A name is recorded too, though it gets no article.
    Text name = U"Pekka";
    Choose_Noun_Article(name);
    EXPECT_EQ(To_Utf8(SeenNouns), "house Pekka ");
}

TEST_F(NounArticleTest, PluralsInflectedWordsAndNumbers) {
    Noun_As_Written(U"talot");
    Plural = 1;
    Text plural = U"houses";
    Choose_Noun_Article(plural);
    EXPECT_EQ(To_Utf8(plural), "the houses");

    Reset();
    Noun_As_Written(U"talo");
    PrevPlural = 1;
    Text after_plural = U"house";
    Choose_Noun_Article(after_plural);
    EXPECT_EQ(To_Utf8(after_plural), "the house");

    // The partitive of the headword: "the".
    Reset();
    Noun_As_Written(U"autotta");
    Headword = U"auto";
    WordClass = 9;
    Text partitive = U"car";
    Choose_Noun_Article(partitive);
    EXPECT_EQ(To_Utf8(partitive), "the car");

    // An inflected noun-like word is neither changed nor recorded.
    Reset();
    Noun_As_Written(U"talossa");
    Headword = U"talo";
    Text inflected = U"house";
    Choose_Noun_Article(inflected);
    EXPECT_EQ(To_Utf8(inflected), "house");
    EXPECT_EQ(To_Utf8(SeenNouns), "");

    // A number word before the noun.
    Reset();
    Lay(U"kolme| |talo", 3, U"three| |house");
    SourceWord = Headword = U"talo";
    WordClass = 1;
    ClassCodes = U"05";
    Set_Tag_At(1, U"Nu");
    Text counted = U"house";
    Choose_Noun_Article(counted);
    EXPECT_EQ(To_Utf8(counted), "house");
    EXPECT_EQ(To_Utf8(SeenNouns), "");
}

}  // namespace
}  // namespace quorva
