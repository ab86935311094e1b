// State of the Finnish-to-English stage 13 that other parts of the program
// read or reset.
#pragma once

namespace quorva {

// Source slot of the last number word that stage 13 met (0 for none); the
// layout of a translation sets it back to 0.
extern long NumberSourcePos;

}  // namespace quorva
