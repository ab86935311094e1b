// Comparison, participle and passive forms that the later analyser stages
// resolve after their own rules: comparatives ("more"), present participles
// ("must", "should be", -ing forms), the passive present ("is done",
// "let's ...") and words with a possessive suffix.
#pragma once

#include "fianalyser/entry/analyser_toolkit.h"

namespace quorva {

// Comparatives, superlatives, the translative of a participle, present
// participles and -ton/-tön adjectives. Reports through LookupFound.
void Check_Comparison();
// A comparative or superlative of an adjective in a case (halvempia,
// suurimmassa): the adjective's translation with "more" or "most" and the
// case's preposition. Reports through LookupFound.
bool Degree_Case_Form();
// An ordinal in the essive, translative or illative (kuudentena: sixth,
// tuhanteen: to a thousand). Reports through LookupFound and PendingWord.
bool Ordinal_Case_Form();
// Approximate tens (parikymmentä, kolmisenkymmentä): the tens with "about".
bool Approximate_Tens();
// The passive present (-taan, -tään, -daan ...) and nouns with a possessive
// suffix. Reports through LookupFound and PendingWord.
void Check_Passive();

// A probe that first takes back a hit still standing from an earlier probe,
// so that no unaccepted translation stays in a slot of its own.
bool Fresh_Probe(long cut, RuleText ending = U"");

// The adjective of a comparative whose ending (-mpi, -mmat, -mpa ...) is the
// last `cut` letters of the word: a stem in -e stands for a base in -a or -ä
// (kovempi: kova, kuivemmat: kuiva), another vowel is the base's own
// (kireämpi: kireä). Taken only when the base found is an adjective.
bool Plain_Comparative_Base(long cut);

}  // namespace quorva
