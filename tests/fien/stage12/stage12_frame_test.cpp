// The stage as a whole: a word that a rule completes ends the chain in stage
// 12 with its one code, and any other word goes on to the later stages and
// leaves with one code on its slot.
#include "stage12_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage12Test, ACompletedWordEndsTheChainAndOthersGoOn) {
    Lay(U"Onko| |hän| |kotona|?", 1, U"do", U"");
    DeferredVerb = U"be home";
    FiEn_Stage_12();
    EXPECT_EQ(To_Utf8(Target_Slots()), "is");
    EXPECT_EQ(To_Utf8(ClassCodes), "88");

    Fresh_State();
    Lay(U"talo| |ja| |x|.", 3, U"house| |and", U"01");
    WordClass = 9;
    FiEn_Stage_12();
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
}

TEST_F(Stage12Test, AMergeThatCompletesLeavesTheSlotItsOwnCode) {
    Lay(U"talossa| |huoneessa|.", 3, U"house| |room", U"01");
    WordClass = 1;
    PendingWord = U"in";
    PrevPendingWord = U"in";
    FiEn_Stage_12();
    EXPECT_EQ(To_Utf8(Target_Slots()), "house room");
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
    EXPECT_EQ(TargetIndex, 1);
}

}  // namespace
}  // namespace quorva
