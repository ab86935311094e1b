// Tests that the rules of stages 2 to 4 ask of a slot in nearly every block,
// answered by one pass over its characters instead of the general text
// search or an upper-case copy.
#pragma once

#include "runtime/text.h"

namespace quorva {

// InStr(s, " "): the 1-based position of the first blank, 0 when there is none.
inline long First_Blank(TextView s) {
    const size_t p = s.find(U' ');
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

// Contains(s, " ").
inline bool Has_Blank(TextView s) {
    return s.find(U' ') != TextView::npos;
}

// UCase(s) == s: a text in capitals (a number, a mark or the empty text counts too).
inline bool In_Capitals(TextView s) {
    for (const Char c : s)
        if (UCase_Char(c) != c) return false;
    return true;
}

}  // namespace quorva
