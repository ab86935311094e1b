// Stage 5 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder: the word at the cursor is handed to
// stage 5 as stage 4 hands it, and the test reads what stage 5 (and the
// stages after it) left.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage5/fi_analyse_stage_5.h"
#include "lexicon/word_lists.h"

namespace quorva {

// A sentence around the word: source slots from 1 ("he| |ostavat"), the
// cursor, the target slots before the word ("they| "; empty for none), the
// code trail, and the flags of the previous word.
struct Stage5Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_plural = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
};

class Stage5Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
    }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case, and the word reaches stage 5 as another form (stage 4 leaves
    // LookupWord as its rules left it).
    void Lay(const Stage5Context& c) {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        AnalysedWord = LCase(S(0));
        LookupWord = U"-";
    }

    Outcome Stage5(const Stage5Context& c) {
        Lay(c);
        Fi_Analyse_Stage_5();
        return Result();
    }
};

}  // namespace quorva
