// Empty bodies for the shared English-to-Finnish routines still being built:
// each finds nothing and changes nothing. A routine leaves this file when its
// real body is written.
#include "enfi/enfi_shared_rules.h"

namespace quorva {

void Add_Possessive_Suffix(long& handled) { handled = 0; }
void Add_Person_Ending() {}
void Make_Conditional() {}
void Make_Verb_Form_At(long&, long, Text&) {}
void Make_Possession(long&) {}
void Get_Harmony_Vowel(Text& vowel) { vowel = U"a"; }
void Make_Participle(long& handled) { handled = 0; }
void Make_Perfect_Negative() {}
void Translate_Possessive_Pronoun() {}
void Be_Form_To_Pronoun(long&) {}
void Be_Phrase_To_Pronoun(long& handled) { handled = 0; }
void Translate_Last() {}
void Join_Of_Chain(long&) {}
void Set_Genitive_Plural(long&) {}

}  // namespace quorva
