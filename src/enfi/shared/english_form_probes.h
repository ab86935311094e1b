// Probes of English word forms for the affix analysis: each tries one family
// of forms of the current word LookupWord (plural nouns, past forms of verbs,
// comparatives and adverbs, -ing forms) and looks the base up. Success shows
// only in the lookup results: a hit leaves the base's translation appended at
// TargetIndex with LookupFound above 0.
//
// The helpers below are the lookup vocabulary of the affix analysis:
//   Word_Probe(c, e)    the word less its last c letters, then e, looked up
//   Verb_Probe(c, e)    the same, keeping a hit only when it is a verb
//   Withdraw_Probe_Hit  takes a hit back: LookupFound 0 and TargetIndex - 1;
//                       the translation stays beyond TargetIndex and
//                       WordClass and Headword keep its values
#pragma once

#include "runtime/text.h"

namespace quorva {

// Plural nouns: -s (an adjective reading refused unless a number stands
// before), -ies, -ves, -men, -ice, -ren. Sets Plural 1; a word that is none
// of these forms gets Plural 0.
void Try_English_Plural();
// Past forms: regular -ed, the prefix over- (" liikka" after the
// translation) and the irregular verbs of IrregularVerbs. A hit sets Tense 1
// (simple past) or 2 (past participle).
void Try_English_Past_Form();
// Comparatives (-er, adjectives only), superlatives (-est), adverbs (-ly,
// -cally).
void Try_English_Adjective_Base();
// The Finnish comparative of an adjective by the declension's tables: its
// genitive stem and "mpi" (isompi, suurempi, onnellisempi), a two-syllable
// stem in "a" or "ä" turning that vowel into "e" (vanhempi, halvempi).
Text Finnish_Comparative(Text adjective);
// The Finnish superlative of an adjective from its genitive stem (vanhin,
// nuorin, isoin, kaunein); pitkä, hyvä and uusi by name.
Text Finnish_Superlative(Text adjective);
// Adverbs in -ly of adjectives: the Finnish adverb of the adjective found,
// read as an adverb, which takes no case ending (calmly: rauhallisesti); a
// base of another class is taken as the dictionary gives it.
void Try_English_Adverb();
// The Finnish adverb of an adjective from its genitive stem and "sti"
// (nopeasti, onnellisesti); hyvä by name.
Text Finnish_Adverb(Text adjective);
// -ing forms of verbs; IngForm is 1 after a hit, 0 otherwise.
void Try_English_Ing_Form();

// ---- probe vocabulary of the affix analysis ------------------------------------
// A hit stands: LookupFound above 0.
bool Probe_Hit();
// Look_Up_Word(cut, ending) on the word; true on a hit.
bool Word_Probe(long cut, TextView ending = U"");
// A word probe whose hit is withdrawn at once when it is not a verb.
bool Verb_Probe(long cut, TextView ending = U"");
// Takes the last hit back without touching its slot.
void Withdraw_Probe_Hit();

}  // namespace quorva
