// Stand-in until the second and third English-to-Finnish tiers are built: the
// word gets its default code, as tier 3's closing step gives it.
#include "enfi/tier2/enfi_tier2.h"
#include "sentence/slots.h"

namespace quorva {

void EnFi_Tier_2() {
    Append_Code(Class_Code(WordClass));
}

}  // namespace quorva
