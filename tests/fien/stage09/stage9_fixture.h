// The sentence state for the rules of stage 9: the shared
// Finnish-to-English stage fixture.
#pragma once

#include "common/fien_stage_fixture.h"
#include "fien/stage09/fien_stage9.h"
#include "fien/stage09/stage9_blocks.h"

namespace quorva {

using Stage9Test = FiEnStageTest;

}  // namespace quorva
