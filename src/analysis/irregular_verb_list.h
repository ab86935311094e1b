// Reading IrregularVerbs: entries "*" base "#" simple past "," participle "%"
// written one after another.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The base form of the entry that holds the character at `pos` (a "#" or ","
// of a match): the text after the nearest "*" before it up to the next "#".
// Without a "*" before it the base form runs from the start of the list.
// Empty when pos lies outside the list.
Text Irregular_Base_Form_At(long pos);

}  // namespace quorva
