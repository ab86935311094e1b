// InList for the word lists the program keeps in a ListText and sets only
// when the direction changes (NumberWords, DateWords, CasePrepositions, ...).
#include "fien/word_tools/word_tests.h"

namespace quorva {

bool In_Kept_List(TextView word, const ListText& list) {
    return InList(word, list);
}

}  // namespace quorva
