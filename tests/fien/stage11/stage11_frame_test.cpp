// The stage as a whole: a completed word ends the chain in stage 11, any
// other word goes on and leaves with one code; the values the stage keeps
// between words start empty in every run.
#include "stage11_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage11Test, ACompletedWordEndsTheChainAndOthersGoOn) {
    Lay(U"ei|.", 1, U"no", U"");
    FiEn_Stage_11();
    EXPECT_EQ(To_Utf8(ClassCodes), "88");

    Fresh_State();
    Lay(U"talo| |vuosi| |sitten|.", 3, U"house| |year", U"01");
    WordClass = 1;
    GenitiveFlags[1] = 1;
    FiEn_Stage_11();
    EXPECT_EQ(To_Utf8(Target_Slots()).rfind("house", 0), 0u);
    EXPECT_NE(To_Utf8(Target_Slots()).find("year ago"), std::string::npos);
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
}

TEST_F(Stage11Test, KeptValuesDoNotCarryIntoTheNextRun) {
    // A capitalised genitive run joins only behind the word checked last.
    Lay(U"Ville| |Pekan|.", 3, U"Ville| |Pekka", U"01");
    WordClass = 2;
    GenitiveFlags[3] = 1;
    RepeatCheckWord = U"ville";
    EXPECT_TRUE(Stage11_Have_Genitive_Runs_And_Questions());
    EXPECT_EQ(To_Utf8(Target_Slots()), "Ville Pekka");

    Reset_Stage_11_Run_State();
    EXPECT_TRUE(RepeatCheckWord.empty());
    EXPECT_TRUE(LastCaseEnding.empty());
    Fresh_State();
    Lay(U"Ville| |Pekan|.", 3, U"Ville| |Pekka", U"01");
    WordClass = 2;
    GenitiveFlags[3] = 1;
    Stage11_Have_Genitive_Runs_And_Questions();
    EXPECT_EQ(To_Utf8(Target_Slots()), "Ville| |Pekka");
}

}  // namespace
}  // namespace quorva
