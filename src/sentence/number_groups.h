// Numbers written in groups of three digits with blanks between them.
#pragma once

#include "runtime/text.h"

namespace quorva {

// `group` is the next thousands group of the number `number` when a single
// blank stands between them ("10 000", "1 250 000"): the number is digits
// only, the group three digits with nothing, a decimal part or an ending
// after them. Two numbers of a list ("1, 2", "3 4") are no such pair.
inline bool Continues_In_Thousands(TextView number, TextView group) {
    // A number that begins with a zero is a code or a telephone number,
    // whose groups are apart ("040 123 4567").
    if (number.empty() || group.size() < 3 || number[0] == U'0') return false;
    for (const Char c : number)
        if (!Is_Digit(c)) return false;
    return Is_Digit(group[0]) && Is_Digit(group[1]) && Is_Digit(group[2]) &&
           (group.size() == 3 || !Is_Digit(group[3]));
}

}  // namespace quorva
