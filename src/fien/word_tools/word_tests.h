// Tests that the rules of stages 2 to 4 ask of a slot in nearly every block,
// answered by one pass over its characters instead of the general text
// search or an upper-case copy.
#pragma once

#include <algorithm>

#include "runtime/text.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// InStr(s, " "): the 1-based position of the first blank, 0 when there is none.
inline long First_Blank(TextView s) {
    const size_t p = s.find(U' ');
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

// Contains(s, " ").
inline bool Has_Blank(TextView s) {
    return s.find(U' ') != TextView::npos;
}

// UCase(s) == s: a text in capitals (a number, a mark or the empty text counts too).
inline bool In_Capitals(TextView s) {
    for (const Char c : s)
        if (UCase_Char(c) != c) return false;
    return true;
}

// word == UCase(text), compared letter by letter.
inline bool Is_Upper_Case_Of(TextView word, TextView text) {
    if (word.size() != text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (word[i] != UCase_Char(text[i])) return false;
    return true;
}

// Ends_In(word, n, list): the last `n` characters of the word (all of it when
// it is shorter) are a word of the blank-framed list. The ending is searched
// for as a view of the word, without a copy.
inline bool Ending_In(TextView word, long n, TextArg list) {
    if (n <= 0) return false;  // the ending is empty, and an empty word is in no list
    const size_t k = std::min(word.size(), static_cast<size_t>(n));
    return InList(word.substr(word.size() - k), list);
}

// First_Code_Pos(code) for a code of two characters ("78"): the first slot
// position (1, 3, 5, ...) whose code it is, 0 when none. Read straight off
// the grid of ClassCodes.
inline long First_Code(const Char (&code)[3]) {
    const Text& codes = ClassCodes;
    for (size_t i = 0; i + 1 < codes.size(); i += 2)
        if (codes[i] == code[0] && codes[i + 1] == code[1]) return static_cast<long>(i) + 1;
    return 0;
}

// TagAt(i) == tag for a tag of two characters ("g1"): read straight off
// SlotTags, where TagAt would make a text of the two characters first. A slot
// outside the tags, or the last character alone, has no such tag.
inline bool Tag_Is(long i, const Char (&tag)[3]) {
    return i >= 1 && static_cast<size_t>(i) < SlotTags.size() &&
           SlotTags[static_cast<size_t>(i - 1)] == tag[0] && SlotTags[static_cast<size_t>(i)] == tag[1];
}

// Tag(k) == tag: the same test for the slot TargetIndex + k.
inline bool Tagged(long k, const Char (&tag)[3]) {
    return Tag_Is(TargetIndex + k, tag);
}

}  // namespace quorva
