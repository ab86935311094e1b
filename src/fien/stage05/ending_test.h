// Ends_In(word, n, list) for the literal lists of endings that many rules of
// the stages test ("lla llä", "nsa nsä"): the ending is taken as a view of
// the word and looked up among the list's words, read at compile time, in
// place of a copy of the ending and a search of the list.
#pragma once

#include <algorithm>

#include "fien/word_tools/word_tests.h"
#include "runtime/text.h"

namespace quorva {

inline bool Ending_In_Short(TextView word, long n, const Short_List& list) {
    if (n <= 0) return false;  // the ending is empty, and an empty word is in no list
    const size_t k = std::min(word.size(), static_cast<size_t>(n));
    return In_Short_List(word.substr(word.size() - k), list);
}

}  // namespace quorva
