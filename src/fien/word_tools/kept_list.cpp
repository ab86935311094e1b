// InList for the word lists the program keeps in a ListText and sets only
// when the direction changes (NumberWords, DateWords, CasePrepositions, ...).
#include <array>
#include <cstdint>

#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva {

namespace {

// The letters that stand right after a blank of a list and right before one,
// as bits (c % 64), for the list whose stamp and length they were read at.
// " word " can occur in the list only where the word's first letter follows
// a blank and its last letter comes before one, so a word whose first or
// last letter is in no such place is turned away without the search. Most
// words asked about are in none of these lists.
//
// A word without a blank is framed in the list only as one of its words
// (the run between two neighbouring blanks), so it must also have the first
// letter and the length of one of them: `lengths_of_letter[c % 64]` has the
// bit of each length (31 for 31 or more) of the words beginning with c.
struct List_Letters {
    const ListText* list = nullptr;
    uint64_t stamp = 0;
    size_t length = 0;
    uint64_t after_blank = 0;
    uint64_t before_blank = 0;
    uint32_t lengths_of_letter[64] = {};
};

// A few lists are asked about over and over; each keeps its own entry.
std::array<List_Letters, 8> kept_letters;
size_t next_entry = 0;

uint64_t Letter_Bit(Char c) {
    return uint64_t{1} << (c % 64);
}

uint32_t Kept_Length_Bit(size_t length) {
    return uint32_t{1} << (length < 31 ? length : 31);
}

// Reads the letters of `list` into `entry` (a list has one entry at most),
// or into the next entry in turn for a list that has none.
const List_Letters& Read_Letters(List_Letters* entry, const ListText& list) {
    if (entry == nullptr) {
        entry = &kept_letters[next_entry];
        next_entry = (next_entry + 1) % kept_letters.size();
    }
    const Text& text = list.str();
    *entry = List_Letters{&list, list.Stamp(), text.size(), 0, 0, {}};
    size_t last_blank = TextView::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U' ') continue;
        if (i + 1 < text.size()) entry->after_blank |= Letter_Bit(text[i + 1]);
        if (i > 0) entry->before_blank |= Letter_Bit(text[i - 1]);
        if (last_blank != TextView::npos && i > last_blank + 1)
            entry->lengths_of_letter[text[last_blank + 1] % 64] |= Kept_Length_Bit(i - last_blank - 1);
        last_blank = i;
    }
    return *entry;
}

// The entry of `list` when it holds the letters of the list as it stands,
// else null.
inline const List_Letters* Letters_Up_To_Date(const ListText& list) {
    for (const List_Letters& letters : kept_letters) {
        if (letters.list != &list) continue;
        return letters.stamp == list.Stamp() && letters.length == list.size() ? &letters : nullptr;
    }
    return nullptr;
}

// The search of a word not empty, unless its letters turn it away.
inline bool Kept_List_Search(const List_Letters& letters, TextView word, const ListText& list) {
    if (!((letters.after_blank >> (word.front() % 64)) & 1)) return false;
    if (!((letters.before_blank >> (word.back() % 64)) & 1)) return false;
    if (!(letters.lengths_of_letter[word.front() % 64] & Kept_Length_Bit(word.size())) &&
        !Holds_Char(word, U' '))
        return false;
    return InList(word, list);
}

// The same for a list whose letters are read first (into its entry, or the
// next entry in turn when it has none): a new list or one that changed.
// Kept out of line, so that the common case saves no registers.
[[gnu::noinline]] bool Kept_List_Search_Reading(TextView word, const ListText& list) {
    List_Letters* entry = nullptr;
    for (List_Letters& letters : kept_letters) {
        if (letters.list == &list) {
            entry = &letters;
            break;
        }
    }
    return Kept_List_Search(Read_Letters(entry, list), word, list);
}

}  // namespace

bool In_Kept_List(TextView word, const ListText& list) {
    if (word.empty()) return false;  // an empty word is in no list
    const List_Letters* letters = Letters_Up_To_Date(list);
    if (letters == nullptr) return Kept_List_Search_Reading(word, list);
    return Kept_List_Search(*letters, word, list);
}

}  // namespace quorva
