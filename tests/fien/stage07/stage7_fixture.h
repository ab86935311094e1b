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

// One row of a rule table.
struct Stage7_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void(Stage7_Values&)> setup;
    bool stops;           // the group ended the stage for the word
    TextView target_out;  // target slots 1 to TargetIndex afterwards
    TextView codes_out;
    long source_index_out;
    std::function<void(const Stage7_Values&)> check;  // further expectations (may be empty)
};

// Runs `group` on every row, each on a fresh sentence state.
inline void Run_Rows(const std::vector<Stage7_Row>& rows, Stage7_Group group) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage7Test::Fresh_State();
        Stage7Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        Stage7_Values values;
        if (row.setup) row.setup(values);
        const bool stopped = group(values);
        EXPECT_EQ(stopped, row.stops);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        Expect_Trail_On_Grid(stopped);
        if (row.check) row.check(values);
    }
}

}  // namespace quorva
