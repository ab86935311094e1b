// The words of the current sentence that went through untranslated, as the
// target holds them: names and words that nothing knows. Post-editing leaves
// their letters as written.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace quorva {

extern std::vector<Text> UntranslatedWords;

// Notes a word that goes through untranslated; a word of one letter is
// noted by none of the rows that post-editing applies, and is left out.
void Note_Untranslated_Word(TextView word);

}  // namespace quorva
