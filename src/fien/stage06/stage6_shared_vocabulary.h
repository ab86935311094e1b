// The word lists that several rule blocks of stage 6 share, written once for
// the stage and built at compile time.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"

namespace quorva {

// A word after these degree and quantity words belongs to their slot.
constexpr Short_List kDegreeWords(U" kaikki kauan liian oma niin näin ensi eri viime koko melko oma ");

}  // namespace quorva
