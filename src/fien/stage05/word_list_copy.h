// A long plain word list of the lexicon (the titles) tested as ListText
// tests it: from an index of its words, not by a search of every character.
#pragma once

#include <cstring>

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// Answers InList(word, list) for one plain list from a ListText copy of it.
// The copy is taken again whenever its characters differ from the list's
// (one compare of the two buffers, far cheaper than the search), so it never
// answers for an older list.
class Word_List_Copy {
  public:
    explicit Word_List_Copy(const Text& list) : list_(list) {}

    bool Has(TextView word) {
        if (copy_.size() != list_.size() ||
            std::memcmp(copy_.data(), list_.data(), list_.size() * sizeof(Char)) != 0)
            copy_ = list_;
        return InList(word, copy_);
    }

  private:
    const Text& list_;
    ListText copy_;
};

}  // namespace quorva
