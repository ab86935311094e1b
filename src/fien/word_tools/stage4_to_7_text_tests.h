// Small text tests that the rule blocks of stages 4 to 7 ask of nearly every
// word, written to read the few characters they need in place.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Starts_With(s, " ") || Ends_With(s, " "): a blank at either end.
inline bool Blank_At_An_End(TextView s) {
    return !s.empty() && (s.front() == U' ' || s.back() == U' ');
}

// InStr(list, " " + word + " "): the 1-based position where the word stands
// between two blanks of the list, 0 where it does not; read in place,
// without building the framed text.
inline long Framed_Position(TextView list, TextView word) {
    const size_t n = word.size();
    for (size_t i = 0; i + n + 2 <= list.size(); ++i)
        if (list[i] == U' ' && list[i + n + 1] == U' ' && list.compare(i + 1, n, word) == 0)
            return static_cast<long>(i) + 1;
    return 0;
}

}  // namespace quorva
