// The sentence state for the rules of stage 5: the shared stage state with
// the stage's own postpositions and positions, and rows that hand each block
// fresh working values.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/fien_stage_fixture.h"
#include "fien/fien_stages.h"
#include "fien/stage05/fien_stage5.h"
#include "fien/stage05/stage5_blocks.h"

namespace quorva {

class Stage5Test : public FiEnStageTest {
  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        Postpositions = U" alla aikana jälkeen takana ";
        NumberWordPos = 0;
        AdjectiveNounPos = 0;
    }

  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }
};

using Stage5_Row = Values_Row<Stage5_Locals>;

// Runs `block` on every row, each on a fresh sentence state and fresh
// working values.
inline void Run_Rows(const std::vector<Stage5_Row>& rows, bool (*block)(Stage5_Locals&)) {
    Run_Value_Rows<Stage5Test>(rows, block);
}

}  // namespace quorva
