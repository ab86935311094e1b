// Equality of a text with a literal as the English-to-Finnish rules test it,
// many times a word: `Word() == U"up"`, `written != row.english`. The
// library's comparison of a text with a character pointer calls compare(),
// which counts the pointer's characters and walks both a character at a time
// with two tests a step, out of line. This one counts a literal's length at
// compile time, tests the lengths first and compares the characters in
// place, inlined: most tests fail on the length alone.
//
// It is found by the rules' unqualified `==` (and `!=`, which C++ rewrites as
// the negated `==`) in namespace quorva, ahead of the library's template.
#pragma once

#include <string>

#include "runtime/text.h"

namespace quorva {

[[gnu::always_inline]] inline bool operator==(const Text& a, const Char* b) {
    const size_t n = std::char_traits<Char>::length(b);
    return a.size() == n && Same_Chars_Inline(a.data(), b, n);
}

}  // namespace quorva
