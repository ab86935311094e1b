// Routines that only the second English-to-Finnish tier calls: pronoun forms
// for passives and genitive subjects, and the possessive phrase after a
// preposition. None of them reads or sets RuleFired; the calling rule ends or
// continues the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Pronoun subject + "was"/"were" + past participle (codes "2995" before the
// verb): the Finnish impersonal past passive with the pronoun in the
// partitive ("minua puhuttiin").
void Object_Pronoun_To_Partitive();
// "olen", "hän on" ... before a past participle: the partitive pronoun and
// the present passive ("minua puhutaan").
void Make_Pronoun_Passive();
// An English subject pronoun in target slot `index` becomes the Finnish
// genitive pronoun ("i" -> "minun"); any other text stays.
void Subject_To_Genitive_Pronoun(long index);
// Preposition + possessive determiner + noun (codes "9098" before the word,
// or "909801"/"909805" with a word between): the genitive pronoun, and the
// noun with the preposition's case ending and the possessive suffix ("minun
// talossani"). A noun with "'s" or "s'" takes its genitive. `flag` is the
// caller's report, which the routine leaves alone.
void Make_Genitive_Possessive(long& flag);

// The passive past of a verb ending table (slot 6) as the present passive is
// built on it: where the past doubles the "t" ("puhuttiin") the present has
// one ("puhutaan"), so "-ttiin" becomes "-tiin"; other forms stay.
Text Present_Passive_Base(const Text& past);

}  // namespace quorva
