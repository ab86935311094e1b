// The rule list of the second English-to-Finnish tier, in its order of
// priority, and what its rules share within one word. Each block returns true
// when one of its rules ended the word; a block that ends nothing hands every
// change it made (a step back, an opened slot, a consumed source word) to the
// blocks after it, which read TargetIndex and SourceIndex afresh.
#pragma once

namespace quorva {

// The first slot positions of a preposition ("90") and of an auxiliary
// ("95") in the code trail as it stood when tier 2 began the word, 0 for
// none; rules read them as recorded, also after they changed the trail.
extern long PrepositionCodePos;
extern long AuxiliaryCodePos;

// Records ClauseCodePos and the two positions above from the trail, on the
// code grid only.
void Tier2_Code_Positions();

bool Tier2_Duplicates_Titles_And_First_Words();
bool Tier2_Numbers_Noun_Phrase_Joins_And_Coordination();
bool Tier2_Preposition_Phrases_Capitals_And_Case_Codes();
bool Tier2_Verb_Forms_Of_Chains_And_Object_Pronouns();
bool Tier2_Phrase_Ends_Name_Joins_And_Clock_Times();
bool Tier2_Prepositions_Of_Chains_And_Relatives();
bool Tier2_Ing_Verbs_Pronoun_Passives_And_Of_Genitives();
bool Tier2_Word_Senses_Class_Marks_And_Partitives();
bool Tier2_Genitive_Nouns_Compounds_And_Pronoun_Passive();
bool Tier2_Postposition_Phrases_Objects_And_Relatives();
bool Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs();
bool Tier2_Possessive_Suffixes_And_Adjective_Phrases();

// Small steps that several blocks take.
//
// When the source word begins with a capital (or with no letter at all), so
// does the current target word.
void Capitalise_After_Capital();
// The case inflection of a preposition phrase, with the report cleared
// first: true when it completed the word itself (it appended the code, or
// joined the word into a slot that has one).
bool Preposition_Phrase_Completed();

}  // namespace quorva
