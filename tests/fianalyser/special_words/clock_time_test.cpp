// Clock times after "kello" and "klo": the phrase in one slot and the time
// words consumed.
#include "special_words_fixture.h"

namespace quorva {
namespace {

class ClockTimeTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Time(TextView source) {
        Lay(source);
        Translate_Time();
        return Left_Behind();
    }
};

TEST_F(ClockTimeTest, TimesBecomeOnePhrase) {
    const struct {
        Text source;
        Text phrase;
        long word_class;
        long source_index;
        bool genitive;
    } rows[] = {
        {U"kello| |12.30", U"at 12.30", 8, 3, false},
        {U"klo| |9", U"at 9", 8, 3, false},
        {U"kello| |14:00| |saakka", U"up to 14:00", 8, 5, false},
        {U"kello| |14:00| |asti| |tänään", U"up to 14:00", 8, 5, false},
        {U"kello| |8.30| |alkaen", U"starting at 8.30", 8, 5, false},
        // A whole hour padded, "about" from the word after it.
        {U"kello| |8-9", U"8-9:00", 9, 3, false},
        {U"kello| |viiden:n| |aikaan", U"", 0, 1, false},
        {U"kello| |123| |aikoihin", U"about 123:00", 9, 5, false},
        // A colon ending is not part of the time: "14:een", up to 14:00.
        {U"kello| |14:een", U"to 14:00", 9, 3, false},
        {U"kello| |14:stä", U"at 14:stä", 8, 3, false},
        // A word in the ablative: its translation as the analysis gives it.
        {U"kello| |talolta", U"at house o clock", 8, 3, false},
        // The twelve-hour clock: noon and after it are "pm".
        {U"kello| |17:tä", U"5pm", 8, 3, false},
        {U"kello| |12:ta", U"12pm", 8, 3, false},
        {U"kello| |9:ta", U"9am", 8, 3, false},
    };
    for (const auto& row : rows) {
        const SpecialOutcome o = Time(row.source);
        SCOPED_TRACE(To_Utf8(row.source));
        EXPECT_EQ(o.outcome.found, !row.phrase.empty()) << o;
        EXPECT_EQ(o.source_index, row.source_index) << o;
        if (row.phrase.empty()) continue;
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.phrase)) << o;
        EXPECT_EQ(o.outcome.target_index, 1) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
    // The analysis of the hour word leaves no preposition behind.
    Time(U"kello| |talolta");
    EXPECT_EQ(PendingWord, U"");
}

TEST_F(ClockTimeTest, NothingWithoutATime) {
    for (const Text source : {U"kello| |on", U"kello", U"kl| |12.30", U"kello| |qwzltä"}) {
        const SpecialOutcome o = Time(source);
        SCOPED_TRACE(To_Utf8(source));
        EXPECT_FALSE(o.outcome.found) << o;
        EXPECT_EQ(o.outcome.target_index, 0);
        EXPECT_EQ(o.source_index, 1);
    }
}

}  // namespace
}  // namespace quorva
