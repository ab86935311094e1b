// The second English-to-Finnish rule tier, called as tier 1's last step. When
// none of its rules completes the word it ends with tier 3, whose closing step
// appends the word's default code.
#pragma once

namespace quorva {

void EnFi_Tier_2();

}  // namespace quorva
