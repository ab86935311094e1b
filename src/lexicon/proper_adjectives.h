// The English words of nations, peoples, places and languages, which English
// writes with a capital: a word list (a blank before and after each entry),
// written with their capitals.
#pragma once

#include "runtime/text.h"

namespace quorva {

Text Proper_Adjectives();

// The word is the partitive of a language name ("ranskaa", "suomea"), the
// case of a language as an object: English writes the language bare
// ("speak French").
bool Is_Language_Partitive(const Text& word);

}  // namespace quorva
