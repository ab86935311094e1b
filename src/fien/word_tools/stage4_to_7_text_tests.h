// Small text tests that the rule blocks of stages 4 to 7 ask of nearly every
// word, written to read the few characters they need in place.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Starts_With(s, " ") || Ends_With(s, " "): a blank at either end.
inline bool Blank_At_An_End(TextView s) {
    return !s.empty() && (s.front() == U' ' || s.back() == U' ');
}

}  // namespace quorva
