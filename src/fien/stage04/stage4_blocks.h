// The rule blocks of stage 4 in the order the stage runs them, the working
// values one call of the stage shares between its blocks, and the possessive
// phrase merge that one rule of the third block calls. Each block returns
// true when it completed (or merged away) the word, which ends the stage.
#pragma once

#include "fien/stage03/framed_occurs.h"
#include "runtime/text.h"

namespace quorva {

// The rules compare slots with literal views (U"..."sv), whose length the
// compiler knows, instead of counting a literal's characters on every test.
using namespace std::string_view_literals;

// Working values of one call of stage 4; every call starts from these.
struct Stage4_Locals {
    // Slot of the first negative verb ("78") and of the first auxiliary
    // ("95"), and the first blank of the translation: taken once, in the
    // second block, and read as taken from then on. Rules that use the
    // negation or the auxiliary slot set its position to 0.
    long NegationPos = 0;
    long AuxiliaryPos = 0;
    long BlankPos = 0;
    long ScratchFlag = 0;   // a 0/1 flag that one rule sets and tests
    Text ChosenArticle;     // the article Choose_Article returns
    Text PossessiveEnding;  // "'s" or "'" for a genitive owner
};

bool Stage4_Perfects_Genitive_Merges_And_Infinitives(Stage4_Locals& L);
bool Stage4_Negated_Perfects_Names_And_Preposition_Phrases(Stage4_Locals& L);
bool Stage4_Modals_Negation_Quantities_And_Genitive_Chains(Stage4_Locals& L);
bool Stage4_Owners_Quantities_Pronouns_And_Names(Stage4_Locals& L);
bool Stage4_Articles_Genitive_Endings_And_Numbers(Stage4_Locals& L);
bool Stage4_Company_Names_To_Be_Merges_And_Coordination(Stage4_Locals& L);
bool Stage4_Genitive_Coordination_Noun_Phrases_And_Senses(Stage4_Locals& L);
bool Stage4_Infinitives_Stored_Negation_And_Perfects(Stage4_Locals& L);

// A translation that begins with the preposition the previous word left
// waiting and a possessive ("in his car" after "red") becomes one phrase in
// the previous slot ("in his red car"). The waiting preposition is taken off
// the translation on every call; `fired` is set to 1 only when the words
// were merged.
void Merge_Possessive_Phrase(long& fired);

// Helpers the blocks share.
// The whole-word article "a" or "an" leaves the text: at its head and
// between words, never inside a longer word ("banana split" keeps its "a").
void Remove_Indefinite_Article(Text& s, TextView article);
// Cuts the last `n` characters of the code trail; a trail shorter than that
// is left alone.
void Cut_Codes(long n);
// The lower-cased word is one of the given names.
bool Is_Male_Name(TextView word);
bool Is_Female_Name(TextView word);
// The subject's pronoun from the lower-cased word: "his" for a male given
// name, then "her" for a female one; `pronoun` is kept for any other word.
void Pronoun_Of_Name_Lower(TextView word, Text& pronoun);
// After a merge that follows a routine which may already have coded the word:
// the trail ends at the merged slot, so every word keeps exactly one code.
void Trail_To_Current_Slot();
// Calls a rule routine that reports through RuleFired and tells whether this
// call completed the word: the flag is cleared first, so a flag that an
// earlier stage left set never ends a word by itself.
bool Routine_Fired(void (*routine)(long& handled));

}  // namespace quorva
