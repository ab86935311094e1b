// The rule blocks of stage 14, in the order the stage runs them. Each block
// returns true when it completed the word, which ends the stage and with it
// the rule chain for the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Working values that live for one run of stage 14 and cross its blocks: the
// position of the first blank of a word that one block measured and a later
// block reads, and a scratch text. Both start empty for every word.
struct Stage14_Values {
    Text WorkText;
    long BlankPos = 0;
};

bool Stage14_Comparatives_Possession_Questions_And_Joins(Stage14_Values& v);
bool Stage14_Quantities_Genitives_Names_And_Acronyms(Stage14_Values& v);
bool Stage14_Names_Dates_Progressives_And_Negated_Perfects(Stage14_Values& v);
bool Stage14_Relatives_Have_And_Preposition_Led_Words(Stage14_Values& v);
bool Stage14_Final_Function_Words_Senses_And_Noun_Joins(Stage14_Values& v);
bool Stage14_Passives_Coordinated_Adjectives_And_Possessives(Stage14_Values& v);
bool Stage14_Towards_Genitive_Nouns_And_Which_Has(Stage14_Values& v);
bool Stage14_Pending_Perfects_Of_Joins_And_Questions(Stage14_Values& v);

// A word looked up ahead of its turn and taken back: its slot is dropped and
// the genitive mark the hit put on that slot is cleared, so the next word
// does not inherit it. The class, headword and flags the look-up found stay
// for the rules after it.
class Looked_Ahead_Word {
  public:
    Looked_Ahead_Word();
    // Steps TargetIndex back off the hit's slot and clears its genitive mark.
    void Withdraw();

  private:
    long next_genitive_;
};

}  // namespace quorva
