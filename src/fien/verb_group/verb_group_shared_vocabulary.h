// The word list that several blocks of the verb-group rule list share,
// written once for the list and built at compile time.
#pragma once

#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

constexpr Short_List kJaTai = U" ja tai ";

}  // namespace quorva::verb_group
