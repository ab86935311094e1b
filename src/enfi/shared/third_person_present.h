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

namespace quorva {

// The negation verb with the person ending that a finite verb would take
// ("n" en, "t" et, "mme" emme, "tte" ette, "vat"/"vät" eivät, none ei). The
// negation verb is inflected in place of the verb after it, which stays in
// its connegative form: "ei voi" with "n" is "en voi".
Text Negation_Verb(const Text& person_ending);

// The words after the negation verb for a person ending: a past participle
// that opens them ("voinut", "nähnyt") takes the plural ("voineet") with a
// plural ending, the rest stays. `rest` starts with its blank.
Text Negated_Rest(const Text& person_ending, const Text& rest);

// True for the finite modal forms that have no person ("täytyy", "pitäisi",
// "tarvitsee"): their subject stands in the genitive ("minun täytyy").
bool Is_Impersonal_Modal(const Text& word);

// The genitive of a Finnish subject pronoun ("minä" minun, "me" meidän), or
// the empty text for any other word.
Text Genitive_Subject(const Text& pronoun);

// The present passive from the past passive form ("tehtiin" tehdään,
// "käsiteltiin" käsitellään, "sanottiin" sanotaan, "raportoitiin"
// raportoidaan): the past's "tiin" gives the present's "taan" after a "t" or
// "s", "daan" after a vowel or "h", and doubles an "l", "r" or "n" before it.
// `back` chooses "aa" or "ää". A form in "iin" without the "t" takes the long
// vowel for its "ii"; any other text is returned as it is.
Text Present_Passive(const Text& past_passive, bool back);

// Slot 6 of the current ending table (filled for `verb`) turned from the past
// passive into the present passive, so that the table's form of `verb` is the
// present passive. Where the change reaches into the part of the word that the
// table keeps, the last "ii" of the slot takes the long vowel.
void Set_Present_Passive_Ending(const Text& verb, bool back);

// The past stem of the first and second persons from the third person's
// ("unohti": unohdi-n, "antoi": annoi-n, "luki": lui-n, "nukkui": nukui-n):
// the ending "n", "t", "mme" or "tte" closes the last syllable, and the
// consonant that opens it takes the weak grade. Any other ending leaves the
// stem as it is.
Text Past_Stem_For_Ending(const Text& past_stem, const Text& person_ending);

}  // namespace quorva
