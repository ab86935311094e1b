// Whether the clause so far holds a postposition, a preposition, "of" or an
// auxiliary: the English-to-Finnish tiers and the verb conjugation test it
// before they treat a word as the start of a clause.
#pragma once

namespace quorva {

// The sum of the first slot positions of the codes "61", "90", "91" and "95"
// in ClassCodes (each 0 when absent), searched on the code grid only, so a
// code never matches across two codes ("0905" holds no "90"). It is 0
// exactly when the trail holds none of the four.
long Clause_Code_Pos();

}  // namespace quorva
