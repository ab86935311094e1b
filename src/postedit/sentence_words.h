// Reading the words of a finished English sentence in place, for the
// post-editing steps that walk it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "runtime/text.h"

namespace quorva {

// The word of `s` that starts at `at`, up to the next character that is not a letter.
inline TextView Word_At(const Text& s, size_t at) {
    size_t end = at;
    while (end < s.size() && Is_Letter(s[end]))
        ++end;
    return TextView(s).substr(at, end - at);
}

// The hash by which a word filter keeps a word (letters only, in lower
// case): FNV-1a over its characters, its bits then mixed so that every bit
// depends on every letter.
// The filter reads a sentence through the same steps, a letter at a time.
constexpr std::uint32_t kWord_Hash_Start = 0x811C9DC5u;
constexpr std::uint32_t Word_Hash_Step(std::uint32_t h, Char lower) {
    return (h ^ static_cast<std::uint32_t>(lower)) * 0x01000193u;
}
constexpr std::uint32_t Word_Hash_Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}
constexpr std::uint32_t Word_Hash(TextView word) {
    std::uint32_t h = kWord_Hash_Start;
    for (Char c : word)
        h = Word_Hash_Step(h, c);
    return Word_Hash_Mix(h);
}

// A few words that a step asks a sentence's filter for, hashed when the
// program is compiled: `May_Hold_Any({U"more", U"most"})` costs a look at
// the filter for each word, nothing more.
struct Word_Keys {
    static constexpr size_t kMost = 16;
    std::uint32_t hashes[kMost] = {};
    size_t count = 0;
    // A list of more words than kMost does not compile.
    consteval Word_Keys(std::initializer_list<TextView> words) {
        for (TextView word : words)
            hashes[count++] = Word_Hash(word);
    }
};

// A set of words (letters only, in lower case) that a step looks for, kept
// by the hashes that a Word_Filter gives the words of a sentence: asked
// whether a sentence may hold any of them, it looks up each word of the
// sentence once instead of looking for each of its own.
class Word_Set {
  public:
    // The words of blank-separated lists.
    explicit Word_Set(std::initializer_list<TextView> lists) : Word_Set(std::vector<TextView>(lists)) {}
    explicit Word_Set(const std::vector<TextView>& lists);
    // The words whose Word_Hash values are `hashes`, for a caller that has
    // hashed them already.
    static Word_Set Of_Hashes(const std::vector<std::uint32_t>& hashes);
    bool Holds_Hash(std::uint32_t hash) const {
        const std::uint64_t bits = Quick_Bits(hash);
        return (quick_[(hash >> 20) & quick_mask_] & bits) == bits && In_Slots(hash);
    }

    // The hashes of the words, as they were given (a word listed twice is
    // there twice).
    const std::vector<std::uint32_t>& Hashes() const { return hashes_; }

  private:
    Word_Set() = default;
    void Keep(const std::vector<std::uint32_t>& hashes);
    // Two bits of one 64-bit word of `quick_`, by bits of the hash that the
    // slots do not start from: a word of a sentence that the set lacks is
    // mostly turned away by one look into a table of 16 bits a word, which
    // stays in the caches, before the larger table of slots is read.
    static std::uint64_t Quick_Bits(std::uint32_t hash) {
        return (std::uint64_t{1} << ((hash >> 8) & 63)) | (std::uint64_t{1} << ((hash >> 14) & 63));
    }
    bool In_Slots(std::uint32_t hash) const;

    std::vector<std::uint64_t> quick_;
    std::uint32_t quick_mask_ = 0;
    std::vector<std::uint32_t> slots_;  // open addressing, at most a quarter full; 0 is free
    std::uint32_t mask_ = 0;
    std::vector<std::uint32_t> hashes_;
};

// Which words a sentence holds, as a filter of 1,024 bits: every run of
// letters sets two bits chosen by the hash of its lower case. A word whose
// two bits are not both set is no run of letters of the sentence, in any
// letter case, so a step that can only change a sentence holding the word
// may leave one without it at once. A word whose bits are set is most
// likely there (two words may share bits), and the step reads the sentence
// as it would without the filter.
class Word_Filter {
  public:
    Word_Filter() = default;
    explicit Word_Filter(const Text& s) { Read(s); }
    // The filter of `s`, in place of what it held. A text, not a view: the
    // character that ends its storage, which is no letter, ends its last word.
    void Read(const Text& s);
    // The filter of `now`, made from the filter of `before` (the text it
    // was made of): the words of the two texts are the same outside the
    // part that differs, so only the words in that part are taken out and
    // put in. The answers are those of Read(now). False, and the filter
    // left as it was, where the part is too long to be worth it.
    bool Follow_Change(const Text& before, const Text& now);
    // `word` (letters only, in lower case) may be a run of letters of the sentence.
    bool May_Hold(TextView word) const { return Has_Bits(Word_Hash(word)); }
    bool May_Hold_Any(const Word_Keys& words) const {
        for (size_t w = 0; w < words.count; ++w)
            if (Has_Bits(words.hashes[w])) return true;
        return false;
    }
    // Any word of `words`.
    bool May_Hold_Any_Of(const Word_Set& words) const;

  private:
    static void Set_Bits(std::uint64_t (&bits)[16], std::uint32_t hash) {
        bits[(hash & 1023) >> 6] |= std::uint64_t{1} << (hash & 63);
        bits[((hash >> 10) & 1023) >> 6] |= std::uint64_t{1} << ((hash >> 10) & 63);
    }
    bool Has_Bits(std::uint32_t hash) const {
        return ((bits_[(hash & 1023) >> 6] >> (hash & 63)) & 1) &&
               ((bits_[((hash >> 10) & 1023) >> 6] >> ((hash >> 10) & 63)) & 1);
    }

    // The bits of the hashes in `hashes_`.
    void Set_All_Bits();

    std::uint64_t bits_[16] = {};
    // The hashes of the sentence's words, in no particular order. A sentence
    // of more than kMostWords words is taken to hold any word of a set.
    static constexpr size_t kMostWords = 96;
    std::vector<std::uint32_t> hashes_;
};

// The filter of `s` as it stands. It is made again only when `s` is not the
// text it was last made of, so the steps that run one after the other on a
// sentence that none of them changes share one reading of it; after a step
// that changed a few words of it, only those words are read again.
const Word_Filter& Words_Of_Sentence(const Text& s);

}  // namespace quorva
