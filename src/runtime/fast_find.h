// A fast search of one text in another: the same answer as TextView::find,
// with two characters of the sought text compared at four candidate positions
// at a time. InStr, Contains, Replace and the word lists go through it. It is
// defined in text.cpp, so everything that builds text.cpp has it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "runtime/text.h"

namespace quorva {

// The hash of an entry of a word list or of a word looked for in one (of one
// character or more), for the sets and indexes made of the lists: its length
// and its first, middle and last characters. Entries of one list seldom share
// all four, and the hash costs the same for every length.
inline uint32_t Key_Of_Word(const Char* word, size_t length) {
    uint32_t h = static_cast<uint32_t>(length) * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(word[0]) * 0x85EBCA77u;
    h ^= static_cast<uint32_t>(word[length / 2]) * 0xC2B2AE3Du;
    h ^= static_cast<uint32_t>(word[length - 1]) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}

// The tag of a hash in the hash sets of word lists: its top bits, never 0
// (a free slot). The sets keep the tags in a byte array of their own beside
// the slots, far smaller, and a probe reads a slot only where its tag
// matches, so a word in none of the entries (most words asked about a list)
// is mostly turned away from the tags alone.
inline uint8_t Tag_Of_Key(uint32_t hash) {
    const auto tag = static_cast<uint8_t>(hash >> 24);
    return tag != 0 ? tag : 1;
}

// Whether `c` occurs in `word`: four characters at a time.
inline bool Holds_Char(TextView word, Char c) {
#ifdef __SSE2__
    const size_t n = word.size();
    if (n >= 4) {
        const Char* data = word.data();
        const __m128i want = _mm_set1_epi32(static_cast<int>(c));
        auto any_at = [&](size_t i) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            return _mm_movemask_epi8(_mm_cmpeq_epi32(chars, want)) != 0;
        };
        // Up to eight characters in two blocks that may overlap, read
        // together.
        if (n <= 8) return any_at(0) | any_at(n - 4);
        for (size_t i = 0; i + 4 < n; i += 4) {
            if (any_at(i)) return true;
        }
        return any_at(n - 4);
    }
#endif
    for (Char x : word)
        if (x == c) return true;
    return false;
}

// Whether `text` holds `a` or `b`: four characters a step.
inline bool Holds_Either_Char(TextView text, Char a, Char b) {
    size_t at = 0;
#ifdef __SSE2__
    const __m128i want_a = _mm_set1_epi32(static_cast<int>(a));
    const __m128i want_b = _mm_set1_epi32(static_cast<int>(b));
    for (; at + 4 <= text.size(); at += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi32(c, want_a), _mm_cmpeq_epi32(c, want_b))) != 0)
            return true;
    }
#endif
    for (; at < text.size(); ++at)
        if (text[at] == a || text[at] == b) return true;
    return false;
}

// The 0-based index of the first `c` in `s` at or after `from`, npos when
// there is none: exactly s.find(c, from), four characters at a time.
inline size_t Find_Char(TextView s, Char c, size_t from = 0) {
    const size_t n = s.size();
    size_t i = from;
#ifdef __SSE2__
    const Char* data = s.data();
    const __m128i want = _mm_set1_epi32(static_cast<int>(c));
    auto hits_at = [&](size_t at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(chars, want))));
    };
    if (i + 4 <= n) {
        for (; i + 4 <= n; i += 4)
            if (const unsigned hits = hits_at(i); hits != 0)
                return i + static_cast<size_t>(__builtin_ctz(hits));
        // The last characters, fewer than four, in one block ending at the
        // last one: those in it before `i` were read already and hold no `c`.
        if (i < n) {
            const unsigned hits = hits_at(n - 4);
            if (hits != 0) return n - 4 + static_cast<size_t>(__builtin_ctz(hits));
        }
        return TextView::npos;
    }
#endif
    for (; i < n; ++i)
        if (s[i] == c) return i;
    return TextView::npos;
}

// The 0-based index of the first occurrence of `find` in `s` at or after
// `from`; TextView::npos when there is none. Exactly s.find(find, from).
size_t Find_Text(TextView s, TextArg find, size_t from = 0);

// The same test as Find_Framed by a simple scan, for lists of a few short
// words: for so few characters it costs less than the sets and wide compares.
bool Scan_Short_Framed(TextView list, TextView word, Char separator);

// The same test as Find_Framed from the set of the list's entries (kept for a
// constant list, made for another list met again unchanged), for lists of
// kEntrySetMinimumLength characters or more.
bool Find_Framed_By_Entries(TextView list, TextView word, Char separator);

// Lists shorter than this are searched by Scan_Short_Framed, which for so
// few characters costs less than finding the list's set and hashing the word
// (measured: 24 is best of 12, 18, 24 and 40).
constexpr size_t kEntrySetMinimumLength = 24;

// Whether `separator`, `word`, `separator` occurs in `list`: exactly
// Find_Text(list, separator + word + separator) != npos, without building the
// framed word. Made for the short word lists that rules test a word against
// many times per word. Inline, so that for a literal list, whose length is
// known where it is written, the choice of the way is made by the compiler.
inline bool Find_Framed(TextArg list, TextView word, Char separator) {
    if (list.size() < kEntrySetMinimumLength) return Scan_Short_Framed(list, word, separator);
    return Find_Framed_By_Entries(list, word, separator);
}

// The entries of a framed list (the runs between two consecutive separators)
// in a small hash set, made once: Holds(word) answers exactly as
// Find_Framed(list, word, separator), in one hash of the word and a probe or
// two, as long as the list's characters stay as they were when the set was
// made. A word that can be no single entry (the empty word, a word holding
// the separator) is searched for in the list itself. Find_Framed keeps one
// for each constant list it is asked about.
class FramedEntrySet {
  public:
    FramedEntrySet(TextView list, Char separator);
    bool Holds(TextView word) const;

  private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t offset = 0;
        uint32_t length = 0;  // 0: a free slot
    };
    TextView list_;
    Char separator_;
    bool searched_ = false;       // no entries kept: every word is searched for
    size_t spanning_length_ = 1;  // no shorter word that holds the separator is framed
    uint64_t lengths_ = 0;        // bit n: an entry of length n (63: 63 or more)
    uint32_t mask_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint8_t> tags_;  // Tag_Of_Key of each slot's hash, 0 for a free one
};

}  // namespace quorva
