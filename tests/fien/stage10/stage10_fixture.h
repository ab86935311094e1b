// The sentence state for the rules of stage 10: the shared
// Finnish-to-English stage fixture, with the positions and marks of earlier
// words cleared too.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/fien_stages.h"
#include "fien/stage10/stage10_blocks.h"

namespace quorva {

class Stage10Test : public FiEnStageTest {
  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }

  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        SavedPrevPlural = 0;
        GenitiveWordPos = 0;
        NumberWordPos = 0;
        PluralDoneSourcePos = 0;
        PastDoneSourcePos = 0;
    }
};

inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)()) {
    Run_Rows<Stage10Test>(rows, block);
}

}  // namespace quorva
