#include "postedit/sentence_words.h"

#include <algorithm>
#include <cstring>
#include <iterator>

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

void Word_Filter::Read(const Text& s) {
    // The bits and the count of words are kept in locals while the sentence
    // is read and stored once at the end: written through the filter, every
    // word's hash stored into it would make the compiler read the count and
    // write it back for every word.
    std::uint64_t bits[16] = {};
    size_t words = 0;
    const auto end_word = [&](std::uint32_t h) {
        h = Word_Hash_Mix(h);
        Set_Bits(bits, h);
        if (words < kMostWords) hashes_[words] = h;
        ++words;
    };
    // The small letter of `c`, 0 for a character that is not a letter.
    const auto small_letter = [](Char c) -> Char {
        return c < 0x80 ? kAsciiSmall.small[c] : Is_Wide_Letter(c) ? LCase_Wide_Char(c) : 0;
    };
    // From word to word: the characters between are passed over, and the
    // letters of a word are hashed in a loop of their own, which the
    // character after the text's last one (no letter) stops at the end.
    const Char* const text = s.c_str();
    const size_t size = s.size();
    size_t i = 0;
    while (true) {
        Char lower = 0;
        while (i < size && (lower = small_letter(text[i])) == 0)
            ++i;
        if (i == size) break;
        std::uint32_t h = kWord_Hash_Start;
        do {
            h = Word_Hash_Step(h, lower);
            ++i;
        } while ((lower = small_letter(text[i])) != 0);
        end_word(h);
    }
    std::copy(std::begin(bits), std::end(bits), bits_);
    words_ = words;
}

bool Word_Filter::May_Hold_Any_Of(const Word_Set& words) const {
    // A sentence of more words than are kept may hold any.
    if (words_ > kMostWords) return true;
    for (size_t w = 0; w < words_; ++w)
        if (words.Holds_Hash(hashes_[w])) return true;
    return false;
}

const Word_Filter& Words_Of_Sentence(const Text& s) {
    // One sentence's filter and the text it was made of, kept in the room
    // of the last one: bounded by the longest sentence, and never stale, as
    // the text is compared whole before the filter answers for it.
    static thread_local Text read;
    static thread_local Word_Filter filter;
    static thread_local bool made = false;
    // The texts are compared as bytes, which the library does many at a
    // time (a comparison of texts goes a character at a time).
    if (!made || read.size() != s.size() ||
        std::memcmp(read.data(), s.data(), s.size() * sizeof(Char)) != 0) {
        filter.Read(s);
        read.assign(s);
        made = true;
    }
    return filter;
}

}  // namespace quorva
