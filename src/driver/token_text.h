// Tests and rewrites of the current token that the word loop asks for on
// every word. They answer what the plain string functions answer
// (`Trim(s).empty()`, `LCase(s) == U"oy"`, `LookupWord = LCase(S(0))`) without
// making a new text each time.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Trim(s) is empty: the text holds blanks only, or nothing.
inline bool Is_Blank(TextView s) {
    for (Char c : s) {
        if (c != U' ') return false;
    }
    return true;
}

// The text after its leading blanks.
inline TextView Skip_Leading_Blanks(TextView s) {
    size_t first = 0;
    while (first < s.size() && s[first] == U' ')
        ++first;
    return s.substr(first);
}

// LCase_Char(c): the capitals A to Z here, every other letter that has a
// lower case (from U+00C0 up) by LCase_Char; below U+00C0 nothing else changes.
inline Char Lower_Char(Char c) {
    if (c < 0xC0) return c >= U'A' && c <= U'Z' ? c + 32 : c;
    return LCase_Char(c);
}

// LCase(s) == lower (`lower` is written in lower case).
inline bool Lower_Equals(TextView s, TextView lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (Lower_Char(s[i]) != lower[i]) return false;
    }
    return true;
}

// out = LCase(s), reusing the room that `out` holds. `s` must not be `out`.
inline void Lower_Into(Text& out, TextView s) {
    out.resize(s.size());
    Char* to = out.data();
    for (size_t i = 0; i < s.size(); ++i)
        to[i] = Lower_Char(s[i]);
}


}  // namespace quorva
