// The third person of the Finnish present. The present stem of the ending
// table is the stem of the first and second persons, in the weak grade where
// the verb alternates ("lue-n", "ota-n"); the third person takes the strong
// grade ("lukee", "ottaa", "lukevat", "tekee").
#pragma once

#include "runtime/text.h"

namespace quorva {

// The stem that the third person present is built on, for the infinitive
// `verb` by the current ending table (mode 2, filled for `verb`): the
// infinitive less its last letter for a verb that ends in two vowels (lukea:
// luke), "teke"/"näke" for tehdä and nähdä, the table's present stem for
// every other verb. False, and `stem` untouched, when the table's form cannot
// be built.
bool Third_Person_Stem(const Text& verb, Text& stem);

// The third person singular present: that stem with its final vowel written
// twice ("lukee", "tulee", "ottaa"), or as it is when it already ends in a
// long vowel or a diphthong ("syö", "saa", "voi"); "on" for olla.
bool Third_Person_Singular(const Text& verb, Text& form);

}  // namespace quorva
