// The hour of a clock time as English writes it before "o'clock" or after
// "at": a number word from "one" to "twelve" or the digits of an hour.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The hour that `word` names (lower or upper case): 1 to 12 for a number
// word, 1 to 24 for digits; 0 for any other word.
long Clock_Hour_Of(TextView word);
// The word is "o'clock", with either apostrophe.
bool Is_O_Clock(TextView word);

}  // namespace quorva
