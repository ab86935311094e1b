// The stage as a whole: a completed word ends the chain inside stage 14 and
// never reaches stage 15; any other word passes every block and leaves with
// exactly one code from stage 15; the look-ahead rules take a hit of the
// wrong class back (its slot and its genitive mark go, the class and
// headword it found stay for the rules after it).
#include <string>

#include "common/fixture_dictionary.h"
#include "runtime/channels.h"
#include "stage14_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage14Test, ACompletedWordNeverReachesTheLastStage) {
    // Stage 15 would put the pending word in front; an auxiliary is complete
    // in stage 14 and keeps its text.
    Lay(U"voisi|.", 1, U"could", U"");
    WordClass = 95;
    PendingWord = U"in";
    FiEn_Stage_14();
    EXPECT_EQ(To_Utf8(T(0)), "could");
    EXPECT_EQ(To_Utf8(ClassCodes), "95");
}

TEST_F(Stage14Test, AWordNoRuleCompletesLeavesWithOneDefaultCode) {
    Lay(U"ehkä| |tulee|.", 1, U"perhaps", U"");
    WordClass = 9;
    FiEn_Stage_14();
    EXPECT_EQ(To_Utf8(T(0)), "perhaps");
    EXPECT_EQ(To_Utf8(ClassCodes), "09");
    EXPECT_EQ(TargetIndex, 1);
}

TEST_F(Stage14Test, FirstWordKohtiIsCodedInsteadOfLeftWithoutACode) {
    Lay(U"kohti| |kaupunkia|.", 1, U"towards", U"");
    WordClass = 9;
    FiEn_Stage_14();
    EXPECT_EQ(To_Utf8(ClassCodes), "88");
}

TEST_F(Stage14Test, AJoinThatGoesOnIsCodedOnceByTheLastStage) {
    // "sitä" before a verb joins the verb into the pronoun's slot and goes
    // on; the joined word gets its code at the end of the chain.
    Lay(U"sitä| |näen|.", 3, U"it| |see", U"29");
    WordClass = 3;
    FiEn_Stage_14();
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(Left(T(0), 6)), "see it");
    EXPECT_EQ(Len(ClassCodes), 2) << To_Utf8(ClassCodes);
}

class Stage14LookAheadTest : public Stage14Test {
  protected:
    void SetUp() override {
        Stage14Test::SetUp();
        Close_All_Channels();
        Forget_Memory_Files();
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/finnish_source.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Stage14Test::TearDown();
    }
};

TEST_F(Stage14LookAheadTest, MuchBeforeAComparativeJoinsItWithThan) {
    Lay(U"paljon| |kuin| |parempi|.", 1, U"much", U"");
    WordClass = 9;
    EXPECT_FALSE(Run_Block<Stage14_Comparatives_Possession_Questions_And_Joins>());
    EXPECT_EQ(To_Utf8(T(0)), "much better than");
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(SourceIndex, 3);
    EXPECT_EQ(To_Utf8(SourceWords[5]), "kuin");
}

TEST_F(Stage14LookAheadTest, AWithdrawnHitDropsItsSlotAndKeepsTheClassFound) {
    // "lempi" ends like a comparative but is a noun: the hit is taken back.
    Lay(U"paljon| |kuin| |lempi|.", 1, U"much", U"");
    WordClass = 9;
    OriginalWordClass = 9;
    Headword = U"paljon";
    EXPECT_FALSE(Run_Block<Stage14_Comparatives_Possession_Questions_And_Joins>());
    EXPECT_EQ(To_Utf8(Target_Slots()), "much");
    EXPECT_EQ(SourceIndex, 1);
    EXPECT_EQ(WordClass, 1);
    EXPECT_EQ(OriginalWordClass, 1);
    EXPECT_EQ(To_Utf8(Headword), "lempi");
    EXPECT_EQ(GenitiveFlags[2], 0);
}

TEST_F(Stage14LookAheadTest, AdjectivesJoinedByJaAndAVerbTakenBack) {
    Lay(U"iso| |ja| |pieni|.", 1, U"big", U"");
    WordClass = 5;
    DeferredVerb = U"stands";
    EXPECT_TRUE(Run_Block<Stage14_Passives_Coordinated_Adjectives_And_Possessives>());
    EXPECT_EQ(To_Utf8(Target_Slots()), "big and small");
    EXPECT_EQ(To_Utf8(ClassCodes), "05");
    EXPECT_EQ(SourceIndex, 5);

    Fresh_State();
    Lay(U"iso| |ja| |syö|.", 1, U"big", U"");
    WordClass = 5;
    Headword = U"iso";
    DeferredVerb = U"stands";
    EXPECT_FALSE(Run_Block<Stage14_Passives_Coordinated_Adjectives_And_Possessives>());
    EXPECT_EQ(To_Utf8(Target_Slots()), "big");
    EXPECT_EQ(WordClass, 3);
    EXPECT_EQ(To_Utf8(Headword), "syö");
    EXPECT_EQ(SourceIndex, 1);
}

}  // namespace
}  // namespace quorva
