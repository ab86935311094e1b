// A quick answer to "can this pattern occur in the text?" for the long lists
// of replacements that run over every sentence and over the whole text of a
// run. Most patterns of a list are not in a given text, and searching for
// each one reads the whole text; the filter reads the text once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "runtime/fast_find.h"
#include "runtime/text.h"

namespace quorva {

// The characters and the pairs of neighbouring characters that a text holds,
// kept by a hash: a pattern with a character or a pair that the text lacks
// cannot occur in it. A character or pair may be taken for held when it is
// not (the search then decides), never the reverse. The filter answers for
// the text it was last made from: after the text changes, Reset it.
//
// `kBits` is the size of the table, a power of two: the whole text of a run
// needs a large one, so that its pairs leave most bits clear; a sentence holds
// a few hundred pairs at most, and a small table is cleared in a few stores
// every time the filter is made.
template <uint32_t kBits>
class Pair_Filter_Of {
    static_assert(kBits >= 64 && (kBits & (kBits - 1)) == 0, "the table is a power of two of bits");

  public:
    Pair_Filter_Of() { Clear(); }
    explicit Pair_Filter_Of(TextView text) { Reset(text); }

    void Reset(TextView text) {
        Clear();
        // The first character is set as a character and as the pair (0,
        // character), which are the same bit; every later one as a character
        // and as the pair with the character before it.
        uint32_t before = 0;
        for (const Char c : text) {
            const uint32_t after = static_cast<uint32_t>(c) * kAfter;
            Set(after >> kShift);
            Set((before ^ after) >> kShift);
            before = static_cast<uint32_t>(c) * kBefore;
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

    // The text was changed at `at`, where `length` characters now stand
    // (none: two pieces were joined there); the rest of the text is as it
    // was when the filter was made. Adds the characters that stand there and
    // every pair that touches them, or the pair that joins the pieces.
    void Add_Around(TextView text, size_t at, size_t length) {
        const size_t end = std::min(at + length, text.size());
        for (size_t i = at; i < end; ++i)
            Set(Char_Bit(text[i]));
        for (size_t i = at > 0 ? at - 1 : 0; i < end && i + 1 < text.size(); ++i)
            Set(Pair_Bit(text[i], text[i + 1]));
    }

  private:
    static constexpr uint32_t kBefore = 0x9E3779B1u;
    static constexpr uint32_t kAfter = 0x85EBCA77u;
    static constexpr int kShift = 32 - std::countr_zero(kBits);

    // Characters and pairs share one table: a character takes the slot of
    // the pair (0, character).
    static uint32_t Pair_Bit(Char a, Char b) {
        return ((static_cast<uint32_t>(a) * kBefore) ^ (static_cast<uint32_t>(b) * kAfter)) >> kShift;
    }
    static uint32_t Char_Bit(Char c) { return Pair_Bit(0, c); }
    void Clear() {
        for (uint64_t& word : bits_)
            word = 0;
    }
    void Set(uint32_t bit) { bits_[bit >> 6] |= uint64_t{1} << (bit & 63); }
    bool Is_Set(uint32_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }

    uint64_t bits_[kBits / 64];
};

// For the whole text of a run.
using Pair_Filter = Pair_Filter_Of<8192>;
// For one sentence, as prepared or as built.
using Sentence_Filter = Pair_Filter_Of<1024>;

// Replaces every occurrence of `find` by `with` (as Replace does: left to
// right, none overlapping) when the text holds it, and keeps `held` up to
// date with the text. A pair of the new text either stood in the old text
// already (inside a piece that is kept) or touches an inserted `with`, or
// joins two pieces where `with` is empty: only those pairs are added, so the
// filter is not made again from the whole text. `find` and `with` are never
// views of `text` (the lists pass literals).
template <uint32_t kBits>
[[gnu::noinline]] void Replace_Held(Text& text, Pair_Filter_Of<kBits>& held, TextView find, TextView with) {
    const TextView all(text);
    size_t hit = Find_Text(all, find);
    if (hit == TextView::npos) return;
    // Where every `with` stands in the new text (kept from call to call, so a
    // call makes nothing on the heap once the list has grown).
    // Adding the characters around every `with` costs about as much a
    // character as making the filter again from the whole text: the cheaper
    // of the two is taken, and no more places are noted than that allows.
    static thread_local std::vector<size_t> noted;
    noted.clear();
    const size_t most_noted = text.size() / (with.size() + 2);
    bool made_again = false;
    const auto note = [&](size_t at) {
        if (noted.size() < most_noted)
            noted.push_back(at);
        else
            made_again = true;
    };
    size_t from = 0;
    if (with.size() <= find.size()) {
        // Nothing grows (most rows of the lists take a character away or put
        // one in its place): the text is rewritten in its own room. Every
        // write lands before the end of the occurrence just replaced, so the
        // part still to be searched is as it was.
        using Traits = std::char_traits<Char>;
        Char* const data = text.data();
        size_t write = 0;
        for (; hit != TextView::npos; hit = Find_Text(all, find, from)) {
            if (write != from) Traits::move(data + write, data + from, hit - from);
            write += hit - from;
            note(write);
            Traits::copy(data + write, with.data(), with.size());
            write += with.size();
            from = hit + find.size();
        }
        const size_t rest = text.size() - from;
        if (write != from) Traits::move(data + write, data + from, rest);
        text.resize(write + rest);
    } else {
        Text out;
        out.reserve(text.size() + with.size());
        for (; hit != TextView::npos; hit = Find_Text(all, find, from)) {
            out.append(all.substr(from, hit - from));
            note(out.size());
            out.append(with);
            from = hit + find.size();
        }
        out.append(all.substr(from));
        text = std::move(out);
    }
    if (made_again) {
        held.Reset(text);
        return;
    }
    for (const size_t at : noted)
        held.Add_Around(text, at, with.size());
}

// Most patterns of a list are ruled out by the filter: that test is made in
// place, the search and the replacement in one shared body.
template <uint32_t kBits>
inline void Replace_If_Held(Text& text, Pair_Filter_Of<kBits>& held, TextView find, TextView with) {
    if (!find.empty() && held.May_Hold(find)) Replace_Held(text, held, find, with);
}

}  // namespace quorva
