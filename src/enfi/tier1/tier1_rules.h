// The rule list of the first English-to-Finnish tier, in its order of
// priority, and the working variables its rules share within one word.
// Each block returns true when one of its rules ended the tier for the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Working variables of one call of EnFi_Tier_1; emptied at every call.
struct Tier1Locals {
    long WorkPos = 0;  // the slot the head moved the word to; later a scratch position
    Text WorkWord;     // the moved word; later a scratch copy of a target word
    long Pos61 = 0;    // first positions of codes in ClassCodes, 0 when absent
    long Pos90 = 0;
    long Pos91 = 0;
    long Pos95 = 0;
    long PrepCodePos = 0;  // Pos61 + Pos90 + Pos91
    long Pos29 = 0;
    long WorkFlag = 0;
    Text WorkText;
    Text WorkText2;
    Text WorkVowel;
    // An earlier rule of this pass has put the current word in its
    // partitive plural; the later plural rules leave its form alone.
    bool PartitivePluralMade = false;
};
extern Tier1Locals Tier1;

// A plural noun-like word held back for a later rule; lives for the whole run.
extern Text HeldPluralNoun;

// A plural noun phrase at the head of a clause that the rules put in the
// partitive plural before they know what follows it ("uusi johtajia"): its
// slot, the source slot of its noun, the text it got and the nominative
// plural it takes as the subject of a finite verb right after it ("uudet
// johtajat tapasivat").
struct PluralSubjectNote {
    long Slot = 0;
    long SourceSlot = 0;
    Text Partitive;
    Text Nominative;
    // The determiner in the slot before, as it goes with the subject
    // ("moni": "monet"); empty where it stays or there is none.
    Text Determiner;
};
extern PluralSubjectNote PendingPluralSubject;

// Notes the phrase now in `slot`, the current noun its last word, with the
// nominative plural it takes as a subject.
void Note_Plural_Subject(long slot, const Text& nominative, const Text& determiner = Text());
// The Finnish determiner `word` of a plural noun as it stands before a
// nominative plural subject ("nämä", "kaikki", "moni": "monet"); empty for
// any other word.
Text Determiner_Of_Plural_Subject(const Text& word);
// The same determiner before a partitive plural noun ("moni": "monia",
// "eräs": "joitakin"); any other word as it stands.
Text Determiner_Before_Partitive_Plural(const Text& word);
// The current word is a finite verb or an auxiliary right after the noted
// phrase: the phrase becomes the nominative plural subject, marked "pl" for
// the verb's person.
void Plural_Subject_Before_Verb();
// The phrase whose first word is in target slot `slot` opens a clause: it
// opens the sentence, or follows a comma, a conjunction or a verb; `before`
// is the source slot of the English word before it, "the", "these" or
// "those" passed over.
bool Opens_Clause(long slot, long before);
// The nominative plural of the Finnish noun or adjective `word` (its last
// word when it holds several), or the word as it stands.
Text Nominative_Plural_Of(const Text& word);

// The code-position step: the four code positions and ClauseCodePos; `full`
// also recomputes PrepCodePos (and, on the first run, Pos29 and WorkFlag).
void Tier1_Code_Positions(bool full, bool first);

bool Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
bool Tier1_Possession_Genitives_And_Subject_Pronouns();
bool Tier1_Auxiliaries_Tense_And_Possession();
bool Tier1_Noun_Phrases_Prepositions_And_Dates();
bool Tier1_Noun_Phrase_Joins_Genitives_And_Numbers();
bool Tier1_Possession_Be_Forms_And_Plurals();
bool Tier1_Preposition_Phrases_Agreement_And_Ing_Forms();
bool Tier1_Tense_Participles_And_Question_Verbs();
bool Tier1_Auxiliaries_Participles_And_Word_Senses();
// Sets the word's sense only; never completes it.
bool Tier1_Leave_Without_An_Object();
bool Tier1_There_Is_No();
bool Tier1_Noun_Owner_Has_No();
bool Tier1_Question_Word_And_Do_Before_A_Noun();
bool Tier1_Never_Before_A_Verb();
bool Tier1_Negated_Progressive();
bool Tier1_Be_Question_With_Pronoun();
bool Tier1_Passive_Of_Saying_And_To();
bool Tier1_Run_Out_Of();
bool Tier1_Noun_After_A_Quantity();
// A noun right after a count above one into the partitive singular.
bool Tier1_Noun_After_A_Count();
// A day and a month into the Finnish date (17. toukokuuta).
bool Tier1_Day_And_Month();
// A weekday as a time into the essive (maanantaina) or, in the plural, the
// adverb of repetition (maanantaisin).
bool Tier1_Weekday();
// "17 years old" into the adjective of the age (17-vuotias).
bool Tier1_Age_In_Years();
bool Tier1_Genitive_Joins_Passive_Agents_And_Questions();
bool Tier1_Numbers_Of_Phrases_And_Possession();
bool Tier1_Class_Settling_Slot_Joins_And_Word_Fixes();
bool Tier1_Pronouns_Names_And_Genitive_Phrases();
bool Tier1_Prepositional_Phrases_Possessives_And_Relatives();

// "leave" with no object after it is "lähteä", not "jättää": the sense of a
// verb whose English word is said with and without an object.
void Verb_Sense_Without_Object();
// "live" before a place is "asua", not "elää": the sense of a verb whose
// English word also says where someone is.
void Verb_Sense_Before_Place();
// "call" before a person or an institution is "soittaa", not "kutsua".
void Calling_By_Telephone();
// "order" before a counted thing is "tilata", not "käskeä".
void Ordering_A_Thing();
// "late" and "broken" after a form of "be": "myöhässä", "rikki".
void State_After_Be();
// "outside" and "inside" with no place after them: "ulkona", "sisällä".
void Adverb_Of_Place();
// "about" a topic, thanks "for" a thing and "at" a building take the
// elative and the inessive: the preposition after the current word is made
// the one of that case.
void Case_Of_Topic_And_Place();
// "who" or "which" after a noun opens a relative clause: "joka" or
// "jotka", set off by commas.
void Relative_Clause();
// A question word after a verb of knowing or saying opens its object
// clause: a comma before it, "what" as "mitä".
void Question_Word_Clause();
// The noun object of the -ing verb of an opening clause in the case of an
// object ("Seeking help": etsiessään apua). True when the word is complete.
bool Tier1_Object_Of_Opening_Ing_Clause();
// "here" or "there" right after a verb of motion: "tänne", "sinne".
void Direction_After_Motion_Verb();
// "a party" is a celebration ("juhla"), not a political party.
void Party_As_Celebration();

}  // namespace quorva
