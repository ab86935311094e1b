// Reading the words of a finished English sentence in place, for the
// post-editing steps that walk it.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The word of `s` that starts at `at`, up to the next character that is not a letter.
inline TextView Word_At(const Text& s, size_t at) {
    size_t end = at;
    while (end < s.size() && Is_Letter(s[end]))
        ++end;
    return TextView(s).substr(at, end - at);
}

}  // namespace quorva
