// Tests that several tier-1 rule blocks ask: whether a routine they call
// completed the word.
#pragma once

#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/shared/preposition_phrase.h"
#include "sentence/sentence_state.h"

namespace quorva {

// The conjugation completed the verb phrase.
inline bool Conjugated() {
    Conjugate_Finnish_Verb();
    return RuleFired > 0;
}

// The case inflection completed the preposition phrase; it reports through
// RuleFired, which it never clears.
inline bool Inflected() {
    Inflect_Preposition_Phrase();
    return RuleFired > 0;
}

}  // namespace quorva
