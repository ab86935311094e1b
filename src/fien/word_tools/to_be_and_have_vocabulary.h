// The word list and the step that the "to be" rules and the "have" and "as"
// rules share, written once for both.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// T[0] without its first word and the blank after it (whole when `blank` is 0).
inline void Cut_First_Word(long blank) {
    if (blank > 0) T(0) = Mid(T(0), blank + 1);
}

}  // namespace quorva
