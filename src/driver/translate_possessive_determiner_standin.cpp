// Stand-in until the English source-word routines are built: it finds nothing
// and leaves its result as it came.
#include "driver/english_source_words.h"

namespace quorva {

void Translate_Possessive_Determiner(long&) {}

}  // namespace quorva
