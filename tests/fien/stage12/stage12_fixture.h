// The sentence state for the rules of stage 12: the shared
// Finnish-to-English stage fixture; its trail check allows a merge that
// completes a word in a slot that already has its code, or a merge that goes
// on with no code yet for the joined word.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/fien_stages.h"
#include "fien/stage12/stage12_blocks.h"

namespace quorva {

// The shared fixture, with the word-form makers' memory of the last word
// cleared too, so a row never depends on the rows before it.
class Stage12Test : public FiEnStageTest {
  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }

  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        KeepSingular = 0;
        KeptSingularWord.clear();
        PluralisedPositions = U"*";
        PluralDoneSourcePos = 0;
        PastDoneSourcePos = 0;
        IngDoneSourcePos = 0;
    }
};

// The trail keeps its grid: whole codes only, none past the current slot.
inline void Expect_Stage12_Trail_On_Grid() {
    EXPECT_EQ(Len(ClassCodes) % 2, 0) << "codes " << To_Utf8(ClassCodes);
    EXPECT_LE(Len(ClassCodes), TargetIndex + 1)
        << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)()) {
    Run_Rows<Stage12Test>(rows, block, [](bool) { Expect_Stage12_Trail_On_Grid(); });
}

}  // namespace quorva
