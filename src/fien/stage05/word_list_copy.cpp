#include "fien/stage05/word_list_copy.h"

#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

bool In_Title_Words(TextView word) {
    return InList(word, TitleWords);
}

bool In_Number_Words(TextView word) {
    return InList(word, NumberWords);
}

bool In_Date_Words(TextView word) {
    return InList(word, DateWords);
}

}  // namespace quorva
