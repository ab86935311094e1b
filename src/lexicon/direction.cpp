#include "lexicon/direction.h"

namespace quorva {

// Until the first translation the key is written with small letters; every
// reader looks at its last characters, which are capitals either way.
Text Direction = U"Quorva_SE";

}  // namespace quorva
