// The rules of stages 3 and 4 ask whether " word " occurs in a blank-framed
// list, or whether two words are the same in lower case (Same_Lower). Building the framed
// or lower-cased text for every test costs an allocation; these ask the same
// questions of the words as they stand.
#pragma once

#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// " word " occurs in `list` as a bare substring. A word may hold blanks
// ("in the"); an empty word asks whether the list holds a double blank.
inline bool Framed_Occurs(TextView word, TextView list) {
    return word.empty() ? Occurs(U"  ", list) : InList(word, list);
}
// The same for a short list of single words (a literal), answered from its
// words: a word whose first letter begins none of them is turned away at once.
// An empty word asks for the list's double blank, found when the list was read.
inline bool Framed_Occurs_Short(TextView word, const Short_List& list) {
    return word.empty() ? list.double_blank : In_Short_List(word, list);
}
// Framed_Occurs(LCase(word), list.text), without the lower-case copy.
inline bool Framed_Occurs_Lower(TextView word, const Short_List& list) {
    return word.empty() ? list.double_blank : In_Short_List_Lower(word, list);
}
// The same for a word list kept in a ListText (NumberWords, CasePrepositions,
// ...), asked through the index of In_Kept_List.
inline bool Framed_Occurs_Kept(TextView word, const ListText& list) {
    return word.empty() ? Occurs(U"  ", list) : In_Kept_List(word, list);
}

}  // namespace quorva
