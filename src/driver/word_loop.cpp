#include "driver/word_loop.h"

#include <algorithm>

#include "driver/word_steps.h"
#include "sentence/sentence_state.h"

namespace quorva {

WordLoopEnd Run_Word_Loop(long& highest_slot) {
    const long end_value = SourceCount;
    highest_slot = SourceCount;
    // Every pass moves the cursor on; the bound only stops a rule that moved
    // it back from looping for ever.
    long passes = 0;
    for (SourceIndex = 1; SourceIndex <= end_value && passes <= 2 * kSlotCount; ++SourceIndex, ++passes) {
        highest_slot = std::max({highest_slot, SourceIndex, SourceCount});
        WordPath path = Take_Word_To_Lookup();
        WordStep step;
        if (path == WordPath::Copy) {
            step = Copy_Token_Through();
        } else {
            if (!Handle_Unknown_Steps()) return WordLoopEnd::EndRun;
            step = Complete_Word();
        }
        highest_slot = std::max({highest_slot, SourceIndex, SourceCount});
        if (step == WordStep::EndRun) return WordLoopEnd::EndRun;
        if (step == WordStep::EndSentence) break;
    }
    return WordLoopEnd::EndSentence;
}

}  // namespace quorva
