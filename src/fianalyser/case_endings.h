// The case-ending analysis of a Finnish word and the routines it ends with:
// the participle probe and the adessive-possession rules.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Runs the case-ending rules on LookupWord. With case_seen above 0 it first
// takes the preposition of the ending into PendingWord and cuts the ending.
// Reports through LookupFound and PendingWord.
void Check_Case_Ending(long& case_seen, Text& preposition);
// Looks for a participle of a verb in LookupWord less `cut` letters plus
// `ending`; a verb hit is appended with Tense 3.
void Try_Participle(long& cut, Text& ending);
// The possession phrases of an adessive word found by the case-ending
// analysis ("minulla on": I have).
void Check_Adessive_Possession();

}  // namespace quorva
