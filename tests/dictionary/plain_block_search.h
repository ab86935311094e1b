// Plain searches of a dictionary index block, for the tests that compare
// the block's headword table with them.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The position of `word`'s headword line in `block` by a search of the
// block's text: the answer the headword table stands in for.
inline long Searched(const Text& block, const Text& word) {
    return InStr(block, U"\n" + word + U";");
}

// Whether a headword of `block` (the text after a line feed up to a ";"
// with no line break between) starts with `word` and a blank, by a scan of
// every line.
inline bool Plain_Phrase_Start(const Text& block, const Text& word) {
    for (size_t lf = block.find(U'\n'); lf != Text::npos; lf = block.find(U'\n', lf + 1)) {
        const size_t end = block.find_first_of(U";\r\n", lf + 1);
        if (end == Text::npos || block[end] != U';') continue;
        if (Starts_With(block.substr(lf + 1, end - lf - 1), word + U" ")) return true;
    }
    return false;
}

}  // namespace quorva
