// InList for the word lists the program keeps in a Text and sets only when
// the direction changes (NumberWords, DateWords, CasePrepositions, ...): a
// filter of the list's words turns most words away before the search.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fien/word_tools/word_tests.h"

namespace quorva {

namespace {

// A word's bit in the filter: its length and its first and last characters.
constexpr size_t kFilterBits = 1024;
size_t Filter_Bit(TextView word) {
    const size_t key =
        word.size() * 131 + static_cast<size_t>(word.front()) * 31 + static_cast<size_t>(word.back());
    return (key ^ (key >> 10)) % kFilterBits;
}

// The filter of a list and the copy of the list it was made from.
struct Kept_List {
    const Text* list = nullptr;
    Text copy;
    uint64_t bits[kFilterBits / 64] = {};
};

void Make_Filter(Kept_List& kept, const Text& list) {
    kept.copy = list;
    std::fill(std::begin(kept.bits), std::end(kept.bits), 0);
    // Every run of characters between two blanks is a word of the list.
    size_t blank = Text::npos;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != U' ') continue;
        if (blank != Text::npos && i > blank + 1) {
            const size_t bit = Filter_Bit(TextView(list).substr(blank + 1, i - blank - 1));
            kept.bits[bit / 64] |= uint64_t{1} << (bit % 64);
        }
        blank = i;
    }
}

}  // namespace

bool In_Kept_List(TextView word, const Text& list) {
    if (word.empty()) return false;
    // " word " with a word that holds no blank stands between two blanks of
    // the list, so it is one of the words the filter was made from.
    if (word.find(U' ') == TextView::npos) {
        static Kept_List kept[8];
        static size_t next = 0;
        Kept_List* entry = nullptr;
        for (Kept_List& k : kept)
            if (k.list == &list) {
                entry = &k;
                break;
            }
        if (entry == nullptr) {
            entry = &kept[next];
            next = (next + 1) % std::size(kept);
            entry->list = &list;
            Make_Filter(*entry, list);
        }
        // The filter stands for the list as long as the list holds the
        // characters it was made from.
        if (entry->copy.size() != list.size() ||
            std::memcmp(entry->copy.data(), list.data(), list.size() * sizeof(Char)) != 0)
            Make_Filter(*entry, list);
        const size_t bit = Filter_Bit(word);
        if (((entry->bits[bit / 64] >> (bit % 64)) & 1) == 0) return false;
    }
    return InList(word, list);
}

}  // namespace quorva
