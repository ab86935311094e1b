// The analyses of the parts of one unknown word, kept so that a part analysed
// again in the same state is not analysed again. The passes of the handler
// cut the word in many ways, and the same rest is often handed to the
// word-form analysis by two passes (the first split and the street-name
// split, the prefix route and the part-by-part split) with nothing between
// them that the analysis reads having changed.
//
// The word-form analysis is a function of the part and of the sentence and
// lookup state it reads. An analysis is replayed only when every piece of
// that state equals what it was when the part was analysed before; the
// replay then writes what the analysis wrote. What the analysis reads and
// writes, and why the rest may be left out, is set out where the state is
// listed (part_analysis_memo.cpp). The kept analyses are forgotten at the
// start of every word.
#pragma once

#include "fianalyser/unknown_words/unknown_word_steps.h"

namespace quorva {

// Forgets every kept analysis; the handler calls it for each word.
void Forget_Part_Analyses();

// Analyses the part in LookupWord with `analyse` (the handler's run of the
// word-form analysis on a part), or replays its earlier analysis in the same
// state. True on a hit, as `analyse` answers. With `keep` false the analysis
// is not kept for a later replay.
bool Analyse_Part_Once(const UnknownWordWork& w, bool (*analyse)(const UnknownWordWork&), bool keep = true);

// For tests: Off analyses every part; Checked analyses every part and
// compares what it wrote with what a replay would have written.
enum class PartMemoMode { On, Off, Checked };
void Set_Part_Memo_Mode(PartMemoMode mode);
struct PartMemoCounts {
    long replays = 0;     // analyses replayed (Checked: that a replay would have served)
    long mismatches = 0;  // Checked: replays that would have written other values
};
PartMemoCounts Part_Memo_Counts();

}  // namespace quorva
