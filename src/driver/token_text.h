// Tests and rewrites of the current token that the word loop asks for on
// every word. They answer what the plain string functions answer
// (`Trim(s).empty()`, `LCase(s) == U"oy"`, `LookupWord = LCase(S(0))`) without
// making a new text each time.
#pragma once

#include "runtime/text.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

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

// LookupWord = LCase(S(0)), after a step has rewritten the current token.
// Kept inline at every call: a call per rewritten token costs more than the
// few instructions of the lowering itself.
[[gnu::always_inline]] inline void Recompute() {
    Lower_Into(LookupWord, S(0));
}

}  // namespace quorva
