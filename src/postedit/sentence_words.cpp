#include "postedit/sentence_words.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorva {

namespace {

// The small letter of each ASCII character that is a letter, 0 for every
// other one: one look a character while a sentence is read.
struct Ascii_Small_Letters {
    Char small[128] = {};
    constexpr Ascii_Small_Letters() {
        for (Char c = U'a'; c <= U'z'; ++c)
            small[c] = small[c - 32] = c;
    }
};
constexpr Ascii_Small_Letters kAsciiSmall;

}  // namespace

Word_Set::Word_Set(const std::vector<TextView>& lists) {
    std::vector<std::uint32_t> hashes;
    for (TextView list : lists) {
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find(U' ', start);
            if (end == TextView::npos) end = list.size();
            if (end > start) hashes.push_back(Word_Hash(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    Keep(hashes);
}

Word_Set Word_Set::Of_Hashes(const std::vector<std::uint32_t>& hashes) {
    Word_Set set;
    set.Keep(hashes);
    return set;
}

void Word_Set::Keep(const std::vector<std::uint32_t>& hashes) {
    size_t size = 16;
    while (size < 4 * hashes.size())
        size *= 2;
    slots_.assign(size, 0);
    mask_ = static_cast<std::uint32_t>(size - 1);
    size_t quick_words = 1;
    while (64 * quick_words < 16 * hashes.size())
        quick_words *= 2;
    quick_.assign(quick_words, 0);
    quick_mask_ = static_cast<std::uint32_t>(quick_words - 1);
    hashes_ = hashes;
    for (std::uint32_t hash : hashes)
        quick_[(hash >> 20) & quick_mask_] |= Quick_Bits(hash);
    for (std::uint32_t hash : hashes) {
        // A hash of 0 is kept as 1, and asked for so too.
        const std::uint32_t key = hash == 0 ? 1 : hash;
        std::uint32_t i = key & mask_;
        while (slots_[i] != 0 && slots_[i] != key)
            i = (i + 1) & mask_;
        slots_[i] = key;
    }
}

bool Word_Set::In_Slots(std::uint32_t hash) const {
    const std::uint32_t key = hash == 0 ? 1 : hash;
    for (std::uint32_t i = key & mask_; slots_[i] != 0; i = (i + 1) & mask_)
        if (slots_[i] == key) return true;
    return false;
}

namespace {

// The small letter of `c`, 0 for a character that is not a letter.
inline Char Small_Letter_Of(Char c) {
    return c < 0x80 ? kAsciiSmall.small[c] : Is_Wide_Letter(c) ? LCase_Wide_Char(c) : 0;
}

// Calls `take` with the hash of every run of letters that starts in
// text[from, to). The character at `to` is no letter (or the one that ends
// the text's storage), so no run goes on past it.
template <typename Take>
inline void For_Each_Word_Hash(const Char* text, size_t from, size_t to, Take take) {
    // From word to word: the characters between are passed over, and the
    // letters of a word are hashed in a loop of their own, which the
    // character at `to` (no letter) stops at the end.
    size_t i = from;
    while (true) {
        Char lower = 0;
        while (i < to && (lower = Small_Letter_Of(text[i])) == 0)
            ++i;
        if (i == to) break;
        std::uint32_t h = kWord_Hash_Start;
        do {
            h = Word_Hash_Step(h, lower);
            ++i;
        } while ((lower = Small_Letter_Of(text[i])) != 0);
        take(Word_Hash_Mix(h));
    }
}

// How many characters `a` and `b` share at their start, and at their end
// within the rest: compared four characters a step.
size_t Common_Start(const Char* a, const Char* b, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(x, y)) != 0xFFFF) break;
    }
#endif
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}
size_t Common_End(const Char* a_end, const Char* b_end, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a_end - i - 4));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b_end - i - 4));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(x, y)) != 0xFFFF) break;
    }
#endif
    while (i < n && a_end[-1 - static_cast<std::ptrdiff_t>(i)] == b_end[-1 - static_cast<std::ptrdiff_t>(i)])
        ++i;
    return i;
}

}  // namespace

void Word_Filter::Set_All_Bits() {
    // The bits are kept in a local while they are set and stored once at the
    // end: set through the filter, every store would make the compiler read
    // the hashes' room again.
    std::uint64_t bits[16] = {};
    for (const std::uint32_t h : hashes_)
        Set_Bits(bits, h);
    std::copy(std::begin(bits), std::end(bits), bits_);
}

