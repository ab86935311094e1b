// The word lists that several rule blocks of stage 3 share, written once for
// the stage. They are built at compile time, so a rule never copies a literal
// into a fresh list.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"

namespace quorva {

constexpr Short_List kAnythingSomethingNothing = U" anything something nothing ";
constexpr Short_List kCanCouldWouldShould = U" can could would should ";
constexpr Short_List kTaEndings = U" ta tä ";
constexpr Short_List kUtYtEndings = U" ut yt ";
// The long vowels, as the last two letters of a word.
constexpr Short_List kLongVowels = U" aa ee ii oo uu yy ää öö ";

}  // namespace quorva
