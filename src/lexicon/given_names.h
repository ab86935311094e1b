// The given names of the name lists, as word lists (a blank before and after
// each entry) written as the names are spelled; Load_Word_Tables lower-cases
// each list once it is complete. The lists are the program's own constant
// texts, read where they stand.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Male given names, most of them Finnish and a few English.
TextView Male_Given_Names();
// Female given names, most of them Finnish, and the words "woman", "girl",
// "mother" and "grandmother".
TextView Female_Given_Names();
TextView English_Female_Given_Names();
TextView English_Male_Given_Names();

}  // namespace quorva
