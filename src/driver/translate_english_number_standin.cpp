// Stand-in until the English source-word routines are built: it finds nothing.
#include "driver/english_source_words.h"

namespace quorva {

void Translate_English_Number() {}

}  // namespace quorva
