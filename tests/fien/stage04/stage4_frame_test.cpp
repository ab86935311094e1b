// The frame of stage 4: one yield to the window for every word that
// reaches it, the blocks in their order, and the hand-over to the next
// stages for a word that no rule completed.
#include "fien/fien_stages.h"
#include "runtime/yield.h"
#include "stage4_fixture.h"

namespace quorva {
namespace {

int Yields = 0;
void Count_Yield() {
    ++Yields;
}

class Stage4FrameTest : public Stage4Test {
  protected:
    void SetUp() override {
        Stage4Test::SetUp();
        Yields = 0;
        Set_Yield_Handler(Count_Yield);
    }
    void TearDown() override {
        Set_Yield_Handler(nullptr);
        Stage4Test::TearDown();
    }
};

// A word that the first rule ends has still yielded once at the entry.
TEST_F(Stage4FrameTest, WordEndedByTheFirstRuleHasYielded) {
    Lay(U"talo| |on| |maalattu", 5, U"house| |is| |paint", U"0195");
    WordClass = 3;
    Tense = 2;
    FiEn_Stage_4();
    EXPECT_GE(Yields, 1);
    EXPECT_EQ(To_Utf8(Target_Slots()), "house| |has| |painted");
    EXPECT_EQ(To_Utf8(ClassCodes), "018803");
}

// A word that no rule of the stage completes goes on to the later stages,
// which close it with a code of its own.
TEST_F(Stage4FrameTest, WordNoRuleEndsGoesOnToTheLaterStages) {
    Lay(U"nopeasti", 1, U"fast", U"");
    WordClass = 5;
    EXPECT_FALSE(Stage4_Perfects_Genitive_Merges_And_Infinitives(TestLocals));
    FiEn_Stage_4();
    EXPECT_GE(Yields, 1);
    EXPECT_EQ(Len(ClassCodes), 2);
}

}  // namespace
}  // namespace quorva
