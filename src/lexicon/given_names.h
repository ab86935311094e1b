// The given names of the name lists, as word lists (a blank before and after
// each entry) written as the names are spelled; Load_Word_Tables lower-cases
// each list once it is complete.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Male given names, most of them Finnish and a few English.
Text Male_Given_Names();
// Female given names, most of them Finnish, and the words "woman", "girl",
// "mother" and "grandmother".
Text Female_Given_Names();
Text English_Female_Given_Names();
Text English_Male_Given_Names();

}  // namespace quorva
