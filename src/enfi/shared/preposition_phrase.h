// A noun phrase after an English preposition put into the Finnish case that
// stands for the preposition.
#pragma once

namespace quorva {

// Works on the current word after an English preposition that still waits in
// the target slots (the trail ends in "90", or in "9001" or "9005" with a noun
// or an adjective between them). It gives the word the case ending of the
// preposition, fitted to the word (vowel harmony, stem, illative, agreement,
// numbers, names), rewrites the target slots, ClassCodes and SlotTags, and
// sets RuleFired to 1 or 2 when it completed the word. It never clears
// RuleFired.
void Inflect_Preposition_Phrase();

// The source slot of the last English "into" of the sentence, which the
// analysis reads as "to" (0 when none): the phrase after it takes the
// illative of the word's own paradigm (taloon), where "to" alone may be the
// allative (talolle).
extern long IntoSourceIndex;

}  // namespace quorva
