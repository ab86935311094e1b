// The last stage of the Finnish-to-English rule chain: its own rules, then
// the closing step that gives every word no rule completed its code. For a
// Finnish-to-English word this is the only place that writes a default code.
#include "fien/fien_stages.h"
#include "fien/stage15/stage15_blocks.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

void FiEn_Stage_15() {
    if (Stage15_Possessives_Numbers_And_Merges()) return;
    Close_Word_With_Default_Code();
}

}  // namespace quorva
