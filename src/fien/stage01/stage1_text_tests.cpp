#include "fien/stage01/stage1_text_tests.h"

#include <iterator>

namespace quorva {

bool In_List_Lower(TextView word, TextArg list) {
    Char lower[32];
    if (word.size() > std::size(lower)) return InList(LCase(word), list);
    for (size_t i = 0; i < word.size(); ++i)
        lower[i] = LCase_Char(word[i]);
    return InList(TextView(lower, word.size()), list);
}

bool In_Word_List(TextView word, const ListText& list) {
    if (word.empty()) return false;
    // " a b " occurs only where " a " and " b " both occur (they share the
    // blank between them). An empty part (a double or an outer blank) says
    // nothing and is passed over.
    if (word.find(U' ') != TextView::npos) {
        size_t from = 0;
        while (from <= word.size()) {
            size_t to = word.find(U' ', from);
            if (to == TextView::npos) to = word.size();
            if (to > from && !In_Framed_List(list, word.substr(from, to - from))) return false;
            from = to + 1;
        }
    }
    return InList(word, list);
}

bool In_List_Again(TextView word, const ListText& list) {
    static bool known = false;
    static Text last_word;
    static uint64_t last_stamp = 0;
    static size_t last_size = 0;
    static bool last_answer = false;
    if (known && list.Stamp() == last_stamp && list.size() == last_size && word == last_word) return last_answer;
    last_answer = InList(word, list);
    last_word.assign(word);
    last_stamp = list.Stamp();
    last_size = list.size();
    known = true;
    return last_answer;
}

}  // namespace quorva
