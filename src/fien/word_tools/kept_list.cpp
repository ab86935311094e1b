// InList for the word lists the program keeps in a ListText and sets only
// when the direction changes (NumberWords, DateWords, CasePrepositions, ...).
#include <array>
#include <cstdint>

#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

// The letters that stand right after a blank of a list and right before one,
// as bits (c % 64), for the list whose stamp and length they were read at.
// " word " can occur in the list only where the word's first letter follows
// a blank and its last letter comes before one, so a word whose first or
// last letter is in no such place is turned away without the search. Most
// words asked about are in none of these lists.
struct List_Letters {
    const ListText* list = nullptr;
    uint64_t stamp = 0;
    size_t length = 0;
    uint64_t after_blank = 0;
    uint64_t before_blank = 0;
};

// A few lists are asked about over and over; each keeps its own entry.
std::array<List_Letters, 8> kept_letters;
size_t next_entry = 0;

uint64_t Letter_Bit(Char c) {
    return uint64_t{1} << (c % 64);
}

// The letters of `list`, read again when it changed since they were read (a
// new stamp, or an append that made it longer).
const List_Letters& Letters_Of(const ListText& list) {
    // A list has one entry at most: an entry is taken only for a list that has none.
    List_Letters* entry = nullptr;
    for (List_Letters& letters : kept_letters) {
        if (letters.list == &list) {
            entry = &letters;
            break;
        }
    }
    if (entry != nullptr && entry->stamp == list.Stamp() && entry->length == list.size()) return *entry;
    if (entry == nullptr) {
        entry = &kept_letters[next_entry];
        next_entry = (next_entry + 1) % kept_letters.size();
    }
    const Text& text = list.str();
    *entry = List_Letters{&list, list.Stamp(), text.size(), 0, 0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U' ') continue;
        if (i + 1 < text.size()) entry->after_blank |= Letter_Bit(text[i + 1]);
        if (i > 0) entry->before_blank |= Letter_Bit(text[i - 1]);
    }
    return *entry;
}

}  // namespace

bool In_Kept_List(TextView word, const ListText& list) {
    if (word.empty()) return false;  // an empty word is in no list
    const List_Letters& letters = Letters_Of(list);
    if (!((letters.after_blank >> (word.front() % 64)) & 1)) return false;
    if (!((letters.before_blank >> (word.back() % 64)) & 1)) return false;
    return InList(word, list);
}

}  // namespace quorva
