// A row of the post-editing tests' tables: a finished sentence and the
// sentence as polishing leaves it.
#pragma once

#include "runtime/text.h"

namespace quorva {

struct Sentence_Case {
    Text in;
    Text out;
};

}  // namespace quorva
