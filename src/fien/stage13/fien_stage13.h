// The thirteenth stage of the Finnish-to-English rule chain.
#pragma once

namespace quorva {

// Runs the rule blocks of stage 13 in their order and hands a word that none
// of them completed to stage 14.
void FiEn_Stage_13();

}  // namespace quorva
