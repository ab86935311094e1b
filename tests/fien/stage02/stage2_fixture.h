// The sentence state for the rules of stage 2: the shared
// Finnish-to-English stage fixture.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/stage02/fien_stage2.h"
#include "fien/stage02/stage2_blocks.h"

namespace quorva {

using Stage2Test = FiEnStageTest;

}  // namespace quorva
