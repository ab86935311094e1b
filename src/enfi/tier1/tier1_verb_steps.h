// The two steps with which every tier-1 verb-form routine starts: the verb is
// split from the rest of its translation, and its forms are read from the
// verb table.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Keeps the first word of the current target word (the verb) and returns the
// rest with one blank in front, empty for a one-word translation.
Text Split_Verb_Phrase();

// Form k of `verb` by the last verb table: the verb less its last EndingCut
// letters, then slot k. A verb that the table does not know (no form at all)
// or one shorter than the cut keeps its text, so that no letters are lost.
Text Verb_Table_Form(const Text& verb, long k);

}  // namespace quorva
