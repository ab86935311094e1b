// The rule blocks of stage 10's continuation, in the order it runs them.
// Every block gets the values that live for one call and cross from block
// to block, and tells how its rule ended.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Values of one call of the continuation, handed to every block.
struct Extra_Values {
    // Slot of the first negation code on the trail, 0 for none.
    long NegationCodePos = 0;
    // Scratch text: a rule may read what an earlier rule of the same call
    // left in it.
    Text RuleText;
};

enum class Extra_Outcome {
    FallsThrough,  // the next rule runs
    Completes,     // the word is done: the flag is raised
    Leaves,        // the continuation returns; stage 10 goes on with the word
};

using Extra_Block = Extra_Outcome (*)(long& handled, Extra_Values& values);

Extra_Outcome Extra_Agents_Infinitives_Participles_And_Still(long& handled, Extra_Values& values);
Extra_Outcome Extra_Plural_Verbs_Articles_And_Name_Joins(long& handled, Extra_Values& values);
Extra_Outcome Extra_Agreement_Possessives_And_Given_Names(long& handled, Extra_Values& values);
Extra_Outcome Extra_Comparatives_Negation_And_Reorders(long& handled, Extra_Values& values);
Extra_Outcome Extra_Could_Be_Years_And_To_Be_Predicates(long& handled, Extra_Values& values);
Extra_Outcome Extra_Prepositions_Adessive_Questions_And_Articles(long& handled, Extra_Values& values);
Extra_Outcome Extra_Of_Phrases_Already_And_Progressives(long& handled, Extra_Values& values);
Extra_Outcome Extra_Relatives_Titles_And_Plural_Possessives(long& handled, Extra_Values& values);

}  // namespace quorva
