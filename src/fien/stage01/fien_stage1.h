// The head of the Finnish-to-English rule chain, run once for every word; it
// returns when the word is complete and its code is on ClassCodes.
#pragma once

namespace quorva {

void FiEn_Stage_1();

}  // namespace quorva
