// The small steps that several rule blocks of stage 9 share, written once
// for the stage.
#pragma once

#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// The current word joins the previous slot with the separator between them.
inline void Merge() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

// The current word is an infinitive with "to", complete as a verb.
inline bool Infinitive_With_To() {
    T(0) = U"to " + T(0);
    return Complete(U"03");
}

}  // namespace quorva
