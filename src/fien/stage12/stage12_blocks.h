// The rule blocks of stage 12, in the order the stage runs them. Each block
// returns true when it completed the word, which ends the stage and with it
// the rule chain for the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Stage12_Progressives_Participles_And_Title_Joins();
bool Stage12_Genitive_Joins_Postpositions_And_Passives();
bool Stage12_Genitive_Phrases_Infinitives_And_Word_Senses();
bool Stage12_Names_Pending_Prepositions_And_Verb_Codes();
bool Stage12_Noun_Phrase_Joins_Numbers_And_Verb_Group();
bool Stage12_First_Words_Genitive_Articles_And_Modal_Participles();
bool Stage12_Capitals_Hyphen_Joins_And_Agent_Participles();
bool Stage12_Intensifiers_Quantities_And_Source_Senses();
bool Stage12_Questions_Dates_And_Number_Joins();
bool Stage12_Possessive_Agreement_Articles_And_Plural_Verbs();
bool Stage12_Two_Word_Noun_Phrases_And_Titles();
bool Stage12_Verb_Agreement_Streets_And_Numbers();
bool Stage12_Determiners_Does_Not_Participles_And_Number_Tags();
bool Stage12_Negative_Modals_Digits_And_Even_Slots();
bool Stage12_Waiting_Words_Merges_And_Headword_Restore();
bool Stage12_Phrase_Fixes_Comparatives_And_Postpositions();

// The headword of the last dictionary hit, without the ";" that ends the
// key of an index line.
Text Headword_Of_Hit();

// The sentence ends in a question mark.
bool Stage12_Question();

}  // namespace quorva
