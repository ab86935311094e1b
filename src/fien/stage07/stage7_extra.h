// The side rules of stage 7: a rule list that stage 7 calls once per word
// from the middle of its own list. A side rule that ends the list returns
// to stage 7, which goes on; only a rule that completes the word outright
// (it drops the word, or a "to be" rule completed it) sets RuleFired, and
// stage 7 then ends the word.
#pragma once

namespace quorva {

void FiEn_Stage_7_Extra();

}  // namespace quorva
