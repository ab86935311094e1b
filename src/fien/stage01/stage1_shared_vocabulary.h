// The word lists and the small step that several rule blocks of stage 1
// share, written once for the stage.
#pragma once

#include "fien/word_tools/word_tests.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

constexpr Short_List kAndOr(U" and or ");
// The possessive determiners.
constexpr Short_List kPossessives(U" my your our their his her its ");

// The previous word's code.
inline void Set_Previous_Code(TextView code) {
    Set_Code_At(TargetIndex - 2, code);
}

}  // namespace quorva
