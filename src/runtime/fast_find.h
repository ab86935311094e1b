// A fast search of one text in another: the same answer as TextView::find,
// with two characters of the sought text compared at four candidate positions
// at a time. InStr, Contains, Replace and the word lists go through it. It is
// defined in text.cpp, so everything that builds text.cpp has it.
#pragma once

#include <cstddef>

#include "runtime/text.h"

namespace quorva {

// The 0-based index of the first occurrence of `find` in `s` at or after
// `from`; TextView::npos when there is none. Exactly s.find(find, from).
size_t Find_Text(TextView s, TextArg find, size_t from = 0);

// Whether `separator`, `word`, `separator` occurs in `list`: exactly
// Find_Text(list, separator + word + separator) != npos, without building the
// framed word. Made for the short word lists that rules test a word against
// many times per word.
bool Find_Framed(TextArg list, TextView word, Char separator);

// The same test by a plain scan, for lists of a few short words: for so few
// characters it costs less than the wide compares of Find_Framed.
bool Scan_Short_Framed(TextView list, TextView word, Char separator);

}  // namespace quorva
