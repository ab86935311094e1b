// What the list finders of the runtime must answer, by the plain search: the
// 1-based position of `word` framed by `open` and `close` in `list`, 0 when
// it is not there.
#pragma once

#include "runtime/text.h"

namespace quorva {

inline long Searched(TextView list, Char open, TextView word, Char close) {
    return InStr(list, Text(1, open) + Text(word) + Text(1, close));
}

}  // namespace quorva
