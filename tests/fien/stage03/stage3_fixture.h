// Lays a sentence state for the rules of stage 3 from compact strings (slots
// separated by "|", codes and tags from position 1) and runs one rule block
// or routine on it, row by row.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/sentence_slots.h"
#include "dictionary/lookup.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/stage3_blocks.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// One row of a rule table: the state in, what to set besides, the state out.
struct Stage3_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    bool ended;
    TextView target_out;  // target slots 1 to TargetIndex afterwards
    TextView codes_out;
    long source_index_out;
    std::function<void()> check;  // further expectations (may be empty)
};

class Stage3Test : public ::testing::Test {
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
            saved_ = true;
        }
        Postpositions = U" alla aikana päällä ";
        PossessivePronoun = U"its";
        SeenWords = U"*";
        FirstMention = 0;
        KiinniTokenPos = 0;
        AdjectiveNounPos = 0;
        Clear_Word();
    }

    void TearDown() override {
        TranslationRunning = 0;
        if (saved_) Postpositions = saved_postpositions_;
    }

    // The state every word starts from.
    static void Clear_Word() {
        WordClass = 0;
        OriginalWordClass = 0;
        Plural = 0;
        Tense = 0;
        IngForm = 0;
        PendingWord.clear();
        PendingPhrase.clear();
        DeferredVerb.clear();
        Headword.clear();
        SourceWord.clear();
        SourceWordCopy.clear();
        CapitalisedWord = 0;
        RuleFired = 0;
        PrevWordClass = 0;
        PrevTense = 0;
        PrevPlural = 0;
        PrevPendingWord.clear();
        PrevHeadword.clear();
        PluralSubjectMark = 0;
        KeepSingular = 0;
        WordStartTargetPos = 0;
        KeptSingularWord.clear();
        PastDoneSourcePos = 0;
        IngDoneSourcePos = 0;
        PluralDoneSourcePos = 0;
    }

    // Source and target slots from 1, SourceIndex on `source_index`,
    // TargetIndex on the last target slot, the code trail and the tags.
    static void Lay(TextView source, long source_index, TextView target, TextView codes = U"",
                    TextView tags = U"") {
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
        Clear_Stale_Source_Slots();
        SourceWordCopy = SourceWord;
        SourceToken = SourceWord;
    }

    // Runs `block` on every row, each on a fresh sentence state. A row that
    // ends the stage must leave exactly one code per word: the trail reaches
    // the current slot and no further.
    void Run_Rows(const std::vector<Stage3_Row>& rows, bool (*block)(Stage3_Locals&)) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            SetUp();
            Lay(row.source, row.source_index, row.target, row.codes, row.tags);
            if (row.setup) row.setup();
            Stage3_Locals locals;
            const bool ended = block(locals);
            EXPECT_EQ(ended, row.ended);
            EXPECT_EQ(To_Utf8(testing_support::Target_Slots()), To_Utf8(row.target_out));
            EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
            EXPECT_EQ(SourceIndex, row.source_index_out);
            if (ended) {
                EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
            }
            if (row.check) row.check();
        }
    }

  private:
    bool saved_ = false;
    Text saved_postpositions_;
};

}  // namespace quorva
