// Steps that several tier-1 rules share when they build a Finnish form of the
// current target word: splitting off the rest of a translation of several
// words, taking a form from the ending table, choosing a suffix by vowel
// harmony, and exchanging two slots through the scratch word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Keeps the first word of the current target word and puts the rest, with one
// blank in front, into the tier's WorkText (empty for a one-word translation);
// WorkPos gets the position of the first blank, 0 when there is none.
void Tier1_Split_Current_Word();

// Form k of the current target word by the last ending table: the word less
// its last EndingCut letters, then slot k. When the cut is longer than the
// word the form cannot be built and the word is used as it stands, as for a
// word that takes no endings, so that no text of the translation is lost.
// The strong stem of the current verb (the third person's: "kirjoitta-",
// "luke-", "teke-") that the -massa, -malla and -minen forms stand on; the
// present stem of the table where it cannot be built.
Text Tier1_Strong_Stem();
Text Tier1_Current_Form(long k);

// `back` when the passive past participle of the last verb table ends in "u"
// (a back-vowel verb), else `front`.
Text Tier1_Harmony(TextView back, TextView front);

// Exchanges two texts through the tier's scratch word WorkWord.
void Tier1_Exchange(Text& a, Text& b);

// The negative verb of the person of a subject pronoun in its target slot
// ("minä" -> "en", "me" -> "emme", "they" -> "eivät"); empty for any other
// word, whose negative verb stays "ei".
Text Tier1_Negative_Verb_Of(const Text& subject);

}  // namespace quorva
