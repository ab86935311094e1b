// Tests of a text once lower-cased that the rules of stages 5 to 15 make
// on nearly every word, answered without making the lower-case copy.
#pragma once

#include <iterator>

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// LCase(s) == lower, compared letter by letter.
inline bool Lowers_To(TextView s, TextView lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (LCase_Char(s[i]) != lower[i]) return false;
    return true;
}

// InList(LCase(word), list). A word of up to 32 letters is lowered into a
// buffer on the stack instead of a new text.
inline bool In_List_Lowered(TextView word, TextArg list) {
    Char lower[32];
    if (word.size() > std::size(lower)) return InList(LCase(word), list);
    for (size_t i = 0; i < word.size(); ++i)
        lower[i] = LCase_Char(word[i]);
    return InList(TextView(lower, word.size()), list);
}

// The same for a long list or one a run extends, answered from its index.
inline bool In_List_Lowered(TextView word, const ListText& list) {
    Char lower[32];
    if (word.size() > std::size(lower)) return InList(LCase(word), list);
    for (size_t i = 0; i < word.size(); ++i)
        lower[i] = LCase_Char(word[i]);
    return InList(TextView(lower, word.size()), list);
}

}  // namespace quorva
