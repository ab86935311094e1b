// The Finnish words that say when a thing happens or recurs, shared by the
// rules that read a clause led by them: the seasons and the parts of the day
// in the adessive ("talvella": in the winter) and the -isin adverbs
// ("talvisin", "maanantaisin").
#pragma once

#include "runtime/text.h"

namespace quorva {

// The word, in any letter case, is a season or a part of the day in the
// adessive, or an -isin adverb of recurrence.
bool Is_Time_Adverbial(TextView word);
// The word speaks of a thing that recurs: an -isin adverb, a season in the
// adessive or a word of frequency ("usein", "aina").
bool Is_Habitual_Time_Word(TextView word);
// Every source word before slot `first` back to the start of the clause is a
// word of time or of place, or a place in a case whose three-letter endings
// `place_endings` holds, framed by blanks (empty for none); `future` tells
// whether one of them speaks of the future and `habitual` whether one speaks
// of a thing that recurs.
bool Only_Time_And_Place_Before(long first, TextView place_endings, bool& future, bool& habitual);

}  // namespace quorva
