// Equality of two texts as the Finnish-to-English rules test it, thousands of
// times a word: `T(0) == U"towards"sv`, `TagAt(i) == U"g1"sv`, `T(-2) == T(0)`.
// The library's comparison of two views goes through compare(), which walks
// the shorter one a character at a time with two tests a step and then
// subtracts the lengths; in a large rule block the compiler often leaves it
// as an out-of-line call for every test whose lengths agree. These overloads
// answer the same question (same length, same characters) with Same_Text,
// two characters a step and inline, unrolled for a literal's known length.
//
// They are found by the rules' unqualified `==` (and `!=`, which C++ rewrites
// as the negated `==`) in namespace quorva, ahead of the library's templates,
// which would need a conversion or are templates. A comparison with a bare
// pointer literal (`x == U"was"`) keeps the library's overload for a
// character pointer. Every file of the rule stages includes this header.
#pragma once

#include "runtime/text.h"

namespace quorva {

inline bool operator==(const Text& a, TextView b) {
    return Same_Text(a, b);
}
inline bool operator==(TextView a, TextView b) {
    return Same_Text(a, b);
}
inline bool operator==(const Text& a, const Text& b) {
    return Same_Text(a, b);
}

}  // namespace quorva
