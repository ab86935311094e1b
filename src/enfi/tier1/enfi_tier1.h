// The head of the English-to-Finnish rule chain, run once for every word.
#pragma once

namespace quorva {

void EnFi_Tier_1();

}  // namespace quorva
