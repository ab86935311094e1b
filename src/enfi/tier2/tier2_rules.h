// The rule list of the second English-to-Finnish tier, in its order of
// priority, and what its rules share within one word. Each block returns true
// when one of its rules ended the word; a block that ends nothing hands every
// change it made (a step back, an opened slot, a consumed source word) to the
// blocks after it, which read TargetIndex and SourceIndex afresh.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The first slot positions of a preposition ("90") and of an auxiliary
// ("95") in the code trail as it stood when tier 2 began the word, 0 for
// none; rules read them as recorded, also after they changed the trail.
extern long PrepositionCodePos;
extern long AuxiliaryCodePos;

// Records ClauseCodePos and the two positions above from the trail, on the
// code grid only.
void Tier2_Code_Positions();

// A row of the rules' fixed word tables: a word and the word it becomes.
struct Replacement {
    const char32_t* from;
    const char32_t* to;
};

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
bool Tier2_Plural_First_Words_Participles_And_Coordination();
bool Tier2_Clause_Openers_Pasts_And_Postposition_Phrases();
bool Tier2_Neutral_Slots_Pronoun_Subjects_And_Names();
bool Tier2_Of_Chains_Adjective_And_Plural_Forms();
bool Tier2_Genitive_S_Verb_Pasts_And_Postpositions();
bool Tier2_Possession_Perfects_Participles_And_Plural_Subjects();
bool Tier2_Coordination_Miseksi_Essive_And_Plurals();
bool Tier2_Word_Order_Tense_And_Have_Phrases();
bool Tier2_Past_Forms_Objects_And_Genitive_Joins();
bool Tier2_Word_Sense_Fixes();
bool Tier2_Passive_And_Genitive_Pronouns_And_Senses();
bool Tier2_Case_Prepositions_Possessor_Chains_And_Clean_Up();
bool Tier2_Auxiliaries_Modals_And_Hyphenated_Words();

// Small steps that several blocks take.
//
// When the source word begins with a capital (or with no letter at all), so
// does the current target word.
void Capitalise_After_Capital();
// The case inflection of a preposition phrase, with the report cleared
// first: true when it completed the word itself (it appended the code, or
// joined the word into a slot that has one).
bool Preposition_Phrase_Completed();
// Joins `text` as the previous word's slot and steps back onto it: the
// previous word and the current one become one entry.
void Join_Back(const Text& text);
// Inflects only the first word of the current target word: declines it in
// `mode` and makes it form k, the rest of the entry following unchanged.
void Inflect_First_Word(long mode, long k);
// Form k of target slot TargetIndex + n by a fresh declension (mode 1), or
// the slot's text when the form cannot be built.
Text Declined_Form(long n, long k);
// The target slots TargetIndex + a and TargetIndex + b exchange their words.
void Swap_Slots(long a, long b);
// Opens a slot after the current word: a separator and a copy of the
// current word, which becomes the current word one slot pair further on.
void Open_Slot_After();
// The verb form of the current word in ending slot k, built afresh from
// the verb entry as the conjugation found it.
void Verb_Form(long k);

}  // namespace quorva
