// The small steps that several rule blocks of stage 10 and of its
// continuation share, written once for the stage.
#pragma once

#include "fianalyser/word_tool_calls.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// The current word joins the previous slot with the separator between them.
inline void Merge_With_Separator() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

// The steps of the continuation's rules, which end in an outcome.
// Appends the current word's code: the word is complete.
inline Extra_Outcome Complete_With(TextView code) {
    Append_Code(code);
    return Extra_Outcome::Completes;
}
// The current word is an infinitive with "to", complete as a verb.
inline Extra_Outcome Infinitive() {
    T(0) = U"to " + T(0);
    return Complete_With(U"03");
}
// The current word, in its own letter case, joins the previous slot with the
// separator between them, which completes it.
inline Extra_Outcome Join_Previous_Completes() {
    Restore_Word_Case();
    Merge_Back(2, T(-2) + T(-1) + T(0));
    return Extra_Outcome::Completes;
}

}  // namespace quorva
