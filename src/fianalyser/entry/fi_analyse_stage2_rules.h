// The last rules of stage 2 of the Finnish word-form analyser. True when a
// rule accepted the word. `saved_word` is the word as stage 2 began.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Stage2_Last_Rules(const Text& saved_word);

}  // namespace quorva
