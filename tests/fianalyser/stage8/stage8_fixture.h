// Stage 8 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder: the word at the cursor reaches stage 8
// as stage 7 hands it on, and the test reads what stage 8 left.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage8/fi_analyse_stage_8.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "lexicon/word_lists.h"
#include "windows/forms.h"

namespace quorva {

// A sentence around the word: source slots from 1 ("ei| |tehdä"), the
// cursor, the target slots before the word ("not| "; empty for none), the
// code trail, and the flags of the previous word.
struct Stage8Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
    long plural_subject = 0;
};

class Stage8Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        IrregularVerbs += U"*buy#bought,bought%";
        // Stem pairs of the fixture's verb: osta- and the past passive
        // ostettiin are forms of ostaa.
        VerbStemTables[1] += U"/ta#taa";
        VerbStemTables[6] += U"/ettiin#aa";
        Form1.Combo1.Clear();
        CompoundTriedPos = 0;
        CompoundMode = false;
    }
    void TearDown() override {
        CompoundMode = false;
        AnalyserTest::TearDown();
    }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case unless `analysed` names another (a part of the token), and the
    // stages before left LookupWord changed.
    void Lay(const Stage8Context& c, TextView analysed = U"") {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PluralSubject = c.plural_subject;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        AnalysedWord = analysed.empty() ? LCase(S(0)) : Text(analysed);
        LookupWord = U"-";
    }

    Outcome Stage8(const Stage8Context& c, TextView analysed = U"") {
        Lay(c, analysed);
        Fi_Analyse_Stage_8();
        return Result();
    }
};

}  // namespace quorva