void Word_Filter::Read(const Text& s) {
    // The bits are set in a local as the words are read, and stored once.
    std::uint64_t bits[16] = {};
    hashes_.clear();
    For_Each_Word_Hash(s.c_str(), 0, s.size(), [this, &bits](std::uint32_t h) {
        hashes_.push_back(h);
        Set_Bits(bits, h);
    });
    std::copy(std::begin(bits), std::end(bits), bits_);
}

bool Word_Filter::Follow_Change(const Text& before, const Text& now) {
    const size_t shorter = std::min(before.size(), now.size());
    size_t start = Common_Start(before.data(), now.data(), shorter);
    const size_t same_end =
        Common_End(before.data() + before.size(), now.data() + now.size(), shorter - start);
    // The part that differs, widened to whole words: from the start of the
    // word it begins in, to the end of the word it ends in (the texts are
    // the same before and after it, so it widens alike in both).
    size_t now_end = now.size() - same_end;
    size_t before_end = before.size() - same_end;
    while (start > 0 && Small_Letter_Of(now[start - 1]) != 0)
        --start;
    while (now_end < now.size() && Small_Letter_Of(now[now_end]) != 0) {
        ++now_end;
        ++before_end;
    }
    // Reading the whole text costs about as much as taking the words of a
    // part of it out and putting them in again.
    if (2 * ((before_end - start) + (now_end - start)) > now.size()) return false;
    bool found = true;
    For_Each_Word_Hash(before.c_str(), start, before_end, [this, &found](std::uint32_t h) {
        const auto at = std::find(hashes_.begin(), hashes_.end(), h);
        if (at == hashes_.end()) {
            found = false;
            return;
        }
        *at = hashes_.back();
        hashes_.pop_back();
    });
    if (!found) {
        // Not the filter of `before` after all: read `now` whole.
        Read(now);
        return true;
    }
    For_Each_Word_Hash(now.c_str(), start, now_end, [this](std::uint32_t h) { hashes_.push_back(h); });
    // A word taken out may have been the only one to set a bit: the bits are
    // set again from the words.
    Set_All_Bits();
    return true;
}

bool Word_Filter::May_Hold_Any_Of(const Word_Set& words) const {
    // A sentence of more words than are kept may hold any.
    if (hashes_.size() > kMostWords) return true;
    // A set of fewer than twice the sentence's words is asked from its side
    // (a look at the bits costs about half a look into the set): each of its
    // words is looked for in the bits, and a word whose bits are set among
    // the sentence's hashes, so the answer is again whether a hash of the
    // sentence is one of the set's.
    if (words.Hashes().size() < 2 * hashes_.size()) {
        for (const std::uint32_t h : words.Hashes())
            if (Has_Bits(h) && std::find(hashes_.begin(), hashes_.end(), h) != hashes_.end()) return true;
        return false;
    }
    for (const std::uint32_t h : hashes_)
        if (words.Holds_Hash(h)) return true;
    return false;
}

namespace {

// One sentence's filter and the text it was made of, kept in the room of
// the last one: bounded by the longest sentence, and never stale, as the
// text is compared whole before the filter answers for it. One object, so
// that a call asks once whether this thread has made it.
struct Kept_Sentence_Words {
    Text read;
    Word_Filter filter;
    bool made = false;
};
thread_local Kept_Sentence_Words kept_sentence_words;

// The filter of `s`, which is not the text the kept filter was made of: out
// of the line of Words_Of_Sentence, whose call for an unchanged sentence,
// nearly every call, then saves no registers.
[[gnu::noinline]] const Word_Filter& Read_Sentence_Words(Kept_Sentence_Words& kept, const Text& s) {
    if (!kept.made || !kept.filter.Follow_Change(kept.read, s)) kept.filter.Read(s);
    kept.read.assign(s);
    kept.made = true;
    return kept.filter;
}

}  // namespace

const Word_Filter& Words_Of_Sentence(const Text& s) {
    Kept_Sentence_Words& kept = kept_sentence_words;
    // The texts are compared as bytes, which the library does many at a
    // time (a comparison of texts goes a character at a time).
    if (kept.made && kept.read.size() == s.size() &&
        std::memcmp(kept.read.data(), s.data(), s.size() * sizeof(Char)) == 0)
        return kept.filter;
    return Read_Sentence_Words(kept, s);
}

}  // namespace quorva
