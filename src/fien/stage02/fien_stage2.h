// The second stage of the Finnish-to-English rule chain; the later stages
// follow from it.
#pragma once

namespace quorva {

void FiEn_Stage_2();

}  // namespace quorva
