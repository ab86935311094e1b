// The rule blocks of stage 2, in the order the stage runs them, and the rule
// routines that only stage 2 calls. Each block returns true when it completed
// the word (or stopped it in a joined slot), which ends the stage and with it
// the rule chain for the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Stage2_Comparatives_Ages_And_Minen_Nouns();
bool Stage2_Perfect_Forms_Negation_And_Joined_Phrases();
bool Stage2_Passive_Forms_Joins_And_Word_Senses();
bool Stage2_Postposition_Phrases_And_Look_Ahead_Senses();
bool Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries();
bool Stage2_Articles_Genitive_Marks_And_Minen_Objects();
bool Stage2_Minen_Cases_Negated_Perfects_And_When_Clauses();
bool Stage2_Genitives_Names_Numbers_And_Articles();
bool Stage2_Genitive_Phrases_Numerals_And_Word_Joins();
bool Stage2_Verb_Groups_Questions_And_Coordination();
bool Stage2_Fixed_Phrases_Fronted_Participles_And_Pending_Verbs();
bool Stage2_Perfects_Quantities_Questions_And_Dates();

// A -minen verbal noun (already an -ing form) joined with the noun before it.
// Sets `handled` (RuleFired) to 1 when it completed the word; never clears it.
void Translate_Minen_Noun(long& handled);
// "do"/"does" before the subject of a question and the waiting verb phrase
// placed after it. Clears `handled` on entry; 1 when it completed the word.
void Insert_Do_Auxiliary(long& handled);
// " of" after a quantity word before the current noun ("a lot of").
void Add_Of_After_Quantity();

// The shared rule lists that report through RuleFired, called on a clear flag
// so that only their own completion stops the stage.
bool Verb_Group_Fired();
bool To_Be_Rules_Fired();


}  // namespace quorva
