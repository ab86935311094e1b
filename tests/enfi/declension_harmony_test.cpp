// Vowel harmony of a suffix by the word's ending table, on the small word
// table: back and front words, words in -nen and -linen settled by the
// letters before the ending whatever table the previous call left, verbs by
// their active past participle, and the table given back unchanged.
#include <gtest/gtest.h>

#include "declension_fixture.h"

namespace quorva {
namespace {

using namespace declension_test;

class DeclensionHarmony : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Fixture_Word_Tables();
        Set_Current_Target(U"talo");
    }

    // Harmonises `suffix` for `word` in the current slot, after a call that
    // left the table of `previous`.
    Text Harmonised(const Text& word, Text suffix, long mode, const Text& previous = U"talo") {
        Set_Current_Target(previous);
        Get_Finnish_Endings(1, TargetWords[1]);
        TargetWords[1] = word;
        Harmonise_Endings(TargetIndex, suffix, mode);
        return suffix;
    }
};

TEST_F(DeclensionHarmony, SuffixFollowsTheWord) {
    struct Case {
        Text word;
        long mode;
        Text previous;
        Text suffix;
    };
    const Case cases[] = {
        {U"talo", 1, U"talo", U"mainen"},
        {U"vesi", 1, U"talo", U"mäinen"},
        // No table: back vowels.
        {U"ja", 1, U"talo", U"mainen"},
        // -linen and -nen decide by the letters before the ending, also when
        // the previous word left an empty or a front table.
        {U"kansainvälinen", 1, U"ja", U"mäinen"},
        {U"iloinen", 1, U"vesi", U"mainen"},
        {U"hyvinen", 1, U"talo", U"mäinen"},
        // No vowel before -linen: decided by -nen, then by the word's table.
        {U"kielellinen", 1, U"talo", U"mäinen"},
        // Generic endings: slot 3 equals slot 4, the word's vowels decide.
        {U"hölmö", 1, U"talo", U"mäinen"},
        {U"klub", 1, U"vesi", U"mainen"},
        // Verbs by the active past participle: -nyt front, -nut back.
        {U"tietää", 2, U"talo", U"mäinen"},
        {U"puhua", 2, U"vesi", U"mainen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Harmonised(c.word, U"mainen", c.mode, c.previous), c.suffix) << To_Utf8(c.word);
}

TEST_F(DeclensionHarmony, EveryVowelOfTheSuffixTurns) {
    EXPECT_EQ(Harmonised(U"vesi", U"aava", 1), U"äävä");
    EXPECT_EQ(Harmonised(U"vesi", U"oulu", 1), U"öyly");
    EXPECT_EQ(Harmonised(U"talo", U"äävä", 1), U"aava");
    EXPECT_EQ(Harmonised(U"talo", U"", 1), U"");
}

TEST_F(DeclensionHarmony, TheCallersTableIsGivenBack) {
    Set_Current_Target(U"talo");
    Get_Finnish_Endings(1, TargetWords[1]);
    const auto before = Table();
    TargetWords[1] = U"vesi";
    Text suffix = U"mainen";
    Harmonise_Endings(1, suffix, 1);
    EXPECT_EQ(Table(), before);
    // The cut is that of the table computed for the word.
    EXPECT_EQ(EndingCut, 4);
}

}  // namespace
}  // namespace quorva
