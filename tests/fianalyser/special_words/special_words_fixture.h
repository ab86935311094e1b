// The special-word routines over the fixture dictionary of this folder: a
// sentence laid from compact strings, the routine called on the word at the
// cursor as the per-word analysis calls it, and what it left behind.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/special_words/special_words.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "lexicon/direction.h"
#include "lexicon/word_lists.h"

namespace quorva {

// What a special-word routine left: the analysis outcome and the cursor.
struct SpecialOutcome {
    Outcome outcome;
    long source_index;
    bool genitive;  // the mark of the slot at TargetIndex
};

inline std::ostream& operator<<(std::ostream& out, const SpecialOutcome& o) {
    return out << o.outcome << " SI " << o.source_index << " gen " << o.genitive;
}

class SpecialWordsTest : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        CompoundTriedPos = 0;
        CompoundTriedWord.clear();
    }

    // Source slots from 1 ("1990-luvun| |alusta"), the cursor on `index`, the
    // target slots before the word ("we| "; empty for none). SourceWord is the
    // token as written and LookupWord the same in lower case, as the per-word
    // analysis hands a word over.
    void Lay(TextView source, long index = 1, TextView target = U"", TextView codes = U"") {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(source, index, target, codes);
        if (target.empty()) TargetIndex = 0;
        SourceWord = S(0);
        LookupWord = LCase(S(0));
        LookupFound = 0;
        // The rule chain clears the hyphen routine's slot guard for every word.
        CompoundTriedPos = 0;
    }

    static SpecialOutcome Left_Behind() { return {Result(), SourceIndex, GenitiveFlags[TargetIndex] > 0}; }
};

}  // namespace quorva
