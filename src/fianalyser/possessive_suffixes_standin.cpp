// Stand-in until the possessive-suffix rules are built: it finds nothing.
#include "fianalyser/possessive_suffixes.h"

namespace quorva {

void Check_Possessive() {}

}  // namespace quorva
