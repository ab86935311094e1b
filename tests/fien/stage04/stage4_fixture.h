// The sentence state for the rules of stage 4: the shared stage state with
// short name lists and the stage's own working values, which rows set
// through `TestLocals`.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/fien_stage_fixture.h"
#include "fien/stage04/stage4_blocks.h"

namespace quorva {

// The stage's working values for the block under test; rows set them.
inline Stage4_Locals TestLocals;

class Stage4Test : public FiEnStageTest {
  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        MaleNames = U" matti pekka kim ";
        FemaleNames = U" liisa anna kim woman ";
        StartsWithCapital = 0;
        TestLocals = Stage4_Locals{};
    }

  protected:
    void SetUp() override {
        if (!names_saved_) {
            saved_male_ = MaleNames;
            saved_female_ = FemaleNames;
            names_saved_ = true;
        }
        FiEnStageTest::SetUp();
        Fresh_State();
    }

    // The name lists belong to the whole program: later tests see them as loaded.
    void TearDown() override {
        FiEnStageTest::TearDown();
        MaleNames = saved_male_;
        FemaleNames = saved_female_;
    }

  private:
    bool names_saved_ = false;
    Text saved_male_;
    Text saved_female_;
};

// Every target word before the current one has exactly one code on its
// slot; a word that a block ended has its own code too, and a word that goes
// on has none or (after a rule that coded it and went on) its own.
inline void Expect_Stage4_Trail(bool stopped) {
    const long len = Len(ClassCodes);
    if (stopped)
        EXPECT_EQ(len, TargetIndex + 1) << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
    else
        EXPECT_TRUE(len == TargetIndex - 1 || len == TargetIndex + 1)
            << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

// Runs `block` on every row, each on a fresh sentence state.
inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)(Stage4_Locals&)) {
    Run_Rows<Stage4Test>(
        rows, [block] { return block(TestLocals); }, Expect_Stage4_Trail);
}

}  // namespace quorva
