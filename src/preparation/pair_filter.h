// A quick answer to "can this pattern occur in the text?" for the long lists
// of replacements that run over every sentence and over the whole text of a
// run. Most patterns of a list are not in a given text, and searching for
// each one reads the whole text; the filter reads the text once.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace quorva {

// The characters and the pairs of neighbouring characters that a text holds,
// kept by a hash: a pattern with a character or a pair that the text lacks
// cannot occur in it. A character or pair may be taken for held when it is
// not (the search then decides), never the reverse. The filter answers for
// the text it was last made from: after the text changes, Reset it.
class Pair_Filter {
  public:
    Pair_Filter() = default;
    explicit Pair_Filter(TextView text) { Reset(text); }

    void Reset(TextView text) {
        for (uint64_t& word : bits_)
            word = 0;
        Char previous = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            Set(Char_Bit(text[i]));
            if (i > 0) Set(Pair_Bit(previous, text[i]));
            previous = text[i];
        }
    }

    // False only when `pattern` cannot occur in the text. The empty pattern
    // occurs in every text.
    bool May_Hold(TextView pattern) const {
        if (pattern.empty()) return true;
        if (!Is_Set(Char_Bit(pattern[0]))) return false;
        for (size_t i = 1; i < pattern.size(); ++i) {
            if (!Is_Set(Pair_Bit(pattern[i - 1], pattern[i]))) return false;
        }
        return true;
    }

  private:
    static constexpr uint32_t kBits = 8192;

    // Characters and pairs share one table: a character takes the slot of
    // the pair (0, character).
    static uint32_t Pair_Bit(Char a, Char b) {
        return ((static_cast<uint32_t>(a) * 0x9E3779B1u) ^ (static_cast<uint32_t>(b) * 0x85EBCA77u)) >> 19;
    }
    static uint32_t Char_Bit(Char c) { return Pair_Bit(0, c); }
    void Set(uint32_t bit) { bits_[bit >> 6] |= uint64_t{1} << (bit & 63); }
    bool Is_Set(uint32_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }

    uint64_t bits_[kBits / 64] = {};
};

// Replaces every occurrence of `find` by `with` (as Replace does) when the
// text holds it, and keeps `held` up to date with the text.
inline void Replace_If_Held(Text& text, Pair_Filter& held, TextView find, TextView with) {
    if (!held.May_Hold(find) || text.find(find) == Text::npos) return;
    text = Replace(text, find, with);
    held.Reset(text);
}

}  // namespace quorva
