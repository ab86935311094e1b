// Finnish-to-English phrase rules that stage 1 hands a word to.
#pragma once

namespace quorva {

// The side rule list of stage 1 (question inversion and others). Clears
// `handled` on entry; 1 or 2 when one of its rules completed the word.
void FiEn_Stage_1_Extra(long& handled);
// Adessive possession ("with the man on" becomes "the man has"). Clears
// `handled` on entry; 1 when it completed the word.
void Translate_Adessive_Have(long& handled);

}  // namespace quorva
