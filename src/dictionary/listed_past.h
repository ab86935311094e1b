// Whether a verb form that the Finnish dictionary lists whole is already an
// English simple past, which the plural rules must leave as it is; and
// whether a present form is a bare stem that stands for the third person.
#pragma once

#include "runtime/text.h"

namespace quorva {

// A Finnish third-person past that the dictionary lists whole (kuoli,
// lähtivät) with an English simple past as its translation (died, left): it
// agrees with a plural subject as it stands.
bool Is_Listed_Past(TextView finnish, TextView english);

// The present of a verb whose stem ends in a long vowel or a diphthong
// ("syödä", "juoda", "viedä") has no ending of its own in the third person
// singular: "syö" is the stem, as the imperative and the form after "ei"
// are. Such a form stands for the third person where a subject comes before
// it. A stem in "i" ("uida", "arvioida") is not counted: "ui" and "arvioi"
// are the simple past too.
bool Is_Bare_Stem_Present(TextView source, TextView headword);

}  // namespace quorva
