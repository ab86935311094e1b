// The word list that several rule blocks of stage 5 share, written once for
// the stage and built at compile time.
#pragma once

#include "fien/word_tools/word_tests.h"

namespace quorva {

// The possessive determiners.
constexpr Short_List kPossessives(U" my your our their his her its ");

}  // namespace quorva
