// The word loop of one sentence: every pass takes the token at SourceIndex to
// its lookup and analysis, gives a word that nothing found its fall-backs,
// runs the rule chain of the direction and completes the word.
#pragma once

namespace quorva {

enum class WordLoopEnd {
    EndSentence,  // the sentence's words are done: assemble and store it
    EndRun,       // the run ends here (single-word mode, a double-click look-up)
};

// Runs SourceIndex from 1 to SourceCount as it stands at the start.
// `highest_slot` gets the highest slot the cursor or SourceCount reached.
WordLoopEnd Run_Word_Loop(long& highest_slot);

}  // namespace quorva
