// The word lists and the join that several rule blocks of stage 4 share,
// written once for the stage. The lists are built at compile time, so a rule
// never copies a literal into a fresh list.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

constexpr Short_List kIYouWeTheyEtc = U" i you we they he she it ";
constexpr Short_List kOnOli = U" on oli ";
constexpr Short_List kVanEndings = U" van vän ";

// The current word joins the previous slot with the separator between them.
inline void Join_Previous() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

}  // namespace quorva
