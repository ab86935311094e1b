// Equality of two texts as the Finnish-to-English rules test it, thousands of
// times a word: `T(0) == U"towards"sv`, `TagAt(i) == U"g1"sv`, `T(-2) == T(0)`.
// The library's comparison of two views goes through compare(), which walks
// the shorter one a character at a time with two tests a step and then
// subtracts the lengths; in a large rule block the compiler often leaves it
// as an out-of-line call for every test whose lengths agree. These overloads
// answer the same question (same length, same characters) two characters a
// step, unrolled for a literal's known length. They are forced inline, body
// and all: a rule block holds hundreds of such tests, more than the
// compiler's inlining budget for one function takes on its own, and an
// out-of-line call would count the characters of the literal in a loop.
//
// They are found by the rules' unqualified `==` (and `!=`, which C++ rewrites
// as the negated `==`) in namespace quorva, ahead of the library's templates,
// which would need a conversion or are templates. A comparison with a bare
// pointer literal (`x == U"was"`) keeps the library's overload for a
// character pointer. Every file of the rule stages includes this header.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Same_Text's test (same length, then the characters as 64-bit pairs),
// inlined into every rule that asks.
[[gnu::always_inline]] inline bool Rule_Text_Equal(TextView a, TextView b) {
    return a.size() == b.size() && Same_Chars_Inline(a.data(), b.data(), a.size());
}

[[gnu::always_inline]] inline bool operator==(const Text& a, TextView b) {
    return Rule_Text_Equal(a, b);
}
[[gnu::always_inline]] inline bool operator==(TextView a, TextView b) {
    return Rule_Text_Equal(a, b);
}
[[gnu::always_inline]] inline bool operator==(const Text& a, const Text& b) {
    return Rule_Text_Equal(a, b);
}

}  // namespace quorva
