// The rule blocks of the case-ending analysis, in the order in which
// Check_Case_Ending runs them, and the per-call state they share. Each block
// returns true when the analysis has ended (a rule returned); a block that
// returns false leaves the word to the next block, found or not.
#pragma once

#include <initializer_list>

#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"

namespace quorva {

struct CaseEndingWord {
    Text Entry;         // W as it came in, after the hyphen step; never cut
    long& CaseSeen;     // letters of the ending that the cut step removes
    const Text& Prep;   // appended to W in the cut step
    long EndingColumn;  // column of the entry word's ending in CaseEndings, 0 for none
};

// Rules on the whole word, up to the cut step.
bool Case_Whole_Word_Rules(CaseEndingWord& word);
// The cut step: the preposition of the ending goes to PendingWord and the
// ending is cut off W.
void Case_Cut_Step(CaseEndingWord& word);
// Stem rules on the cut word: plural and oblique stems, weak grades.
bool Case_Stem_Rules(CaseEndingWord& word);
// The last stem rules: comparatives, participles and verbal nouns.
bool Case_Last_Stem_Rules(CaseEndingWord& word);

// The preposition that stands in CasePrepositions in the column that begins
// at position `column` of CaseEndings; empty for column 0 or a blank there.
Text Case_Preposition_At(long column);

// A stem-rule row: runs only while nothing is found and its test holds;
// probes in turn, true on a hit.
inline bool Row(bool test, std::initializer_list<ProbeStep> steps) {
    return !Hit() && test && Probes(steps);
}
// One verb or noun stem probe, true on a hit.
bool Verb_Stem(long mode, long cut, TextView ending);
bool Noun_Stem(long mode, long cut, TextView ending);
// A found word of a class above 5 is no base of a case form: take it back.
void Withdraw_Above_Class_5();

}  // namespace quorva
