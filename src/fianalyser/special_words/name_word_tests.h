// Word tests of the name rules (Translate_Name), made cheap for the thousands
// of words that go through those rules and fail almost every test.
#pragma once

#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"

namespace quorva {

// The tests of these rules run on almost every name-like word of a text and
// almost all of them fail. The word lists are literals with their letter sets
// worked out when the program is compiled, so most tests answer from the
// first and last letters without a search; the endings are read as views of
// the word, without building the text of its last letters.

// `word`, framed by blanks, is in `list`; an empty word never is (InList).
[[gnu::always_inline]] inline bool In_Words(TextView word, RuleList list) {
    return !word.empty() && Framed_In(word, list);
}

// The last n letters of a non-empty `word` (all of it when shorter) occur
// anywhere in `list` (Contains(list, Right(word, n))).
[[gnu::always_inline]] inline bool Word_Tail_Inside(TextView word, long n, RuleList list) {
    if (word.empty()) return false;
    if (static_cast<size_t>(n) < word.size()) word = word.substr(word.size() - static_cast<size_t>(n));
    return list.May_Hold(word) && Find_Text(list.view, word) != TextView::npos;
}

// The word's last character is `c` (Right(word, 1) = c).
inline bool Last_Char_Is(TextView word, Char c) {
    return !word.empty() && word.back() == c;
}

// out := LCase(text), in the buffer `out` already has.
inline void Lower_Case_Into(Text& out, TextView text) {
    out.assign(text);
    // Only capitals and letters beyond ASCII change.
    for (Char& c : out)
        if (c >= 0x80 || (c >= U'A' && c <= U'Z')) c = LCase_Char(c);
}

}  // namespace quorva
