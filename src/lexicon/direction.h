// The direction of translation. The word lists are filled for its source
// language, and every rule reads it, so it lives at the bottom of the
// start-up data.
#pragma once

#include "runtime/text.h"

namespace quorva {

// "QUORVA_SE" Finnish to English, "QUORVA_ES" English to Finnish: the eighth
// character is the source language's letter and the ninth the target's.
extern Text Direction;

}  // namespace quorva
