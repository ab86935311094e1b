// The rule blocks of stage 1, in the order the stage runs them. Each returns
// true when it completed the word (or handed it on), which ends the stage.
#pragma once

#include "runtime/text.h"

namespace quorva {

// A verb whose sense its clause chooses ("sattua": happen, or hurt with an
// illative); completes nothing.
bool Verb_Sense_By_Context();
// The case a verb or an adjective of the clause governs takes the
// governor's own preposition, or none; completes nothing.
bool Governed_Case_Preposition();
// An elative before "tulla" and a nominative after it: "Hänestä tuli
// opettaja" he became a teacher.
bool Elative_Subject_Of_Becoming();
// "mielestäni", "mielestäsi", ...: "in my opinion", with "omasta" "in my own
// opinion".
bool Opinion_Of_Person_Suffix();
// "vaikuttaa siltä, että": "it seems that"; "näyttää" and "tuntua" "it looks
// (feels) as if".
bool It_Seems_That();
// "huolimatta" after an elative takes the place of its preposition:
// "sateesta huolimatta" despite the rain.
bool Despite_An_Elative();
// The source slot of the word to which Governed_Case_Preposition last gave
// its governor's preposition across a genitive before it ("puhuivat yhtiön
// uudesta johtajasta": spoke about the company's new leader), so that the
// genitive joins the phrase rather than stand as the governor's object, or
// to the noun after the adjective that opened such a phrase, so that the
// noun joins it; 0 when it gave none to the current word.
extern long GovernedAcrossGenitiveAt;
// That word is an adjective before its noun in the same case: it opens the
// phrase ("about the company's new" + "leader").
extern bool GovernedAdjectiveOpensPhrase;
// A clock hour in the ablative, or in the adessive after "kello": "at eight".
bool Clock_Hour_In_A_Case();
// Everyday constructions whose sense is the construction's: a weather verb
// with "it", "kiinni" and "kotoisin" after "olla", asking the time, "maksaa"
// with a price, the conditional of "haluta", a measure word before a
// partitive, and a word of direction after a word of time.
bool Weather_Verb_Subject();
// A season or a part of the day ("talvella", "talvisin") is an adverbial of
// its own; "on" with an adjective of the weather and no subject is "it is".
bool Time_Adverbial_Opening();
bool Weather_Adjective_Subject();
bool Olla_Constructions();
bool Asking_The_Time();
// "Mitä sinulle kuuluu?": how are you?
bool Asking_How_One_Is();
// "kolme veljestä": three brothers, the partitive after a count.
bool Partitive_After_Numeral();
// A recipient and a point of time between a verb and its object.
bool Recipient_And_Time_Before_Object();
bool Cost_Of_A_Price();
bool Would_Like();
bool Measure_Of_Partitive();
bool Particle_Before_Time_Word();
// The words of direction and the words of the future that the rule above
// reads, as one list: a word that is neither is told by one test.
inline constexpr Char kDirectionAndFutureWordList[] =
    U" takaisin kotiin pois sisään ulos alas ylös perille huomenna ylihuomenna ";
bool Place_Demonstrative_Adverb();
bool Quantifier_Of_Pronoun();
bool Opinion_Of_Owner();
bool Postposition_Of_Pronoun();
// Sets "on" for an allative after the object of a verb that puts it down;
// completes nothing.
bool Surface_Of_Placing();
bool Negated_Perfect_Question();
bool Female_Pronoun_Forms();
bool Necessity_With_Genitive_Subject();
bool Negated_Modal_Verb();
// The source word two slots on is a first infinitive by its ending ("-da",
// "-lla", "-sta", a vowel and "-ta" ...), not a partitive that few endings
// share nor a participle's "-ttua".
bool Infinitive_Follows();
// A personal allative before a passive of telling or giving is its subject.
bool Allative_Subject_Of_Passive();
// "kukaan" or "mikään" before the negation verb: "nobody", "nothing".
bool Nobody_Before_Negation();
bool Question_Clause_Verb();
bool Stage1_Postpositions_Dates_And_Early_Completions();
bool Stage1_Joins_Agreement_And_Verb_Groups();
bool Stage1_Negation_Phrase_Fixes_And_Merges();
bool Stage1_Word_Fixes_Agreement_And_Year_Phrases();
bool Stage1_Agreement_Quantities_And_Joins();
bool Stage1_Perfect_Forms_Prepositions_And_Fixed_Phrases();
bool Stage1_Genitive_Phrases_And_Word_Senses();
bool Stage1_Conjunctions_Perfect_Auxiliaries_And_Merges();
bool Stage1_Word_Classes_Possession_And_Articles();
bool Stage1_Negation_Numbers_And_Joined_Phrases();

}  // namespace quorva
