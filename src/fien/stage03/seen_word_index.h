// The record of nouns met in the text (SeenWords) is one "*"-delimited text
// that grows for the whole run, so a search of it costs more with every word
// translated. Seen_Word_Index keeps the words of that text in a hash set
// beside it and answers the same question in one look-up.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>

#include "runtime/text.h"

namespace quorva {

class Seen_Word_Index {
  public:
    // Whether "*" + word + "*" occurs in `seen`, as Contains would answer.
    bool Holds(const Text& seen, TextView word);
    // Appends word + "*" to `seen` and records the word.
    void Add(Text& seen, TextView word);

  private:
    // The words between two consecutive "*" of `seen`, read afresh.
    void Rebuild(const Text& seen);

    // Whether words_ still holds the words of `seen`: the text it was made
    // from had this length and these last characters. Between resets the
    // text only grows through Add; the reset ("*") and a record set from
    // outside leave another length or other last characters (the words
    // before the last ones are never changed in place), so words_ is read
    // afresh then.
    bool In_Step(const Text& seen) const;
    void Remember(const Text& seen);

    // Asked with a view of the word, without a copy of it.
    struct View_Hash {
        using is_transparent = void;
        size_t operator()(TextView word) const { return std::hash<TextView>{}(word); }
    };

    static constexpr size_t kTailLength = 24;
    std::unordered_set<Text, View_Hash, std::equal_to<>> words_;
    size_t length_ = 0;
    Text tail_;
    bool built_ = false;
};

}  // namespace quorva
