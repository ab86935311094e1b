// The rule routines that the English-to-Finnish rule tiers share: possessive
// suffixes, person endings and the conditional, possession, participles, the
// pronoun and be-form rewrites, of-chains and genitive plurals. Each works on
// the sentence state; the ones that take a flag by reference report through
// it that they completed the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Possessive suffix on the noun after a possessive word, the genitive before a
// postposition. Clears `handled` on entry, sets it above 0 when it acted.
void Add_Possessive_Suffix(long& handled);

// Person ending of the subject pronoun two slots back on the current verb.
// Leaves RuleFired alone.
void Add_Person_Ending();
// "olisi" + verb into the Finnish conditional. Reports nothing.
void Make_Conditional();
// Rebuilds the verb at slot `index` in its mode-2 form `slot` (+ `ending`),
// after putting the current slot back to SavedVerbEntry.
void Make_Verb_Form_At(long& index, long slot, Text& ending);

// Possession constructions; `mode` 33 after "lla on"/"llä on", 44 after
// has/have/had, anything else: every waiting "22". Writes 0 or 1 back.
void Make_Possession(long& mode);

// "ä" when the current target word holds ä, ö or y, else "a".
void Get_Harmony_Vowel(Text& vowel);
// Passive participle as an adjective or the simple past of the current verb.
void Make_Participle(long& handled);

// Tier-1 pronoun and be-form routines.
void Make_Perfect_Negative();
void Translate_Possessive_Pronoun();
void Be_Form_To_Pronoun(long& handled);
void Be_Phrase_To_Pronoun(long& handled);
void Translate_Last();

// Postposition or noun + "of" + noun joined into a Finnish genitive phrase.
// Sets `handled` to 1 when it acted, never clears it.
void Join_Of_Chain(long& handled);
// Genitive (g1) or partitive plural (pl) form of slot `index`.
void Set_Genitive_Plural(long& index);

}  // namespace quorva
