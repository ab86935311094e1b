// The blocks of Inflect_Preposition_Phrase, in their order, and the words and
// helpers they share. Each block returns true when the routine ends there.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Working values of one call; they start empty at every call.
struct PrepositionPhrase {
    long PrepSlot = 0;            // the target slot of the English preposition
    Text CaseEnding;              // the case ending chosen for the current word
    long SavedCut = 0;            // EndingCut of the word's own ending table
    Text PrevAllative;            // "lle" when the word two slots back is an allative
    bool IllativeFormed = false;  // the word already carries its illative ("Helsinkiin")
};

// Names of several words, fixed words and quantity words.
bool Phrase_Names_And_Fixed_Words();
// Words handled already, superlatives, genitives after an auxiliary; finds the
// preposition's slot and puts back an emptied preposition.
bool Phrase_Guards_And_Preposition_Slot(PrepositionPhrase& phrase);
// Numbers written in digits and adjectives in -inen that agree as they stand.
bool Phrase_Numbers_And_Agreeing_Adjectives(PrepositionPhrase& phrase);
// The illative after "to" and a genitive, and words in -ne after "to".
bool Phrase_Illative_After_Genitive(PrepositionPhrase& phrase);
// Chooses the case ending and fits it to the word and the words before it.
void Phrase_Fit_Case_Ending(PrepositionPhrase& phrase);
// Words in -ainen/-äinen take "se"/"si" before the ending.
bool Phrase_Ainen_Words(PrepositionPhrase& phrase);
// Number words, capitalised words ending in a consonant, and a noun with "or"
// and "and" after it.
bool Phrase_Number_Words_And_Conjunctions(PrepositionPhrase& phrase);
// Illatives after "to", the closing of the phrase and its codes, the phrase
// after a noun and source words in capitals. Always ends the routine.
void Phrase_Illatives_And_Closing(PrepositionPhrase& phrase);

// ---- shared helpers ---------------------------------------------------------------
// First character unchanged by upper-casing; a digit, a sign or an empty word
// counts as capitalised.
bool Capital_First(const Text& word);
// First character unchanged by lower-casing.
bool Lower_First(const Text& word);
// Upper-cases the first character.
void Capitalise_First(Text& word);
// " word " occurs in the blank-framed list; the lists with two blanks in a row
// take an empty word too.
bool Word_Of(const Text& word, TextView list);
// The stem slot of the ending table, 5 + Plural (the stem before a case
// ending), and the illative slot, 8 + Plural.
long Stem_Slot();
long Illative_Slot();
// The word less its last EndingCut letters, then FinnishEndings(slot); left
// as it is when the cut is longer than the word.
void Take_Form(Text& word, long slot);
// T(-2) gets one blank and T(0); the joined slot becomes the current one.
void Join_Into_Previous();
// The phrase ends after the current word: its separator is not one blank.
bool Phrase_Ends_Here();
// No source word follows the current one.
bool No_Further_Word();
void Empty_Preposition(const PrepositionPhrase& phrase);
// The acronym in T(0) ("USA") with the phrase's case ending after a colon in
// the form its last letter's name gives (USA:ssa, BBC:lle); "to" after a
// verb of going a few words before is the illative (USA:han).
Text Acronym_With_Ending(const PrepositionPhrase& phrase);

}  // namespace quorva
