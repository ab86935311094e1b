// The rule blocks of stage 10, in the order the stage runs them, and the
// small rule routines that only this stage calls. Each block returns true
// when one of its rules ended the stage for the word (a completion, a merge
// into an earlier slot, a dropped word); the stage then returns at once and
// stage 11 is not called.
#pragma once

namespace quorva {

bool Stage10_Genitive_Chains_Merges_And_Verb_Completions();
bool Stage10_Ly_Adverbs_Hyphen_Joins_And_Of_Chains();
bool Stage10_Infinitives_Pending_Words_And_Genitive_Joins();
bool Stage10_Merges_Agreement_And_Word_Senses();
bool Stage10_Genitive_Phrases_Coordination_And_Auxiliaries();
bool Stage10_Perfects_Quantities_And_Continuation();
bool Stage10_Number_Merges_Agreement_And_Fixed_Senses();
bool Stage10_Genitive_Coordination_Minen_Phrases_And_Negation();

// An -ly adverb after a verb moves into the verb's slot: after a listed
// auxiliary that opens the slot ("has quickly been"), or in front of a
// one-word verb ("quickly ran"). Sets `handled` to 1 when it moved.
void Place_Ly_Adverb(long& handled);

// At the start of a sentence, "first word, genitive noun, (adjective,) noun"
// becomes one slot "noun of the genitive first-word", followed by a comma.
// Sets `handled` to 1 when it rebuilt the phrase.
void Rebuild_Of_Phrase(long& handled);

// Writes the auxiliary and "not" into the slot of the first negation code
// ("does not", "did not", "has not", or the waiting auxiliary) and codes the
// current verb. Sets `handled` to 1 when it placed one; with no negation
// code on the trail it changes nothing.
void Place_Negated_Auxiliary(long& handled);

// Before a past participle, a simple-tense auxiliary inside the slots two,
// four and six back becomes the matching form of "have" ("it is not" ->
// "it has not").
void Make_Perfect_Auxiliary();

// A waiting possessive phrase ("their", "of their") whose first word opens
// the previous slot takes the current word into that slot. Sets `handled`
// to 1 when it joined.
void Merge_Pending_Possessive(long& handled);

}  // namespace quorva
