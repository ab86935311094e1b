// The class of the previous English word as the last rule tier recorded it;
// the English-source word analysis of the next word reads it.
#include "enfi/conjugation/conjugate_finnish_verb.h"

namespace quorva {

long LastTaggedClass = 0;

}  // namespace quorva
