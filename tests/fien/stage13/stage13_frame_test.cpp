// The frame of stage 13: the blocks run in order, a completing rule ends the
// chain for the word, and a word no rule completes goes on to the last stages,
// which give it its default code.
#include "stage13_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage13Test, CompletedWordNeverReachesTheLaterStages) {
    // The fixed phrase is completed as a neutral word; the last stage would
    // have given the verb its own code.
    Lay(U"se| |ei| |kannata|.", 3, U"it| |is not worth", U"29");
    WordClass = 3;
    FiEn_Stage_13();
    EXPECT_EQ(To_Utf8(ClassCodes), "2988");
}

TEST_F(Stage13Test, WordNoRuleCompletesIsClosedByTheLastStage) {
    Lay(U"hän| |talo|.", 3, U"he| |house", U"29");
    WordClass = 1;
    FiEn_Stage_13();
    EXPECT_EQ(To_Utf8(ClassCodes), "2901");
    EXPECT_EQ(TargetIndex, 3);
}

// A join that lowers the target index without ending the stage hands the
// lowered index to the later stages, which code the joined slot.
TEST_F(Stage13Test, JoinWithoutExitIsSeenByTheLaterStages) {
    Lay(U"näkee| |talon| |katto|.", 5, U"sees| |house| |roof", U"0301");
    WordClass = 1;
    PendingWord = U"of";
    GenitiveFlags[3] = 1;
    FiEn_Stage_13();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_TRUE(Ends_With(T(0), U"house's roof")) << To_Utf8(T(0));
    EXPECT_EQ(Len(ClassCodes), 4);
}

}  // namespace
}  // namespace quorva
