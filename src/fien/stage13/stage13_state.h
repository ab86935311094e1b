// State of the Finnish-to-English stage 13 that other parts of the program
// read or reset.
#pragma once

namespace quorva {

// Source slot of the last number word that stage 13 met (0 for none); the
// driver sets it back to 0 for every sentence and when it shows a translation.
extern long NumberSourcePos;

// Set by the genitive rules of stage 13 just before they read it: a genitive
// word stands close to the current one.
extern long GenitiveNearby;

}  // namespace quorva
