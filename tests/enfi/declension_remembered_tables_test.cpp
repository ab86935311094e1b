// Ending tables that were made once are given again for the same word: a
// table given again must be exactly the one a fresh computation makes, with
// the same cut, the same word and the same current target slot, in every
// state that the table depends on, and new word tables must never be
// answered from tables made with the old ones.
#include <gtest/gtest.h>

#include <array>

#include "declension_fixture.h"

namespace quorva {
namespace {

using namespace declension_test;

struct Outcome {
    std::array<Text, 11> slots;
    long cut = 0;
    Text word;
    Text target;
    bool operator==(const Outcome&) const = default;
};

struct Call {
    const char32_t* word;
    long mode;
    long wordClass;
    long plural;
    bool onTargetSlot;  // the word passed is the current target slot itself
};

// Form 1 of the word by an outcome's table.
Text Genitive(const Outcome& out) {
    return Left(out.word, Len(out.word) - out.cut) + out.slots[1];
}

// The table, cut, word and target slot after one call in the call's state.
Outcome Call_Once(const Call& call) {
    Set_Current_Target(U"talo");
    WordClass = call.wordClass;
    Plural = call.plural;
    Text own = call.word;
    Text& word = call.onTargetSlot ? TargetWords[TargetIndex] : own;
    if (call.onTargetSlot) word = call.word;
    Get_Finnish_Endings(call.mode, word);
    Outcome out;
    for (long k = 0; k <= 10; ++k)
        out.slots[k] = FinnishEndings[k];
    out.cut = EndingCut;
    out.word = word;
    out.target = TargetWords[TargetIndex];
    return out;
}

class RememberedTables : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Fixture_Word_Tables();
        Forget_Finnish_Endings();
    }
};

// Words whose table or word depends on the state, words rewritten before
// their table is made, exits that give the target slot back and exits that
// do not, paradigm, generic and verb tables.
const Call kCalls[] = {
    {U"talo", 1, 1, 0, false},     {U"talo", 1, 1, 1, true},          {U"joka", 1, 1, 0, true},
    {U"joka", 1, 1, 0, false},     {U"kertaa", 1, 1, 0, true},        {U"kertaa", 1, 1, 0, false},
    {U"kunnon", 1, 5, 0, false},   {U"kunnon", 1, 5, 1, false},       {U"kunnon", 1, 1, 0, false},
    {U"antaa", 2, 3, 0, true},     {U"antaa", 2, 3, 1, true},         {U"tietää", 2, 3, 0, false},
    {U"sisältö\"", 1, 1, 0, true}, {U"Boston", 1, 2, 0, true},        {U"luu", 2, 3, 0, true},
    {U"kissa", 1, 1, 0, false},    {U"ulli", 1, 1, 0, true},          {U"USA", 1, 2, 0, false},
    {U"vaatteet", 1, 1, 1, true},  {U"tiistai lisää", 1, 1, 0, true}, {U"talo", 7, 1, 0, true},
};

TEST_F(RememberedTables, ATableGivenAgainIsTheFreshTableInEveryState) {
    std::array<Outcome, std::size(kCalls)> fresh;
    for (size_t i = 0; i < std::size(kCalls); ++i) {
        Forget_Finnish_Endings();
        fresh[i] = Call_Once(kCalls[i]);
    }
    // Every call again, twice over and in another order, with every table
    // remembered: each gives what it gave when nothing was remembered.
    for (int round = 0; round < 2; ++round)
        for (size_t n = 0; n < std::size(kCalls); ++n) {
            const size_t i = round == 0 ? n : std::size(kCalls) - 1 - n;
            EXPECT_EQ(Call_Once(kCalls[i]), fresh[i])
                << To_Utf8(kCalls[i].word) << " mode " << kCalls[i].mode << " class " << kCalls[i].wordClass
                << " plural " << kCalls[i].plural << " round " << round;
        }
}

TEST_F(RememberedTables, TheStateThatDecidesATableIsPartOfWhatIsRemembered) {
    // "kunnon" as a singular adjective takes no endings; as a noun it does.
    const Outcome adjective = Call_Once({U"kunnon", 1, 5, 0, false});
    const Outcome noun = Call_Once({U"kunnon", 1, 1, 0, false});
    EXPECT_EQ(adjective.cut, 0);
    EXPECT_NE(noun.cut, 0);
    EXPECT_EQ(Call_Once({U"kunnon", 1, 5, 0, false}), adjective);
    // "antaa" has a present stem of its own in the plural.
    const Outcome singular = Call_Once({U"antaa", 2, 3, 0, true});
    const Outcome plural = Call_Once({U"antaa", 2, 3, 1, true});
    EXPECT_NE(singular.slots[1], plural.slots[1]);
    EXPECT_EQ(Call_Once({U"antaa", 2, 3, 0, true}), singular);
}

TEST_F(RememberedTables, NewWordTablesAreNeverAnsweredFromTheOldOnes) {
    const Outcome before = Call_Once({U"talo", 1, 1, 0, false});
    EXPECT_EQ(Genitive(before), U"talon");
    // Other word tables put in place without a word to the ending table.
    ParadigmEndings = U"talo/kala/";
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talossa#taloissa#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    const Outcome after = Call_Once({U"talo", 1, 1, 0, false});
    EXPECT_EQ(Genitive(after), U"talossa");
    // And back to the first tables.
    Install_Fixture_Word_Tables();
    EXPECT_EQ(Call_Once({U"talo", 1, 1, 0, false}), before);
}

}  // namespace
}  // namespace quorva
