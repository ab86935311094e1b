// Text tests that the stage-1 rules ask of every word, answered without
// building the texts they compare: a lower-case copy of a slot, or the
// framed word a list is searched for.
#pragma once

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// LCase(s) == lower, compared letter by letter.
inline bool Lower_Is(TextView s, TextView lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (LCase_Char(s[i]) != lower[i]) return false;
    return true;
}

// LCase(a) == LCase(b), compared letter by letter.
inline bool Same_Lower(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && LCase_Char(a[i]) != LCase_Char(b[i])) return false;
    return true;
}

// whole == head + tail, without building head + tail.
inline bool Joins(TextView whole, TextView head, TextView tail) {
    return whole.size() == head.size() + tail.size() && whole.starts_with(head) && whole.ends_with(tail);
}

// s = Trim(s), without building a copy when there is nothing to trim.
inline void Trim_In_Place(Text& s) {
    const size_t end = s.find_last_not_of(U' ');
    if (end == Text::npos) {
        s.clear();
        return;
    }
    s.erase(end + 1);
    s.erase(0, s.find_first_not_of(U' '));
}

// s = LCase(s), letter by letter in place.
inline void LCase_In_Place(Text& s) {
    for (auto& c : s)
        c = LCase_Char(c);
}

// InStr(s, " "): the 1-based position of the first blank, 0 when there is none.
inline long First_Blank(TextView s) {
    const size_t p = s.find(U' ');
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

// A short blank-framed list of single words, and the length of its longest
// word, worked out when the list is built (at compile time for a literal).
struct Short_Word_List {
    TextView text;
    size_t longest = 0;
    constexpr explicit Short_Word_List(TextView list) : text(list) {
        size_t run = 0;
        for (Char c : list) {
            run = c == U' ' ? 0 : run + 1;
            if (run > longest) longest = run;
        }
    }
};

// InList(word, list.text). A word without a blank can only stand between two
// blanks of the list as one of its words, so one longer than the longest is
// turned away without a search.
inline bool In_Short_List(TextView word, const Short_Word_List& list) {
    if (word.size() > list.longest && word.find(U' ') == TextView::npos) return false;
    return InList(word, list.text);
}

// InList(LCase(word), list). A word of up to 32 letters is lowered into a
// buffer of its own instead of a new text.
bool In_List_Lower(TextView word, TextArg list);

// InList(word, list) for a long list. A word of several words is searched for
// in the list's text, which costs a pass over the whole list; it can only
// occur there when each of its words is itself a word of the list, which the
// list's index answers at once, so a phrase with a word that is not in the
// list is turned away before the search.
bool In_Word_List(TextView word, const ListText& list);

// InList(word, list), remembering the last word asked and its answer: the
// same head word is tested against the postposition list by more than one
// rule block of a word. The answer is reused only for the same word and a
// list with the same stamp and length, which (see ListText) holds the same
// characters as when it was given.
bool In_List_Again(TextView word, const ListText& list);

}  // namespace quorva
