// The two kinds of Finnish nouns in -us/-ys after a vowel. Used only inside
// Get_Finnish_Endings.
#pragma once

#include "runtime/text.h"

namespace quorva {

// After the paradigm lookup of `lower`, a noun in -us/-ys after a vowel:
// where the table declines it as the other kind than the word it is made
// from (vakaus of the adjective vakaa: vakauden; varaus of the verb varata:
// varauksen), every slot takes the endings of its own kind, cut 2.
void Mend_Noun_In_Us(const Text& lower);

}  // namespace quorva
