// The rule blocks of stage 8, in the order the stage runs them. Each block
// returns true when one of its rules ended the word (completed it with its
// code, or joined it into an earlier slot whose code is then the trail's
// last), which ends the stage and with it the word's rule chain.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Stage8_Noun_Groups_Genitives_And_Translative_Joins();
bool Stage8_Tense_Forms_And_Modal_Negation();
bool Stage8_Perfects_Coordination_And_Adessive_Possession();
bool Stage8_Pending_Prepositions_Negated_Perfects_And_Agreement();
bool Stage8_Genitive_Phrases_Numbers_And_Word_Senses();
bool Stage8_Pending_Phrases_Negation_And_Modals();
bool Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups();
bool Stage8_Pending_Words_Dates_And_Word_Senses();
bool Stage8_Possessive_Clean_Up_And_Infinitives();
bool Stage8_Pronouns_Codes_And_Genitive_Phrases();
bool Stage8_Quantities_Noun_Joins_And_Infinitives();

// The modal verbs that take "not" and a bare infinitive.
inline constexpr TextView kStage8Modals = U" can could would should must cannot ";
inline constexpr TextView kStage8PlainModals = U" can could would should must ";
inline constexpr TextView kStage8Possessives = U" my your our their his her its ";

// Calls a shared rule list with RuleFired cleared first, so that only its
// own completion of the word ends the stage (a flag left over from an earlier
// routine would end the chain with no code for the word).
bool Stage8_Fired(void (*routine)(long& handled));

// Completes an auxiliary or a form of "be" with code "95". A subject pronoun
// still waiting in PendingWord ("olin": "i" and "was") goes in front first:
// no later stage runs for the word, so it would be lost.
bool Stage8_Complete_Auxiliary();

// Drops the current word: its slot is given up and the previous slot, whose
// code is the trail's last, becomes the current one. At the first word there
// is no earlier slot to fall back to, so the slot is emptied and coded
// neutral instead.
bool Stage8_Drop_Current_Word();

}  // namespace quorva
