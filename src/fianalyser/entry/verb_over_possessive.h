// A person form of a verb that the rules read as a noun with a possessive
// suffix (satuimme: "our fairy tales" for "we happened", kohtasimme: "our
// points" for "we met"): where no other word of the clause is a finite verb,
// the verb reading is tried first.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Whether the analysis of `word`, the current source word, just found it as
// a noun with the possessive suffix that a person ending of a verb looks
// like (-si, -mme, -nne), in a clause without another finite verb.
bool Possessive_Reading_Of_A_Verb_Form(const Text& word);

}  // namespace quorva
