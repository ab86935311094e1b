// The sentence state for the rules of stage 11: the shared
// Finnish-to-English stage fixture, with the stage's kept values cleared
// too; its trail check allows a merge that completes a word in a slot that
// already has its code.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"

namespace quorva {

class Stage11Test : public FiEnStageTest {
  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }

  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        NumberWordPos = 0;
        PastDoneSourcePos = 0;
        PastFormTense = 0;
        WordStartTargetPos = 0;
        Reset_Stage_11_Run_State();
    }
};

// The trail keeps its grid: whole codes only, none past the current slot.
// Merging rules of this stage may complete a word in a slot that already
// has its code, so the trail can end before the current slot.
inline void Expect_Trail_On_Grid() {
    EXPECT_EQ(Len(ClassCodes) % 2, 0) << "codes " << To_Utf8(ClassCodes);
    EXPECT_LE(Len(ClassCodes), TargetIndex + 1)
        << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)()) {
    Run_Rows<Stage11Test>(rows, block, [](bool) { Expect_Trail_On_Grid(); });
}

}  // namespace quorva
