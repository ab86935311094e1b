// What the later stages use of stage 3: the sense choice for the verbs of
// showing and affecting, the ja/tai coordination routine, and the record of
// nouns already met (SeenWords, FirstMention), which the sentence state keeps
// for the whole run.
#pragma once

#include "sentence/sentence_state.h"

namespace quorva {

// Turns "show", "impact" and "affect" into "look", "seem" or "appear" where
// the Finnish context asks for a verb of seeming. Appends no code, reports
// nothing and never ends its caller.
void Choose_Seem_Look();

// Coordination with "ja" and "tai" around the current word. `handled` is
// RuleFired itself: set to 1 when the word is complete, otherwise left as it
// was (a merge may still have changed the slots).
void Join_Coordinated_Words(long& handled);

}  // namespace quorva
