/*
 * Each test hands its word to In_Kept_List together with one fixed lexicon list.
 */
#include "fien/stage05/word_list_copy.h"

#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

bool In_Title_Words(TextView word) {
    return In_Kept_List(word, TitleWords);
}

// The word's case is not changed here; a caller that wants lower case applies LCase first.
bool In_Number_Words(TextView word) {
    return In_Kept_List(word, NumberWords);
}

bool In_Date_Words(TextView word) {
    return In_Kept_List(word, DateWords);
}

}  // namespace quorva
