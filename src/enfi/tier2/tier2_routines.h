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

// The possessive determiner in target slot TargetIndex + `determiner`, after
// the verb in slot TargetIndex + `verb`, needs no genitive pronoun before the
// noun: its suffix tells the first or second person after a verb that does
// not open a question or a command, or the owner is the verb's pronoun
// subject in the same clause ("Hän löysi avaimensa"; "hänen avaimensa" is
// someone else's).
bool Owner_Said_By_Suffix_Alone(long determiner, long verb);

// Word-sense and class fixes tried once for a word at the start of the
// of-chain rules: military senses, postposition classes, Finnish forms of
// "be" back to English auxiliaries, genitive, plural and number marks. It
// never ends the word.
void Fix_Word_Senses();
// 1 once any word of the program's run had a military headword; it then
// stays 1 for later sentences and translations.
extern long MilitaryContext;
// Forgets the military context (a new run of the program; tests).
void Reset_Military_Context();

// Target slot `index` becomes its form `slot` by a declension in `mode`;
// the slot keeps its text when the form cannot be built.
void Inflect_Target_Word(long mode, long index, long slot);
// The current word joins the previous slot after a blank, the previous
// word's code goes, and the joined slot becomes the current word.
void Join_To_Previous_Word();
// A -minen noun after "in", "on", "at", "from", "to" or "for" takes the
// case of the preposition, which empties and turns neutral.
void Make_Minen_Case();

// The passive past of a verb ending table (slot 6) as the present passive is
// built on it: where the past doubles the "t" ("puhuttiin") the present has
// one ("puhutaan"), so "-ttiin" becomes "-tiin"; other forms stay.
Text Present_Passive_Base(const Text& past);

}  // namespace quorva
