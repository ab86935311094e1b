// Lays a sentence state for the rules of the Finnish-to-English word tools and
// stage 1, and reads it back, from compact strings: slots separated by "|"
// ("kello| |5|."), codes and tags as they stand from position 1.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "common/sentence_slots.h"
#include "dictionary/lookup.h"
#include "fien/stage01/fien_stage1.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using testing_support::Split_Slots;

// The target slots 1 to TargetIndex joined by "|".
inline Text Target_Slots() {
    Text out;
    for (long i = 1; i <= TargetIndex; ++i) {
        if (i > 1) out += U"|";
        out += TargetWords[i];
    }
    return out;
}

// The tags of slots 1 to TargetIndex + 1.
inline Text Tags_Used() {
    return RTrim(Left(SlotTags, TargetIndex + 1));
}

class FiEnRulesTest : public ::testing::Test {
  private:
    bool saved_ = false;
    Text saved_postpositions_;
    Text saved_male_names_;
    Text saved_female_names_;

  protected:
    void SetUp() override {
        SourceWords.ReDim(2000);
        TargetWords.ReDim(2000);
        Direction = U"QUORVA_SE";
        Reset_Lookup_State();
        Reset_Run_State();
        Reset_Run_Arrays();
        Reset_Sentence_State();
        Reset_Before_First_Word();
        Init_Finnish_Lists();
        if (!saved_) {
            saved_postpositions_ = Postpositions;
            saved_male_names_ = MaleNames;
            saved_female_names_ = FemaleNames;
            saved_ = true;
        }
        Postpositions = U" alla aikana ";
        MaleNames = U" matti pekka ";
        FemaleNames = U" maija liisa ";
        PossessivePronoun = U"its";
        PluralNextPos = 0;
        NumberWordPos = 0;
        FirstMention = 0;
        SourceIndex = 1;
        Clear_Word();
    }

    // The word lists belong to the whole program: later tests see them as loaded.
    void TearDown() override {
        // The run reset marks a translation as running; a later headless run
        // in the same binary would otherwise be refused as nested.
        TranslationRunning = 0;
        if (!saved_) return;
        Postpositions = saved_postpositions_;
        MaleNames = saved_male_names_;
        FemaleNames = saved_female_names_;
    }

    static void Clear_Word() {
        WordClass = 0;
        Plural = 0;
        Tense = 0;
        IngForm = 0;
        PendingWord.clear();
        Headword.clear();
        SourceWord.clear();
        OriginalWordClass = 0;
        KeepSingular = 0;
        KeptSingularWord.clear();
        RuleFired = 0;
        PrevWordClass = 0;
        PrevTense = 0;
        PrevPlural = 0;
        PrevPendingWord.clear();
        PrevHeadword.clear();
        PendingPhrase.clear();
        DeferredVerb.clear();
        WordStartTargetPos = 0;
        PluralSubject = 0;
        PluralSubjectMark = 0;
    }

  public:
    void Reset() { SetUp(); }
    static void Lay_State(TextView source, long source_index, TextView target) {
        Lay(source, source_index, target);
    }
    static void Set_Codes_And_Tags(TextView codes, TextView tags) { Codes_And_Tags(codes, tags); }

  protected:
    // Source and target slots from 1; SourceIndex and TargetIndex on the
    // given slots (the last target slot when `target_index` is 0).
    static void Lay(TextView source, long source_index, TextView target, long target_index = 0) {
        const auto s = Split_Slots(source);
        for (size_t i = 0; i < s.size(); ++i)
            SourceWords[static_cast<long>(i) + 1] = s[i];
        SourceCount = static_cast<long>(s.size());
        Clear_Stale_Source_Slots();
        SourceIndex = source_index;
        const auto t = Split_Slots(target);
        for (size_t i = 0; i < t.size(); ++i)
            TargetWords[static_cast<long>(i) + 1] = t[i];
        TargetIndex = target_index > 0 ? target_index : static_cast<long>(t.size());
        SourceWord = S(0);
        SourceToken = S(0);
    }

    static void Codes_And_Tags(TextView codes, TextView tags = U"") {
        ClassCodes = Text(codes);
        Mid_Set(SlotTags, 1, tags);
    }
};

// One row of a rule table: the state in, what to set besides, the state out.
struct Rule_Case {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    bool completes;
    TextView target_out;  // the target slots 1 to TargetIndex afterwards
    TextView codes_out;
    long source_index_out;
    std::function<void()> check;  // further expectations (may be empty)
};

}  // namespace quorva

namespace quorva {

// Runs a block on every row of a table, each on a fresh sentence state.
inline void Run_Rule_Table(FiEnRulesTest& fixture, const std::vector<Rule_Case>& cases, bool (*block)(),
                           void (*reset)(FiEnRulesTest&)) {
    (void)fixture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset(fixture);
        FiEnRulesTest::Lay_State(c.source, c.source_index, c.target);
        FiEnRulesTest::Set_Codes_And_Tags(c.codes, c.tags);
        if (c.setup) c.setup();
        const bool done = block();
        EXPECT_EQ(done, c.completes);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        EXPECT_EQ(SourceIndex, c.source_index_out);
        if (c.check) c.check();
    }
}

}  // namespace quorva
