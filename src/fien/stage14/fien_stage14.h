// The fourteenth stage of the Finnish-to-English rule chain and the two rule
// routines that only its rules call.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Runs the rule blocks of stage 14 in their order; the first one that
// completes the word ends the chain, and a word that none of them completed
// goes on to stage 15, which closes it and gives it its default code.
void FiEn_Stage_14();

// "to have" after a noun becomes a relative clause ("which has", "which
// have" with the article of the object), a noun put in front is swapped back,
// or a genitive joins its noun. Sets handled to 1 when it completed the word.
void Make_Which_Has_Relative(long& handled);

// The possessive pronoun inside T(0) ("his", "her", "its", "their") is made
// to agree with the subject of the sentence, PossessivePronoun.
void Agree_Possessive_Pronoun();

}  // namespace quorva
