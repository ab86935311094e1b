// The sentence state for the rules of stage 14: the shared Finnish-to-English
// stage fixture, with the stage's working values kept for a row to preset
// (the blank position that one block measures and a later one reads).
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/stage14/fien_stage14.h"
#include "fien/stage14/stage14_blocks.h"

namespace quorva {

class Stage14Test : public FiEnStageTest {
  public:
    // The working values the next block runs with; a row's setup may preset them.
    static inline Stage14_Values Values;

    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        NumberWordPos = 0;
        DashPos = 0;
        Values = Stage14_Values{};
    }

  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }
};

// A block of stage 14 run with the fixture's working values.
template <bool (*Block)(Stage14_Values&)>
bool Run_Block() {
    return Block(Stage14Test::Values);
}

// The trail keeps its grid: whole codes only, none past the current slot.
// A join that completes a word in a slot that already has its code leaves
// the trail ending on the current slot.
inline void Expect_Whole_Codes() {
    EXPECT_EQ(Len(ClassCodes) % 2, 0) << "codes " << To_Utf8(ClassCodes);
    EXPECT_LE(Len(ClassCodes), TargetIndex + 1)
        << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

template <bool (*Block)(Stage14_Values&)>
void Run_Block_Rows(const std::vector<Rule_Row>& rows, bool strict_trail = true) {
    if (strict_trail)
        Run_Rows<Stage14Test>(rows, Run_Block<Block>);
    else
        Run_Rows<Stage14Test>(rows, Run_Block<Block>, [](bool) { Expect_Whole_Codes(); });
}

}  // namespace quorva
