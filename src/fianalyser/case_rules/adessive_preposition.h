// The English preposition of a Finnish adessive word (-lla/-llä).
#pragma once

#include "runtime/text.h"

namespace quorva {

// Chooses "in", "on", "by" or "with" for the current adessive word from its
// own ending, its dictionary entry and the prepositions of the words before
// it, and leaves the choice in PendingWord. The list of endings runs only
// while PendingWord holds "on". LookupWord takes the cut and the ending for
// the run and is put back when no test of the list fired.
void Choose_Adessive_Preposition(long cut, TextView ending);

}  // namespace quorva
