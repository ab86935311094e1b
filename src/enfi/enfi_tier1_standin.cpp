// Stand-in until the English-to-Finnish rule tiers are built: only the
// neutralising of class-8 codes that tier 1 does before its rules. The driver
// then gives the word its default code.
#include "driver/slots.h"
#include "enfi/enfi_tier1.h"

namespace quorva {

void EnFi_Tier_1() {
    Replace_Code(U"08", U"88");
}

}  // namespace quorva
