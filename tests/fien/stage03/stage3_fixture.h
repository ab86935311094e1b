// The sentence state for the rules of stage 3: the shared stage state with
// the stage's own postpositions, seen-word record and per-word values, and
// rows that run one rule block or routine on fresh working values.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/fien_stage_fixture.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/stage3_blocks.h"

namespace quorva {

using Stage3_Row = Rule_Row;

class Stage3Test : public FiEnStageTest {
  public:
    static void Fresh_State() {
        FiEnStageTest::Fresh_State();
        Postpositions = U" alla aikana päällä ";
        SeenWords = U"*";
        KiinniTokenPos = 0;
        AdjectiveNounPos = 0;
        Clear_Word();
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
        FiEnStageTest::Lay(source, source_index, target, codes, tags);
        SourceWordCopy = SourceWord;
    }

  protected:
    void SetUp() override {
        FiEnStageTest::SetUp();
        Fresh_State();
    }

    // Runs `block` on every row, each on a fresh sentence state. A row that
    // ends the stage must leave exactly one code per word: the trail reaches
    // the current slot and no further.
    static void Run_Rows(const std::vector<Stage3_Row>& rows, bool (*block)(Stage3_Locals&)) {
        quorva::Run_Rows<Stage3Test>(
            rows,
            [block] {
                Stage3_Locals locals;
                return block(locals);
            },
            [](bool ended) {
                if (ended) {
                    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
                }
            });
    }
};

}  // namespace quorva
