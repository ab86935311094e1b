// Lays a sentence state for the rules of stage 7 and reads it back, from
// compact strings: slots separated by "|" ("talo| |suurempi|."), codes and
// tags as they stand from position 1. A table row gives the state in, what to
// set besides (flags, pending words, working values), and the state out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/fien_stage_fixture.h"
#include "common/sentence_slots.h"
#include "dictionary/lookup.h"
#include "fien/fien_stages.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/word_sense_rules.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// The stage-7 rules start from the same sentence state as every stage.
using Stage7Test = FiEnStageTest;

using Stage7_Group = bool (*)(Stage7_Values&);

using Stage7_Row = Values_Row<Stage7_Values>;

// Runs `group` on every row, each on a fresh sentence state.
inline void Run_Rows(const std::vector<Stage7_Row>& rows, Stage7_Group group) {
    Run_Value_Rows<Stage7Test>(rows, group);
}

}  // namespace quorva
