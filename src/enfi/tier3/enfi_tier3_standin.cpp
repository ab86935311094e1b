// Stand-in until the third English-to-Finnish tier is built: the word gets
// its default code, as the tier's closing step gives it.
#include "enfi/tier3/enfi_tier3.h"
#include "sentence/slots.h"

namespace quorva {

void EnFi_Tier_3() {
    Append_Code(Class_Code(WordClass));
}

}  // namespace quorva
