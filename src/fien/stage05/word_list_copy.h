// The plain word lists of the lexicon that stages 5 to 14 test nearly every
// word against (the titles, the number words, the month and day names).
#pragma once

#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// InList(word, TitleWords), InList(word, NumberWords), InList(word, DateWords):
// a word whose first or last letter stands next to no blank of the list is
// turned away at once (In_Kept_List), the rest answered from the index of
// the list's words that InList keeps for a ListText.
bool In_Title_Words(TextView word);
bool In_Number_Words(TextView word);
bool In_Date_Words(TextView word);

}  // namespace quorva
