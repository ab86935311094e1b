// A quick answer to "can this pattern occur in the text?" for the long lists
// of replacements that run over every sentence and over the whole text of a
// run. Most patterns of a list are not in a given text, and searching for
// each one reads the whole text; the filter reads the text once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/fast_find.h"
#include "runtime/text.h"

namespace quorva {

// The characters and the pairs of neighbouring characters that a text holds:
// a pattern with a character or a pair that the text lacks cannot occur in
// it. A character or pair may be taken for held when it is not (the search
// then decides), never the reverse. The filter answers for the text it was
// last made from: after the text changes, Reset it.
//
// A character counts by its low `kCharBits` bits, and the table has a bit for
// every pair of such values: the bit of the pair (a, b) is bit a of row b. A
// pair of characters below 2^kCharBits is told apart from every other pair,
// and a text is read with a few steps a character (no hashing). The first
// character of the text stands in the pair (0, character), so a character is
// held when its row has any bit set. The whole text of a run takes 8 bits (the
// Finnish letters ä and ö stand apart from every ASCII letter) in a table of
// 8 KB, made a few times a run; a sentence, made a few times a sentence, takes
// 7 bits in a table of 2 KB, cleared in a few stores.
template <int kCharBits>
class Pair_Table_Of {
    static_assert(kCharBits >= 6 && kCharBits <= 8, "a row is whole 64-bit words, and the table a few KB");

  public:
    Pair_Table_Of() { Clear(); }
    explicit Pair_Table_Of(TextView text) { Reset(text); }

    void Reset(TextView text) {
        Clear();
        uint32_t before = 0;
        for (const Char c : text) {
            const uint32_t after = Value(c);
            Set(before, after);
            before = after;
        }
    }

    // False only when `pattern` cannot occur in the text. The empty pattern
    // occurs in every text.
    bool May_Hold(TextView pattern) const {
        if (pattern.empty()) return true;
        if (!Row_Has_Any(Value(pattern[0]))) return false;
        for (size_t i = 1; i < pattern.size(); ++i) {
            if (!Is_Set(Value(pattern[i - 1]), Value(pattern[i]))) return false;
        }
        return true;
    }

    // The text was changed at `at`, where `length` characters now stand
    // (none: two pieces were joined there); the rest of the text is as it
    // was when the filter was made. Adds every pair that touches the
    // characters that stand there (which holds the characters too), or the
    // pair that joins the pieces. A character of a kept piece keeps the pair
    // that ends in it, so it stays held.
    void Add_Around(TextView text, size_t at, size_t length) {
        const size_t end = std::min(at + length, text.size());
        if (at == 0 && end > 0) Set(0, Value(text[0]));
        for (size_t i = at > 0 ? at : 1; i <= end && i < text.size(); ++i)
            Set(Value(text[i - 1]), Value(text[i]));
    }

  private:
    static constexpr uint32_t kValues = uint32_t{1} << kCharBits;
    static constexpr uint32_t kRowWords = kValues / 64;

    static uint32_t Value(Char c) { return static_cast<uint32_t>(c) & (kValues - 1); }
    void Clear() {
        for (uint64_t& word : bits_)
            word = 0;
    }
    void Set(uint32_t a, uint32_t b) { bits_[b * kRowWords + (a >> 6)] |= uint64_t{1} << (a & 63); }
    bool Is_Set(uint32_t a, uint32_t b) const { return (bits_[b * kRowWords + (a >> 6)] >> (a & 63)) & 1; }
    bool Row_Has_Any(uint32_t b) const {
        uint64_t any = 0;
        for (uint32_t w = 0; w < kRowWords; ++w)
            any |= bits_[b * kRowWords + w];
        return any != 0;
    }

    uint64_t bits_[kValues * kRowWords];
};

// For the whole text of a run.
using Pair_Filter = Pair_Table_Of<8>;
// For one sentence, as prepared or as built.
using Sentence_Filter = Pair_Table_Of<7>;

// Replaces every occurrence of `find` by `with` (as Replace does: left to
// right, none overlapping) when the text holds it, and keeps `held` up to
// date with the text. A pair of the new text either stood in the old text
// already (inside a piece that is kept) or touches an inserted `with`, or
// joins two pieces where `with` is empty: only those pairs are added, so the
// filter is not made again from the whole text. `find` and `with` are never
// views of `text` (the lists pass literals).
template <class Filter>
[[gnu::noinline]] void Replace_Held(Text& text, Filter& held, TextView find, TextView with) {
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
template <class Filter>
inline void Replace_If_Held(Text& text, Filter& held, TextView find, TextView with) {
    if (!find.empty() && held.May_Hold(find)) Replace_Held(text, held, find, with);
}

}  // namespace quorva
