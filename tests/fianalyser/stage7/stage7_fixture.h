// Stage 7 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder and a few stem-change pairs: the word at
// the cursor is handed to stage 7 as stage 6 hands it, and the test reads
// what stage 7 (and the last stage after it) left.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage7/fi_analyse_stage_7.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"

namespace quorva {

// A sentence around the word: source slots from 1 ("koirat| |kävelevät"),
// the cursor, the target slots before the word ("dogs| "; empty for none),
// the code trail, and the flags of the previous word.
struct Stage7Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_plural = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
    Text possessive = U"its";
};

class Stage7Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        // The verb stems in -ele of verbs in -ellä (kävele- : kävellä).
        VerbStemTables[1] = U"/ele#ellä" + VerbStemTables[1];
    }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case, and the word reaches stage 7 as another form (stage 6 leaves
    // LookupWord as its rules left it).
    void Lay(const Stage7Context& c) {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        PossessivePronoun = c.possessive;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        AnalysedWord = LCase(S(0));
        LookupWord = U"-";
        LookupFound = 0;
    }

    Outcome Stage7(const Stage7Context& c) {
        Lay(c);
        Fi_Analyse_Stage_7();
        return Result();
    }
};

}  // namespace quorva
