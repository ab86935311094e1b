// The English words of nations, peoples, places and languages, which English
// writes with a capital: a word list (a blank before and after each entry),
// written with their capitals.
#pragma once

#include "runtime/text.h"

namespace quorva {

Text Proper_Adjectives();

}  // namespace quorva
