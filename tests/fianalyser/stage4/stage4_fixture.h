// Stage 4 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder: the word at the cursor is handed to
// stage 4 as stage 3 hands it, and the test reads what stage 4 (and the
// stages after it) left.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "fianalyser/stage4/fi_analyse_stage_4.h"
#include "lexicon/word_lists.h"

namespace quorva {

// A sentence around the word: source slots from 1 ("he| |ostavat"), the
// cursor, the target slots before the word ("they| "; empty for none), the
// code trail, and the flags of the previous word.
struct Stage4Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_plural = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
    Text prev_headword{};    // the previous word's headword
};

class Stage4Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        IrregularVerbs += U"*buy#bought,bought%*drink#drank,drunk%";
    }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case unless `analysed` names another (a part of the token). Stage 3
    // kept the same word.
    void Lay(const Stage4Context& c, TextView analysed = U"") {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        PrevHeadword = c.prev_headword;
        LookupWord = LCase(S(0));
        AnalysedWord = analysed.empty() ? LookupWord : Text(analysed);
        SavedProbeWord = AnalysedWord;
    }

    Outcome Stage4(const Stage4Context& c, TextView analysed = U"") {
        Lay(c, analysed);
        Fi_Analyse_Stage_4();
        return Result();
    }
};

}  // namespace quorva
