// Stage 3 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder: the word at the cursor is handed to
// stage 3 as the analyser's entry hands it, and the test reads what stage 3
// (and the stages after it) left.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "lexicon/word_lists.h"

namespace quorva {

// A sentence around the word: source slots from 1 ("he| |ostavat"), the
// cursor, the target slots before the word ("they| "; empty for none) and the
// code trail, and the flags of the previous word.
struct Stage3Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_plural = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
};

class Stage3Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        IrregularVerbs += U"*buy#bought,bought%*fall#fell,fallen%*say#said,said%";
    }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case unless `analysed` names another (a part of the token).
    void Lay(const Stage3Context& c, TextView analysed = U"") {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        LookupWord = LCase(S(0));
        AnalysedWord = analysed.empty() ? LookupWord : Text(analysed);
    }

    Outcome Stage3(const Stage3Context& c, TextView analysed = U"") {
        Lay(c, analysed);
        Fi_Analyse_Stage_3();
        return Result();
    }
};

}  // namespace quorva
