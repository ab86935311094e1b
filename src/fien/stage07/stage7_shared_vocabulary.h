// The words and the join that several rule blocks of stage 7 share, written
// once for the stage.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// A Finnish surname that is also the common word for "lark": written as a
// name, it stays as it is.
constexpr TextView kLarkSurname = U"Kiuru";

// The current word joins the previous slot with the separator between them;
// the code it was given goes with it.
inline void Join_Into_Previous_Slot() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Drop_Code_Chars(2);
}

}  // namespace quorva
