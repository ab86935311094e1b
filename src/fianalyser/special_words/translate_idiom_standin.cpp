// Stand-in until the Finnish special-word rules are built: it finds nothing
// and leaves the flag as it came.
#include "fianalyser/special_words/special_words.h"

namespace quorva {

void Translate_Idiom(long&) {}

}  // namespace quorva
