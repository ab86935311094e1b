// The word lists and the small step that several rule blocks of stage 1
// share, written once for the stage.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// The previous word's code.
inline void Set_Previous_Code(TextView code) {
    Set_Code_At(TargetIndex - 2, code);
}

}  // namespace quorva
