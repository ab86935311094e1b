// The sentence state for the rules of stage 8: the shared
// Finnish-to-English stage fixture, with the previous word's class and the
// look-up result cleared too.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/stage08/fien_stage8.h"
#include "fien/stage08/stage8_blocks.h"

namespace quorva {

class Stage8Test : public FiEnStageTest {
  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }

  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        PrevOriginalWordClass = 0;
        LookupFound = 0;
    }
};

inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)()) {
    Run_Rows<Stage8Test>(rows, block);
}

}  // namespace quorva
