// The merge that several rule blocks of stage 11 share, written once for the
// stage.
#pragma once

#include "fianalyser/word_tool_calls.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// The current word, in its own letter case, joins the previous slot with the
// separator between them, which completes it.
inline bool Merge_Completes() {
    Restore_Word_Case();
    Merge_Back(2, T(-2) + T(-1) + T(0));
    return true;
}

}  // namespace quorva
