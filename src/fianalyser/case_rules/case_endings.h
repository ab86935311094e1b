// The case-ending analysis of a Finnish word and the routines it ends with:
// the participle probe and the adessive-possession rules.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Runs the case-ending rules on LookupWord. With case_seen above 0 the cut
// step takes the preposition of the ending into PendingWord and cuts that
// many letters; `preposition` is appended to the cut word. Reports through
// LookupFound (the translation at TargetIndex) and PendingWord.
void Check_Case_Ending(long& case_seen, Text& preposition);
// Looks for the verb of a passive past participle in LookupWord less `cut`
// letters plus `ending`; a verb hit is made an English past participle with
// Tense 3, and an "on"/"oli" before it becomes a perfect. Neither argument
// is changed.
void Try_Participle(long& cut, Text& ending);
// The possession phrases of an adessive word found by the case-ending
// analysis ("minulla on": I have) and the preposition of any found word.
// Never changes LookupFound.
void Check_Adessive_Possession();
// The adessive owner in the last target slot before its "has", "had" ...: a
// common noun in small letters takes "the" ("the boy has"); a name, a
// pronoun, a quantifier, a noun after its modifier and the last part of a
// compound keep their words.
void Adessive_Owner_Article();

}  // namespace quorva
