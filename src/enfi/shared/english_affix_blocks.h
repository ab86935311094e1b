// The rule blocks of the English affix analysis after the word has been
// saved, in the order the analysis runs them. Each returns true when it
// recognised the word (its translation appended, LookupFound above 0); the
// analysis stops at the first such block. `saved` is the word as it stood
// after the inflections that are tried first; several rules put the word
// back to it.
#pragma once

#include "runtime/text.h"

namespace quorva {

// -less, -s, -s', the possessives -'s and -s', "does", "found", over-,
// -like, -ves, -eed and a final apostrophe.
// An ordinal or a decade in digits, written the Finnish way ("3.", "1990-luku").
bool Affix_Digit_Ordinals_And_Decades();
bool Affix_Suffixes_And_Possessives();
// A number joined to a word by a hyphen, numbers, -ed, the prefixes re- and
// non-, -cal, -ly, -eth and -s.
bool Affix_Numbers_And_First_Prefixes(const Text& saved);
// The word-form probes (plural, past, comparison, -ing), un-, -sation and
// -zation, -ful, the negating prefixes mis-, dis-, im-, in-, un-, ir- and the
// repeating prefix re-.
bool Affix_Word_Forms_And_Derivations(const Text& saved);
// A capitalised token before "road" or "street": a street name.
bool Affix_Street_Name();

}  // namespace quorva
