/*
 * Checks which article Get_Article chooses for an English word translated from Finnish. The choice
 * is written to the second argument, and the context comes from shared look-up state: the sentence
 * slots, class codes, headwords, plural flags and the nouns already given an article. The table
 * test varies that context row by row; the later tests check what a call leaves in the state or
 * takes from the words before.
 */
#include "lookup_fixture.h"

namespace quorva {
namespace {

class ArticleChoice : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        // The Finnish-source lists.
        NumberWords = U" two three four hundred thousand ";
        CasePrepositions =
            U" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
        // A list with no nouns yet: a noted noun is added with a closing star, so "house" makes it
        // "*house*".
        NounsWithArticle = U"*";
    }
};

TEST_F(ArticleChoice, ArticleByWordAndContext) {
    struct Case {
        const char* what;
        Text word, source;
        long prev_plural;
        Text headword;
        long original_class, plural;
        Text article;
    };
    // An empty article and a single blank are different answers. The last row pairs with "hour":
    // that word gives "an", but "hour hand" is no exception and gets "a".
    const Case cases[] = {
        {"after a plural, even for one", U"one", U"talossa", 1, U"", 1, 0, U"the"},
        {"number word", U"two", U"talossa", 0, U"", 1, 0, U""},
        {"one", U"one", U"talossa", 0, U"", 1, 0, U""},
        {"demonstrative", U"these", U"talossa", 0, U"", 1, 0, U""},
        {"capitalised source word", U"house", U"Talossa", 0, U"", 1, 0, U" "},
        {"capitalised target word", U"London", U"talossa", 0, U"", 1, 0, U" "},
        {"empty word", U"", U"talossa", 0, U"", 1, 0, U" "},
        {"adverb", U"quickly", U"talossa", 0, U"", 1, 0, U""},
        {"has its article", U"the house", U"talossa", 0, U"", 1, 0, U""},
        {"source in its dictionary form", U"house", U"talo", 0, U"talo", 1, 0, U"the"},
        {"partitive source", U"land", U"maata", 0, U"", 1, 0, U"the"},
        {"two nouns joined", U"bread and butter", U"talossa", 0, U"", 1, 0, U"the"},
        {"begins with a preposition", U"of the house", U"talossa", 0, U"", 1, 0, U""},
        {"begins with a number", U"two cars", U"talossa", 0, U"", 1, 0, U""},
        {"proper name", U"house", U"talossa", 0, U"", 2, 0, U""},
        {"plural", U"houses", U"talossa", 0, U"", 1, 1, U""},
        {"vowel", U"umbrella", U"talossa", 0, U"", 1, 0, U"an"},
        {"consonant", U"house", U"talossa", 0, U"", 1, 0, U"a"},
        {"hour", U"hour", U"talossa", 0, U"", 1, 0, U"an"},
        {"honest", U"honest", U"talossa", 0, U"", 1, 0, U"an"},
        {"union", U"union", U"talossa", 0, U"", 1, 0, U"a"},
        {"university", U"university", U"talossa", 0, U"", 1, 0, U"a"},
        {"exceptions compare the whole word", U"hour hand", U"talossa", 0, U"", 1, 0, U"a"},
    };
    for (const Case& c : cases) {
        New_Sentence({c.source});
        // Emptied for each row, or a noun noted by an earlier row could get no article.
        NounsWithArticle = U"*";
        PrevPlural = c.prev_plural;
        Headword = c.headword;
        OriginalWordClass = c.original_class;
        Plural = c.plural;
        // No row expects this value, so a row wanting "" fails if nothing is written.
        Text article = U"unset";
        Get_Article(c.word, article);
        EXPECT_EQ(article, c.article) << c.what;
    }
}

TEST_F(ArticleChoice, IndefiniteArticleOnlyTheFirstTimeInARun) {
    New_Sentence({U"talossa"});
    Text article;
    Get_Article(U"house", article);
    EXPECT_EQ(article, U"a");
    EXPECT_EQ(NounsWithArticle, U"*house*");
    Get_Article(U"house", article);
    EXPECT_EQ(article, U"");

    // After an adjective the vowel rule gives "an" without noting the word.
    ClassCodes = U"05";
    Get_Article(U"apple", article);
    EXPECT_EQ(article, U"an");
    Get_Article(U"apple", article);
    EXPECT_EQ(article, U"an");
    EXPECT_EQ(NounsWithArticle, U"*house*");
}

TEST_F(ArticleChoice, ButOrIfTakesAwayTheHeadword) {
    New_Sentence({U"x", U" ", U"talo"});
    SourceIndex = 3;
    // This is the word two slots back. If the headword were kept, it would equal the source "talo"
    // and give "the", as in the table; once cleared, "house" gets "a".
    TargetWords[1] = U"but";
    TargetIndex = 3;
    Headword = U"talo";
    Text article;
    Get_Article(U"house", article);
    EXPECT_EQ(article, U"a");
    EXPECT_EQ(Headword, U"");
}

TEST_F(ArticleChoice, PartitiveOfThePreviousHeadwordAfterANounAndVerb) {
    New_Sentence({U"maata", U" ", U"talossa"});
    SourceIndex = 3;
    // The previous source word "maata" is this headword with the partitive ending "ta". Without
    // that context "house" from "talossa" gets "a", as in the table.
    PrevHeadword = U"maa";
    ClassCodes = U"0301";
    Text article;
    Get_Article(U"house", article);
    EXPECT_EQ(article, U"the");
}

}  // namespace
}  // namespace quorva
