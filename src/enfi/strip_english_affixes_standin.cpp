// Stand-in until the English affix analysis is built: it finds nothing.
#include "enfi/strip_english_affixes.h"

namespace quorva {

void Strip_English_Affixes() {}

}  // namespace quorva
