// A fast search of one text in another: the same answer as
// TextView::find, with the first and last character of the sought text
// compared four positions at a time. The hot searches of the system (index
// blocks, word lists, sentence buffers) go through it.
#pragma once

#include <cstddef>

#include "runtime/text.h"

namespace quorva {

// The 0-based index of the first occurrence of `find` in `s` at or after
// `from`; TextView::npos when there is none. Exactly s.find(find, from).
size_t Find_Text(TextView s, TextView find, size_t from = 0);

}  // namespace quorva
