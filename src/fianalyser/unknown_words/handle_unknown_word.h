// The last resort for a word that nothing found: compound splitting for a
// Finnish source, and the copy and listing of unknown words.
#pragma once

namespace quorva {

void Handle_Unknown_Word();

// The source slot at which the compound splitter last tried a word.
extern long CompoundTriedPos;

}  // namespace quorva
