// Finnish verb conjugation for English to Finnish: the finite verb phrase of
// the current verb from its subject, tense, number and the clause before it.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The current slot as the lookup wrote it, kept by Conjugate_Finnish_Verb on
// every call; Make_Verb_Form_At puts it back before it builds a form.
extern Text SavedVerbEntry;
// The class of the previous English word as the last rule tier recorded it.
extern long LastTaggedClass;

// Recomputes ClauseCodePos, sets RuleFired to 0 and keeps T0 in
// SavedVerbEntry; sets RuleFired to 1 when it completed the verb phrase.
void Conjugate_Finnish_Verb();

}  // namespace quorva
