// The number readers and writers of the time rules: Finnish number words in
// the cases a span or a clock time puts them in, and English number words.
#include "analysis/time_words.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Each row asks for one case only, so "kahden" is 2 as a genitive and 0 as a nominative; 0 stands
// for no number. In tens compounds every part takes the case: "kahdenkymmenenviiden" is kahden (2)
// times kymmenen (10) plus viiden (5), 25. In the teens only the first part changes, and "toista"
// stays as it is. Digits carry no case and are read under the genitive too.
TEST(TimeWords, FinnishNumberWordsAreReadInTheirCase) {
    const struct {
        Text word;
        Count_Case wanted;
        long value;
    } cases[] = {
        {U"kaksi", Count_Case::Nominative, 2},
        {U"kahden", Count_Case::Genitive, 2},
        {U"kahta", Count_Case::Partitive, 2},
        {U"kymmenen", Count_Case::Nominative, 10},
        {U"kymment\u00e4", Count_Case::Partitive, 10},
        {U"yhdentoista", Count_Case::Genitive, 11},
        {U"seitsem\u00e4ntoista", Count_Case::Nominative, 17},
        {U"kaksikymment\u00e4viisi", Count_Case::Nominative, 25},
        {U"kahdenkymmenenviiden", Count_Case::Genitive, 25},
        {U"kahtakymment\u00e4", Count_Case::Partitive, 20},
        {U"yhdeks\u00e4nkymment\u00e4yhdeks\u00e4n", Count_Case::Nominative, 99},
        {U"sadan", Count_Case::Genitive, 100},
        {U"satakaksi", Count_Case::Nominative, 102},
        {U"15", Count_Case::Genitive, 15},
        // Another case, or a word that only begins like a number, is none.
        {U"kahden", Count_Case::Nominative, 0},
        {U"kaksikymmenen", Count_Case::Nominative, 0},
        {U"kahdeksas", Count_Case::Nominative, 0},
        {U"kuusikko", Count_Case::Nominative, 0},
        {U"", Count_Case::Nominative, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Finnish_Count_Of(c.word, c.wanted), c.value) << To_Utf8(c.word);
}

// The writer must decline each part as the reader expects it: 45 in the genitive is "neljän",
// "kymmenen" and "viiden" joined without spaces.
TEST(TimeWords, FinnishNumberWordsAreWrittenInTheWantedCase) {
    const struct {
        long value;
        Count_Case wanted;
        Text word;
    } cases[] = {
        {2, Count_Case::Genitive, U"kahden"},
        {5, Count_Case::Partitive, U"viitt\u00e4"},
        {10, Count_Case::Partitive, U"kymment\u00e4"},
        {12, Count_Case::Genitive, U"kahdentoista"},
        {20, Count_Case::Nominative, U"kaksikymment\u00e4"},
        {25, Count_Case::Partitive, U"kahtakymment\u00e4viitt\u00e4"},
        {45, Count_Case::Genitive, U"nelj\u00e4nkymmenenviiden"},
        {100, Count_Case::Genitive, U"sadan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Finnish_Count_Text(c.value, U"", c.wanted), c.word) << c.value;
        // What is written reads back as the same number.
        EXPECT_EQ(Finnish_Count_Of(c.word, c.wanted), c.value) << c.value;
    }
    // The second argument settles digits or words: the empty text in the loop above gives words,
    // while a digit text comes back unchanged, whatever the case asked for.
    EXPECT_EQ(Finnish_Count_Text(3, U"3", Count_Case::Genitive), U"3");
}

// A capital is accepted and "an" counts as 1. A hyphen needs a tens word before it and a unit
// after it, so "ten-one" and "twenty-" both give 0 rather than the part that could be read.
TEST(TimeWords, EnglishNumberWordsAreReadAndWritten) {
    const struct {
        Text word;
        long value;
    } cases[] = {
        {U"two", 2}, {U"Twelve", 12}, {U"twenty", 20}, {U"twenty-five", 25}, {U"an", 1},
        {U"40", 40}, {U"ten-one", 0}, {U"twenty-", 0}, {U"tween", 0},        {U"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(English_Count_Of(c.word), c.value) << To_Utf8(c.word);
    EXPECT_EQ(English_Count_Text(25, U""), U"twenty-five");
    EXPECT_EQ(English_Count_Text(13, U""), U"thirteen");
    EXPECT_EQ(English_Count_Text(40, U""), U"forty");
    EXPECT_EQ(English_Count_Text(7, U"7"), U"7");
}

TEST(TimeWords, UnitsAndHoursAreFoundByTheirForms) {
    bool plural = false;
    const Time_Unit* week = Unit_By_English(U"Weeks", plural);
    // Stops the test here on a null unit, since the lines below read through the pointer.
    ASSERT_NE(week, nullptr);
    EXPECT_TRUE(plural);
    EXPECT_EQ(week->when, U"viikolla");
    // The member pointer picks the form that is compared, so "vuotta" finds the year as a
    // partitive and nothing as a genitive.
    EXPECT_EQ(Unit_By_Finnish(U"vuotta", &Time_Unit::partitive)->english, U"year");
    EXPECT_EQ(Unit_By_Finnish(U"kes\u00e4n\u00e4", &Time_Unit::when)->english, U"summer");
    // A unit without a form of its own for "ensi" and "viime" has none.
    EXPECT_EQ(Unit_By_Finnish(U"", &Time_Unit::when), nullptr);
    EXPECT_EQ(Unit_By_Finnish(U"vuotta", &Time_Unit::genitive), nullptr);
    bool ablative = false;
    EXPECT_EQ(Finnish_Hour_Of(U"yhdelt\u00e4toista", ablative), 11);
    EXPECT_TRUE(ablative);
    // The flag is still true from the hour before, so this also shows that the call clears it for
    // a form that is not ablative.
    EXPECT_EQ(Finnish_Hour_Of(U"kahdentoista", ablative), 12);
    EXPECT_FALSE(ablative);
    // An ordinal is no hour: "kolmas" gives 0, not 3.
    EXPECT_EQ(Finnish_Hour_Of(U"kolmas", ablative), 0);
}

}  // namespace
}  // namespace quorva
