// The sentence state of the Finnish-to-English rule stages for tests, laid
// from compact strings: slots separated by "|" ("talo| |suurempi|."), codes
// and tags as they stand from position 1. A table row gives the state in,
// what to set besides, and the state out; Run_Rows runs a block over a table.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/sentence_slots.h"
#include "dictionary/lookup.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using testing_support::Target_Slots;

class FiEnStageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!saved_) {
            saved_postpositions_ = Postpositions;
            saved_ = true;
        }
        Fresh_State();
    }

    // The word lists belong to the whole program: later tests see them as loaded.
    void TearDown() override {
        TranslationRunning = 0;
        Postpositions = saved_postpositions_;
    }

  public:
    // The sentence and run state that a word of a stage starts from.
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
        PrevHeadword.clear();
        PluralNounPos = 0;
        PluralSubjectMark = 0;
        KeepFirstCapital = false;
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
    bool saved_ = false;
    Text saved_postpositions_;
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
// slot; a word that a block stopped has its own code too.
inline void Expect_Trail_On_Grid(bool stopped) {
    const long coded = stopped ? TargetIndex + 1 : TargetIndex - 1;
    EXPECT_EQ(Len(ClassCodes), coded) << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
}

// Runs `block` on every row, each on the fresh sentence state of `Fixture`
// (FiEnStageTest or a stage's fixture that resets more), and checks the
// code trail with `trail_check` (the one-code-per-slot check by default).
// `block` is a block of the stage or a call that hands it its working values.
template <class Fixture = FiEnStageTest>
void Run_Rows(const std::vector<Rule_Row>& rows, const std::function<bool()>& block,
              void (*trail_check)(bool) = Expect_Trail_On_Grid) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture::Fresh_State();
        Fixture::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        if (row.setup) row.setup();
        const bool stopped = block();
        EXPECT_EQ(stopped, row.stops);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        trail_check(stopped);
        if (row.check) row.check();
    }
}

// One row of a rule table for a stage whose blocks take the stage's working
// values: the row sets them up and may check them afterwards.
template <class Values>
struct Values_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void(Values&)> setup;
    bool stops;           // the block ended the stage for the word
    TextView target_out;  // target slots 1 to TargetIndex afterwards
    TextView codes_out;
    long source_index_out;
    std::function<void(const Values&)> check;  // further expectations (may be empty)
};

// Runs `block` on every row with fresh working values, each on the fresh
// sentence state of `Fixture`.
template <class Fixture, class Values>
void Run_Value_Rows(const std::vector<Values_Row<Values>>& rows, bool (*block)(Values&),
                    void (*trail_check)(bool) = Expect_Trail_On_Grid) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture::Fresh_State();
        Fixture::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        Values values{};
        if (row.setup) row.setup(values);
        const bool stopped = block(values);
        EXPECT_EQ(stopped, row.stops);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        trail_check(stopped);
        if (row.check) row.check(values);
    }
}

inline std::string Tag_Of(long slot) {
    return To_Utf8(TagAt(slot));
}

}  // namespace quorva
