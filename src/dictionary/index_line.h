// One pass over an index line of the cached block ("headword;positions:class
// ..."): where it ends and where its first ";" and ":" stand, and which class
// markers it holds. The word lookup and the base-form lookup read a hit's
// line through it.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    // Only CR, ";" and ":" are looked at, in the order they stand; true at
    // the CR that ends the line.
    const auto note = [&marks, text, n](size_t i) {
        const Char c = text[i];
        if (c == U'\r') {
            marks.ends = true;
            marks.length = i;
            return true;
        }
        if (c == U';') {
            if (marks.semicolon == Text::npos) marks.semicolon = i;
        } else {
            if (marks.colon == Text::npos) marks.colon = i;
            if (marks.colon_after_semicolon == Text::npos && marks.semicolon != Text::npos)
                marks.colon_after_semicolon = i;
            if (i + 1 < n && text[i + 1] >= U'0' && text[i + 1] <= U'9')
                marks.markers |= 1u << (text[i + 1] - U'0');
        }
        return false;
    };
    size_t i = 0;
#ifdef __SSE2__
    // Four characters at a time: most of a line is the hex digits and commas
    // of its positions, which hold none of the three.
    const __m128i cr = _mm_set1_epi32(U'\r');
    const __m128i semicolon = _mm_set1_epi32(U';');
    const __m128i colon = _mm_set1_epi32(U':');
    for (; n - i >= 4; i += 4) {
        const __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(run, cr), _mm_cmpeq_epi32(run, semicolon)),
                         _mm_cmpeq_epi32(run, colon));
        for (unsigned at = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(found))); at != 0;
             at &= at - 1)
            if (note(i + static_cast<size_t>(__builtin_ctz(at)))) return marks;
    }
#endif
    for (; i < n; ++i) {
        const Char c = text[i];
        if ((c == U'\r' || c == U';' || c == U':') && note(i)) return marks;
    }
    marks.length = n;
    return marks;
}

}  // namespace quorva
