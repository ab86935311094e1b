// A quick refusal in front of the word lists that the analysis asks about
// every word of a text (the given names, the case prepositions) although
// nearly every word is in none of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/fast_find.h"
#include "runtime/list_text.h"
#include "runtime/text.h"

namespace quorva {

// A word is in a blank-framed list when " word " occurs in it: a word
// without a blank is then one of the list's entries (a run of characters
// between two blanks) with the same first two letters and the same length.
// The gate notes, for the first two letters of every entry, the lengths the
// entries have, and so turns away most words before the list's own search.
// It is made again from the list whenever the list has changed (another
// stamp or another length), so it never refuses a word the list holds.
class ListEntryGate {
  public:
    // What the gate reads of a word: the key of its first two letters and the
    // bit of its length. A word the gate cannot judge (an empty one, or one
    // with a blank, which may span two entries) has `judged` false. A word is
    // read once for all the gates it meets.
    struct Shape {
        size_t key = 0;
        uint32_t length_bit = 0;
        bool judged = false;
    };
    static Shape Shape_Of(TextView word) {
        if (word.empty() || Holds_Char(word, U' ')) return Shape{};
        return Shape{Key(word[0], word.size() > 1 ? word[1] : 0), Length_Bit(word.size()), true};
    }
    // False only when InList(word, list) is false for the word of `shape`;
    // true means "search".
    bool May_Hold(const ListText& list, const Shape& shape) {
        if (!shape.judged) return true;
        if (!made_ || stamp_ != list.Stamp() || size_ != list.size()) Make(list);
        return (lengths_[shape.key] & shape.length_bit) != 0;
    }

  private:
    void Make(const ListText& list);
    // Letters fold to their low five bits: different letters may share a
    // key (the gate only says less often "not there"), equal ones never
    // differ. A word of one letter has 0 for its second.
    static size_t Key(Char first, Char second) { return (first & 31u) * 32u + (second & 31u); }
    static uint32_t Length_Bit(size_t length) { return 1u << (length < 31 ? length : 31); }

    bool made_ = false;
    uint64_t stamp_ = 0;
    size_t size_ = 0;
    std::array<uint32_t, 32 * 32> lengths_{};
};

// The gates of the given-name lists (MaleNames, FemaleNames), which the
// per-word analysis and the name rules ask about every word they meet.
extern ListEntryGate MaleNameGate;
extern ListEntryGate FemaleNameGate;

}  // namespace quorva
