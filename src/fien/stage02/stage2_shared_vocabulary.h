// The word lists that several rule blocks of stage 2
// share, written once for the stage. The lists are built at compile time, so
// a rule never copies a literal into a fresh list.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"
#include "runtime/text.h"

namespace quorva {

constexpr Short_List kDoDoesDid = U" do does did ";
constexpr Short_List kWasWere = U" was were ";
constexpr Short_List kIhminenIhmisen = U" ihminen ihmisen ";
constexpr Short_List kTtaEndings = U" tta ttä ";
constexpr Short_List kMinenMistaEndings = U" minen mista mistä ";
constexpr Short_List kMisestaEndings = U" misesta misestä ";

}  // namespace quorva
