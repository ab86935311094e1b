// Empty bodies for the parts of the first English-to-Finnish tier still being
// built: a block fires no rule, a routine changes nothing. Each leaves this
// file when its real body is written.
#include "enfi/tier1_routines.h"
#include "enfi/tier1_rules.h"

namespace quorva {

bool Tier1_Auxiliaries_Tense_And_Possession() { return false; }
bool Tier1_Noun_Phrases_Prepositions_And_Dates() { return false; }
bool Tier1_Noun_Phrase_Joins_Genitives_And_Numbers() { return false; }
bool Tier1_Possession_Be_Forms_And_Plurals() { return false; }
bool Tier1_Preposition_Phrases_Agreement_And_Ing_Forms() { return false; }
bool Tier1_Tense_Participles_And_Question_Verbs() { return false; }
bool Tier1_Auxiliaries_Participles_And_Word_Senses() { return false; }
bool Tier1_Genitive_Joins_Passive_Agents_And_Questions() { return false; }
bool Tier1_Numbers_Of_Phrases_And_Possession() { return false; }
bool Tier1_Class_Settling_Slot_Joins_And_Word_Fixes() { return false; }

void Make_Genitive_At(long&) {}
void Make_Minen_Genitive() {}
void Make_Partitive_Plural() {}
void Make_Adessive_Possession() {}
void Join_Lainen_Compound() {}
void Make_Long_Vowel_Verb() {}
void Make_Passive_Past_Verb() {}
void Make_Perfect_Verb() {}
void Make_Present_Stem_Verb() {}
void Make_Va_Participle() {}
void Make_Do_Question() {}
void Make_Modal_Question() {}

}  // namespace quorva
