// Tests that several tier-1 rule blocks ask: whether a routine they call
// completed the word, and whether the sentence is a question.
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

// The sentence's last token is a question mark.
inline bool Sentence_Is_Question() {
    return SourceWords[SourceCount] == U"?";
}

}  // namespace quorva
