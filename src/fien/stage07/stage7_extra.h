// The side rules of stage 7: a rule list that stage 7 calls once per word
// from the middle of its own list. It never ends the rule chain; a side rule
// that completes the word only returns, and stage 7 goes on.
#pragma once

namespace quorva {

void FiEn_Stage_7_Extra();

}  // namespace quorva
