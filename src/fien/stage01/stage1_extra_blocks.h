// The blocks of the stage-1 side rule list, in the order the list runs them.
// Each returns true when one of its rules ends the list; `handled` is then 1
// or 2 when that rule completed the word, else 0. `handled` is RuleFired
// itself (the "to be" rules write the global).
#pragma once

#include "dictionary/lookup.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Extra_Genitive_Before_Case_Word(long& handled);
// The country that the slot two back names, when it is a capitalised
// genitive that the dictionary read as the country's adjective ("Suomen":
// Finnish gives "Finland"); empty otherwise.
Text Country_Of_Adjective_Genitive();
bool Extra_Questions_And_First_Words(long& handled);
bool Extra_Names_Noun_Groups_And_Waiting_Prepositions(long& handled);
bool Extra_Verb_Phrases_And_Word_Fixes(long& handled);
bool Extra_Joins_Articles_And_Postpositions(long& handled);

// The shorthand of the side rules: tags and codes of the slot TargetIndex + k.
namespace side_rules {

// Joins the current word to the one before: T[-2] & " " & T[0] in slot -2,
// which becomes the current slot.
inline void Join_Previous() {
    Merge_Back(2, T(-2) + U" " + T(0));
}
// Begins with a vowel (the empty text counts as one).
inline bool Vowel_Start(TextView s) {
    return s.empty() || InStr(U"aeiou", Left(s, 1)) > 0;
}

}  // namespace side_rules

}  // namespace quorva
