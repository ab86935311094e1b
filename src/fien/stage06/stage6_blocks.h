// The rule blocks of stage 6, in the order the stage runs them, and the
// working values they share for one word. Each block returns true when it
// completed the word, which ends the stage.
#pragma once

#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Working values of one call of stage 6: empty at every call, kept from
// block to block while the word is worked on.
struct Stage6_Locals {
    Text InsertWord;        // a word or joiner a rule chooses and then places
    Text Article;           // the article chosen for a word ("", "the", "a", "an")
    long WorkNumber = 0;    // a flag or a length that later rules read
    long BlankPos = 0;      // position of the first blank in T[0], 0 for none
    long NegationPos = 0;   // slot of the first negation code "78", 0 for none
    long AuxPos = 0;        // slot of the first auxiliary code "95", 0 for none
    long CapitalCount = 0;  // capitalised source words at the current position
};

// Appends the current word's code, tags its slot and reports it complete.
inline bool Complete_Tagged(TextView code, TextView tag) {
    Append_Code(code);
    Set_Tag(0, tag);
    return true;
}

// A rule that drops the current word by stepping back to the slot before it:
// at the first word there is no such slot, so the word is emptied where it
// stands and the cursor stays on a real slot.
inline void Drop_Current_Word() {
    if (TargetIndex > 2)
        TargetIndex -= 2;
    else
        T(0).clear();
}

bool Stage6_Essives_Lists_Numbers_And_Verb_Forms(Stage6_Locals& v);
bool Stage6_Noun_Runs_Agreement_And_Case_Prepositions(Stage6_Locals& v);
bool Stage6_Recodes_Numbers_Questions_And_Plain_Verbs(Stage6_Locals& v);
bool Stage6_Pronouns_Negation_Auxiliaries_And_Residents(Stage6_Locals& v);
bool Stage6_Names_Coordination_And_Verb_Tenses(Stage6_Locals& v);
bool Stage6_Phrases_Articles_And_Subject_Agreement(Stage6_Locals& v);
bool Stage6_Genitive_Merges_And_Word_Fixes(Stage6_Locals& v);

}  // namespace quorva
