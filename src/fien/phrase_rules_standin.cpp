// Stand-in until the phrase rules are built: entry as specified (the flag is
// cleared), and no rule fires.
#include "fien/phrase_rules.h"

namespace quorva {

void FiEn_Stage_1_Extra(long& handled) {
    handled = 0;
}

void Translate_Adessive_Have(long& handled) {
    handled = 0;
}

}  // namespace quorva
