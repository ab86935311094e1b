// The plain word lists of the lexicon that stages 5 to 14 test nearly every
// word against (the titles, the number words, the month and day names),
// tested from a set of their words, not by a search of every character.
#pragma once

#include <cstring>
#include <unordered_set>

#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// Answers InList(word, list) for one plain list from a copy of it and a set
// of its words. For a word without a blank, " word " occurs in the list
// exactly when the word is the run from a blank of the list to the next
// blank, so one look-up in the set of those runs answers; a word holding a
// blank is searched for in the copy when its first word is in the set. The
// copy is taken again whenever its characters differ from the list's (one
// compare of the two buffers, cheaper than the search), so it never answers
// for an older list.
class Word_List_Copy {
  public:
    explicit Word_List_Copy(const Text& list) : list_(list) {}

    bool Has(TextView word) {
        if (word.empty()) return false;
        if (copy_.size() != list_.size() ||
            std::memcmp(copy_.data(), list_.data(), list_.size() * sizeof(Char)) != 0)
            Take_Copy();
        const size_t blank = word.find(U' ');
        if (blank == TextView::npos) return words_.contains(word);
        // " first rest " occurs only where " first " does.
        if (blank > 0 && !words_.contains(word.substr(0, blank))) return false;
        return InList(word, TextArg(copy_));
    }

  private:
    void Take_Copy() {
        words_.clear();
        copy_ = list_;
        const TextView text = copy_;
        for (size_t open = text.find(U' '); open != TextView::npos;) {
            const size_t close = text.find(U' ', open + 1);
            if (close == TextView::npos) break;
            words_.insert(text.substr(open + 1, close - open - 1));
            open = close;
        }
    }

    const Text& list_;
    Text copy_;
    // Views into copy_.
    std::unordered_set<TextView> words_;
};

// InList(word, TitleWords), InList(word, NumberWords), InList(word, DateWords),
// each from one copy shared by every rule that asks.
bool In_Title_Words(TextView word);
bool In_Number_Words(TextView word);
bool In_Date_Words(TextView word);

}  // namespace quorva
