// Several rules ask whether a word's head (its text up to and including its
// first blank) stands in a blank-framed word list, as Occurs(" " + head,
// list). Built and searched that way it costs an allocation and a plain
// search of the whole list; the head of one word is a framed word of the list
// exactly when the word itself is, which the list's own lookup answers.
#pragma once

#include <string_view>

#include "runtime/fast_find.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// Occurs(U" " + head, list), the same answer for every head.
inline bool Leads_In_List(TextView head, TextArg list) {
    // One word and its blank: " word " in the list.
    const size_t blank = Find_Char(head, U' ');
    if (blank != TextView::npos && blank > 0 && blank + 1 == head.size())
        return InList(head.substr(0, blank), list);
    Text part(1, U' ');
    part += head;
    return Find_Text(list, part) != TextView::npos;
}

}  // namespace quorva
