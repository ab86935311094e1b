#include "fien/stage01/stage1_text_tests.h"

#include <algorithm>
#include <iterator>

namespace quorva {

namespace {

// The keys (length, first and last letter) of the words that stand between
// two blanks of a list. A word without a blank is framed in the list only as
// one of those words, so one whose key is not set is not in the list. The
// keys are made for a list's stamp and length: a list with both unchanged
// holds the same characters (see ListText).
struct Word_Keys {
    static constexpr size_t kBits = 4096;
    bool made = false;
    uint64_t stamp = 0;
    size_t size = 0;
    uint64_t bits[kBits / 64] = {};

    static size_t Key(TextView word) {
        return (word.size() * 1031 + static_cast<size_t>(word.front()) * 37 + static_cast<size_t>(word.back())) % kBits;
    }
    bool May_Hold(TextView word) const {
        const size_t key = Key(word);
        return (bits[key / 64] >> (key % 64)) & 1;
    }
    void Make(const ListText& list) {
        made = true;
        stamp = list.Stamp();
        size = list.size();
        std::fill(std::begin(bits), std::end(bits), 0);
        const TextView text = list;
        size_t after_blank = TextView::npos;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != U' ') continue;
            if (after_blank != TextView::npos && i > after_blank) {
                const size_t key = Key(text.substr(after_blank, i - after_blank));
                bits[key / 64] |= uint64_t{1} << (key % 64);
            }
            after_blank = i + 1;
        }
    }
};

// The keys of the lists asked about last (the given-name lists), made again
// when a list changes.
const Word_Keys& Keys_Of(const ListText& list) {
    static Word_Keys kept[4];
    static size_t next = 0;
    for (const Word_Keys& keys : kept)
        if (keys.made && keys.stamp == list.Stamp() && keys.size == list.size()) return keys;
    Word_Keys& keys = kept[next];
    next = (next + 1) % std::size(kept);
    keys.Make(list);
    return keys;
}

}  // namespace

bool In_Word_List(TextView word, const ListText& list) {
    if (word.empty()) return false;
    const Word_Keys& keys = Keys_Of(list);
    // " a b " occurs only where " a " and " b " both occur (they share the
    // blank between them). An empty part (a double or an outer blank) says
    // nothing and is passed over.
    if (word.find(U' ') != TextView::npos) {
        size_t from = 0;
        while (from <= word.size()) {
            size_t to = word.find(U' ', from);
            if (to == TextView::npos) to = word.size();
            if (to > from) {
                const TextView part = word.substr(from, to - from);
                if (!keys.May_Hold(part) || !In_Framed_List(list, part)) return false;
            }
            from = to + 1;
        }
    } else if (!keys.May_Hold(word)) {
        return false;
    }
    return InList(word, list);
}

bool In_List_Again(TextView word, const ListText& list) {
    static bool known = false;
    static Text last_word;
    static uint64_t last_stamp = 0;
    static size_t last_size = 0;
    static bool last_answer = false;
    if (known && list.Stamp() == last_stamp && list.size() == last_size && word == last_word) return last_answer;
    last_answer = InList(word, list);
    last_word.assign(word);
    last_stamp = list.Stamp();
    last_size = list.size();
    known = true;
    return last_answer;
}

}  // namespace quorva
