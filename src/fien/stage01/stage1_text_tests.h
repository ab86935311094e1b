// Text tests that the stage-1 rules ask of every word, answered without
// building the texts they compare: a lower-case copy of a slot, or the
// framed word a list is searched for.
#pragma once

#include <cstdint>

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/slots.h"

namespace quorva {

// Val(s) > 0. Val reads a number only from a text that begins (after
// blanks) with a digit, a sign, a point or "&H", so a text that begins with a
// letter a-z or A-Z is no number and is not read at all.
inline bool Positive_Value(TextView s) {
    if (!s.empty() && ((s[0] >= U'a' && s[0] <= U'z') || (s[0] >= U'A' && s[0] <= U'Z'))) return false;
    return Val(s) > 0;
}

// Contains(s, part). A text without the part's first letter cannot hold
// it, so it is passed over without a search: most slots hold no blank,
// hyphen or colon, which the parts searched for in every word begin with.
inline bool Contains_Part(TextView s, TextView part) {
    if (part.empty()) return true;
    return s.find(part.front()) != TextView::npos && Contains(s, part);
}

// whole == head + tail, without building head + tail.
inline bool Joins(TextView whole, TextView head, TextView tail) {
    return whole.size() == head.size() + tail.size() && whole.starts_with(head) && whole.ends_with(tail);
}

// A short blank-framed list of single words, and the length of its longest
// word, worked out when the list is built (at compile time for a literal).
// The words that stand between two blanks are kept as views of the list, up
// to kMostWords of them; a list with more is only searched (`listed` false).
// `first_letters` has the bit (c % 64) set for the first letter c of each.
struct Short_Word_List {
    static constexpr size_t kMostWords = 12;
    TextView text;
    size_t longest = 0;
    TextView words[kMostWords] = {};
    size_t count = 0;
    bool listed = true;
    uint64_t first_letters = 0;
    constexpr explicit Short_Word_List(TextView list) : text(list) {
        size_t run = 0;
        for (Char c : list) {
            run = c == U' ' ? 0 : run + 1;
            if (run > longest) longest = run;
        }
        size_t after_blank = TextView::npos;  // where the run after the last blank starts
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] != U' ') continue;
            if (after_blank != TextView::npos && i > after_blank) {
                if (count == kMostWords) {
                    listed = false;
                    return;
                }
                words[count++] = list.substr(after_blank, i - after_blank);
                first_letters |= uint64_t{1} << (list[after_blank] % 64);
            }
            after_blank = i + 1;
        }
    }
};

// InList(word, list.text), answered from the words of the list. A word that
// does not begin with a blank is framed in the list only when the part
// before its first blank is one of the words: a word without a blank is then
// that word; a word with one is searched for after its first part matched.
// A first letter that begins no word turns the word away at once.
inline bool In_Short_List(TextView word, const Short_Word_List& list) {
    if (!list.listed || (!word.empty() && word[0] == U' ')) return InList(word, list.text);
    if (word.empty() || !((list.first_letters >> (word[0] % 64)) & 1)) return false;
    for (size_t i = 0; i < list.count; ++i) {
        const TextView listed = list.words[i];
        const size_t n = listed.size();
        if (word.size() < n) continue;
        if (word.size() > n && word[n] != U' ') continue;
        size_t k = 0;
        while (k < n && word[k] == listed[k])
            ++k;
        if (k < n) continue;
        return word.size() == n || InList(word, list.text);
    }
    return false;
}

// InList(LCase(word), list.text). A word whose first letter, lowered, is no
// blank and begins no word of the list cannot stand between two of its
// blanks, so it is turned away without being lowered and searched for.
inline bool In_Short_List_Lower(TextView word, const Short_Word_List& list) {
    if (list.listed && !word.empty()) {
        const Char first = LCase_Char(word[0]);
        if (first != U' ' && !((list.first_letters >> (first % 64)) & 1)) return false;
    }
    return In_List_Lower(word, list.text);
}

// InList(word, list) for a long list. A word of several words is searched for
// in the list's text, which costs a pass over the whole list; it can only
// occur there when each of its words is itself a word of the list, which the
// list's index answers at once, so a phrase with a word that is not in the
// list is turned away before the search. Before the index is asked, a word
// is tested against the keys (length, first and last letter) of the list's
// words, kept for the few lists asked about last; most words that are not
// in the list are turned away by their key.
bool In_Word_List(TextView word, const ListText& list);

// InList(word, list), remembering the last word asked and its answer: the
// same head word is tested against the postposition list by more than one
// rule block of a word. The answer is reused only for the same word and a
// list with the same stamp and length, which (see ListText) holds the same
// characters as when it was given.
bool In_List_Again(TextView word, const ListText& list);

}  // namespace quorva
