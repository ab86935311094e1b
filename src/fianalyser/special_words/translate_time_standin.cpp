// Stand-in until the Finnish special-word rules are built: it finds nothing.
#include "fianalyser/special_words/special_words.h"

namespace quorva {

void Translate_Time() {}

}  // namespace quorva
