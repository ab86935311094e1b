#include "fien/stage05/word_list_copy.h"

#include "lexicon/word_lists.h"

namespace quorva {

bool In_Title_Words(TextView word) {
    static Word_List_Copy titles(TitleWords);
    return titles.Has(word);
}

bool In_Number_Words(TextView word) {
    static Word_List_Copy numbers(NumberWords);
    return numbers.Has(word);
}

bool In_Date_Words(TextView word) {
    static Word_List_Copy dates(DateWords);
    return dates.Has(word);
}

}  // namespace quorva
