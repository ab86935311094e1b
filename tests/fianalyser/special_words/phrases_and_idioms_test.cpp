// Special phrases and idioms: fixed words in context, numbers with a colon
// ending, "ex-", "SDP:laisten", and the idiom of taking to the streets, whose
// word in between moves after it.
#include "special_words_fixture.h"

namespace quorva {
namespace {

class PhraseTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Phrase(TextView source, long& result) {
        Lay(source);
        Translate_Special_Phrase(result);
        return Left_Behind();
    }
    SpecialOutcome Idiom(TextView source, long& result, long prev_class = 0) {
        Lay(source);
        PrevWordClass = prev_class;
        Translate_Idiom(result);
        return Left_Behind();
    }
};

TEST_F(PhraseTest, SpecialPhrases) {
    const struct {
        Text source;
        Text translation;
        long word_class;
        Text pending;
        long source_index;
        bool genitive;
    } rows[] = {
        {U"täyttää| |tänään", U"today becomes", 8, U"", 3, false},
        {U"olivat", U"were", 95, U"", 1, false},
        {U"1990-luvun", U"1990's", 2, U"", 1, true},
        {U"vuoden| |2010| |jälkeen| |hän", U"since the year 2010", 8, U"", 5, false},
        {U"5:aan", U"5", 1, U"to", 1, false},
        {U"5:lla", U"5", 1, U"by", 1, false},
        {U"ex-koira", U"former dog", 1, U"", 1, false},
        {U"SDP:laisten", U"SDP people", 2, U"", 1, true},
    };
    for (const auto& row : rows) {
        long result = 0;
        const SpecialOutcome o = Phrase(row.source, result);
        SCOPED_TRACE(To_Utf8(row.source));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(To_Utf8(o.outcome.pending), To_Utf8(row.pending)) << o;
        EXPECT_EQ(o.source_index, row.source_index) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
}

TEST_F(PhraseTest, WordsThatNoPhraseTakes) {
    for (const Text source : {U"5:llä", U"sdp:laisten", U":laisten", U"ex-qwzx", U"vuoden| |2010"}) {
        long result = 7;
        const SpecialOutcome o = Phrase(source, result);
        SCOPED_TRACE(To_Utf8(source));
        EXPECT_EQ(result, 7);
        EXPECT_FALSE(o.outcome.found) << o;
        EXPECT_EQ(o.outcome.target_index, 0);
        EXPECT_EQ(o.source_index, 1);
    }
    // "ex-" with a word nothing knows leaves the token as the word.
    EXPECT_EQ(To_Utf8(LookupWord), "vuoden");
    long result = 0;
    Phrase(U"ex-qwzx", result);
    EXPECT_EQ(To_Utf8(LookupWord), "ex-qwzx");
}

TEST_F(PhraseTest, Idioms) {
    long result = 0;
    // A number nothing found stands as written; one a lookup found is kept.
    SpecialOutcome o = Idiom(U"2020", result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(To_Utf8(o.outcome.translation), "2020");
    EXPECT_EQ(o.outcome.word_class, 5);
    Lay(U"2020");
    LookupFound = 3;
    result = 0;
    Translate_Idiom(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TargetIndex, 0);

    result = 0;
    o = Idiom(U"valtaa", result, 5);
    EXPECT_EQ(To_Utf8(o.outcome.translation), "power");
    result = 0;
    o = Idiom(U"valtaa", result, 1);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(o.outcome.found);

    // The word between the verb and "kaduille" takes the place of "kaduille".
    result = 0;
    o = Idiom(U"lähtivät| |eilen| |kaduille|.", result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(To_Utf8(o.outcome.translation), "took to the streets");
    EXPECT_EQ(o.outcome.word_class, 8);
    EXPECT_EQ(o.source_index, 3);
    EXPECT_EQ(To_Utf8(S(2)), "eilen");
}

}  // namespace
}  // namespace quorva
