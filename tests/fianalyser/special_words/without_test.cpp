// The abessive in "-tta"/"-ttä": "without" and the base word, found through
// the plural and stem changes of the ending.
#include "special_words_fixture.h"

namespace quorva {
namespace {

class WithoutTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Without(TextView source, long& result) {
        Lay(source);
        Translate_Without(result);
        return Left_Behind();
    }
};

TEST_F(WithoutTest, AbessiveFindsTheBaseWithWithout) {
    const struct {
        Text word;
        Text translation;
        long plural;
    } rows[] = {
        // The stem itself is the base word: still "without".
        {U"rahatta", U"money", 0},
        // The plural "i" after the base word.
        {U"autoitta", U"car", 1},
        // A consonant doubled back, singular.
        {U"tikitta", U"stitch", 0},
        // A plural of a word in "-a" with a double consonant, and a plain one.
        {U"kukitta", U"flower", 1},
        {U"koiritta", U"dog", 1},
        // A stem in "-kse" from a base in "-s".
        {U"kysymyksettä", U"question", 0},
    };
    for (const auto& row : rows) {
        long result = 0;
        const SpecialOutcome o = Without(row.word, result);
        SCOPED_TRACE(To_Utf8(row.word));
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(o.outcome.found) << o;
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(To_Utf8(o.outcome.pending), "without");
        EXPECT_EQ(o.outcome.plural, row.plural) << o;
        EXPECT_EQ(o.outcome.target_index, 1);
    }
}

TEST_F(WithoutTest, WordsThatAreNotAbessives) {
    // "-utta"/"-yttä" words are left alone, the result as it came.
    long result = 5;
    SpecialOutcome o = Without(U"aututta", result);
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(o.outcome.found);

    // A word that no step finds: nothing appended, the word set back.
    result = 5;
    o = Without(U"Qwzxtta", result);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(o.outcome.found);
    EXPECT_EQ(o.outcome.target_index, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "qwzxtta");
    EXPECT_EQ(To_Utf8(PendingWord), "");

    // A stem in "-e" that is a word of its own: "-tta" is its partitive.
    // The stem's translation stands, without "without", and the result is 0.
    result = 5;
    o = Without(U"perhettä", result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(o.outcome.found);
    EXPECT_EQ(To_Utf8(o.outcome.translation), "family");
    EXPECT_EQ(To_Utf8(PendingWord), "");

    // An English source word is not a Finnish abessive.
    Direction = U"QUORVA_ES";
    result = 5;
    o = Without(U"koiritta", result);
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(o.outcome.found);
}

}  // namespace
}  // namespace quorva
