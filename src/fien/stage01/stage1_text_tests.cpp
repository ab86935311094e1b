#include "fien/stage01/stage1_text_tests.h"

#include <algorithm>
#include <iterator>
#include "fien/word_tools/text_equality.h"

namespace quorva {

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
