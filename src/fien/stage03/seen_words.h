// The record of nouns met in the text (SeenWords, "*word*word*") grows for
// the whole run. It is a ListText, so whether "*word*" occurs in it is
// answered from the index of its entries that the list keeps: extended over
// what is appended, made afresh when the record is set as a whole.
#pragma once

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

// "*" + word + "*" occurs in SeenWords.
inline bool Seen_Before(TextView word) {
    return Find_Between(SeenWords, U'*', word, U'*') > 0;
}

// Appends word + "*" to SeenWords.
inline void Record_Seen(TextView word) {
    SeenWords += word;
    SeenWords += U'*';
}

}  // namespace quorva
