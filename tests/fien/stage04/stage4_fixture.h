// Lays a sentence state for the rules of stage 4 and reads it back, from
// compact strings: slots separated by "|" ("talo| |on| |maalattu"), codes
// and tags as they stand from position 1. A table row gives the state in,
// what to set besides (the flags and the stage's own positions), and the
// state out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/sentence_slots.h"
#include "fien/stage04/stage4_blocks.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using testing_support::Target_Slots;

// The stage's working values for the block under test; rows set them.
inline Stage4_Locals TestLocals;

class Stage4Test : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_postpositions_ = Postpositions;
        saved_male_ = MaleNames;
        saved_female_ = FemaleNames;
        Fresh_State();
    }

    // The word lists belong to the whole program: later tests see them as loaded.
    void TearDown() override {
        TranslationRunning = 0;
        Postpositions = saved_postpositions_;
        MaleNames = saved_male_;
        FemaleNames = saved_female_;
    }

  public:
    static void Fresh_State() {
        SourceWords.ReDim(2000);
        TargetWords.ReDim(2000);
        Direction = U"QUORVA_SE";
        Reset_Lookup_State();
        Reset_Run_State();
        Reset_Run_Arrays();
        Reset_Sentence_State();
        Reset_Before_First_Word();
        Init_Finnish_Lists();
        Postpositions = U" alla aikana ";
        MaleNames = U" matti pekka kim ";
        FemaleNames = U" liisa anna kim woman ";
        PossessivePronoun = U"its";
        FirstMention = 0;
        WordClass = 0;
        OriginalWordClass = 0;
        Plural = 0;
        Tense = 0;
        IngForm = 0;
        PendingWord.clear();
        PendingPhrase.clear();
        DeferredVerb.clear();
        Headword.clear();
        RuleFired = 0;
        PrevWordClass = 0;
        PrevTense = 0;
        PrevPlural = 0;
        PrevPendingWord.clear();
        StartsWithCapital = 0;
        TestLocals = Stage4_Locals{};
    }

    // Source slots from 1 with SourceIndex on `source_index`, target slots
    // from 1 with TargetIndex on the last, the code trail and the tags.
    static void Lay(TextView source, long source_index, TextView target, TextView codes,
                    TextView tags = U"") {
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
        Clear_Stale_Source_Slots();
        SourceToken = SourceWord;
    }

  private:
    Text saved_postpositions_;
    Text saved_male_;
    Text saved_female_;
};

// One row of a rule table.
struct Rule_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    bool stops;           // the block ended the stage for the word
    TextView target_out;  // target slots 1 to TargetIndex afterwards
    TextView codes_out;
    long source_index_out;
    std::function<void()> check;  // further expectations (may be empty)
};

// Every target word before the current one has exactly one code on its
// slot; a word that a block ended has its own code too, and a word that goes
// on has none or (after a rule that coded it and went on) its own.
inline void Expect_Trail_On_Grid(bool stopped) {
    const long len = Len(ClassCodes);
    if (stopped)
        EXPECT_EQ(len, TargetIndex + 1) << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
    else
        EXPECT_TRUE(len == TargetIndex - 1 || len == TargetIndex + 1)
            << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

// Runs `block` on every row, each on a fresh sentence state.
inline void Run_Rows(const std::vector<Rule_Row>& rows, bool (*block)(Stage4_Locals&)) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage4Test::Fresh_State();
        Stage4Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        if (row.setup) row.setup();
        const bool stopped = block(TestLocals);
        EXPECT_EQ(stopped, row.stops);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        Expect_Trail_On_Grid(stopped);
        if (row.check) row.check();
    }
}

inline std::string Tag_Of(long slot) {
    return To_Utf8(TagAt(slot));
}

}  // namespace quorva
