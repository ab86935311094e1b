// One pass over an index line of the cached block ("headword;positions:class
// ..."): where it ends and where its first ";" and ":" stand, and which class
// markers it holds. The word lookup and the base-form lookup read a hit's
// line through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/text.h"

namespace quorva {

// What one pass over an index line finds, the line being the text up to the
// first CR (positions 0-based within the line, npos for a mark it lacks).
struct LineMarks {
    bool ends = false;  // a CR ends the line
    size_t length = 0;  // up to the CR
    size_t semicolon = Text::npos;
    size_t colon = Text::npos;
    size_t colon_after_semicolon = Text::npos;
    // The digits that follow a ":" (the class markers), one bit each:
    // Contains(line, ":" & d) is true exactly when bit d is set.
    unsigned markers = 0;
};

inline LineMarks Scan_Index_Line(TextView text) {
    LineMarks marks;
    const size_t n = text.size();
    size_t i = 0;
    // Only CR, ";" and ":" are looked at: letters stand above ";", and the
    // hex digits and commas of the positions are passed by one bit test.
    constexpr uint64_t kMarks = (1ull << U'\r') | (1ull << U';') | (1ull << U':');
    for (; i < n; ++i) {
        const Char c = text[i];
        if (c > U';' || ((kMarks >> c) & 1) == 0) continue;
        if (c == U'\r') break;
        if (c == U';') {
            if (marks.semicolon == Text::npos) marks.semicolon = i;
        } else if (c == U':') {
            if (marks.colon == Text::npos) marks.colon = i;
            if (marks.colon_after_semicolon == Text::npos && marks.semicolon != Text::npos)
                marks.colon_after_semicolon = i;
            if (i + 1 < n && text[i + 1] >= U'0' && text[i + 1] <= U'9')
                marks.markers |= 1u << (text[i + 1] - U'0');
        }
    }
    marks.ends = i < n;
    marks.length = i;
    return marks;
}

}  // namespace quorva
