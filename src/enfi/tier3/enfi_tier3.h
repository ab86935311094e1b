// The third English-to-Finnish rule tier, called as tier 2's last step for a
// word that no rule of tier 2 ended. Its closing step appends the word's
// default code.
#pragma once

namespace quorva {

void EnFi_Tier_3();

}  // namespace quorva
