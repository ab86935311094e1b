// Finnish-to-English phrase rules that the rule stages hand a word to.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The side rule list of stage 1 (question inversion and others). Clears
// `handled` on entry; 1 or 2 when one of its rules completed the word.
void FiEn_Stage_1_Extra(long& handled);
// Adessive possession ("with the man on" becomes "the man has"). Clears
// `handled` on entry; 1 when it completed the word.
void Translate_Adessive_Have(long& handled);
// The current word is an adessive ("-lla"/"-llä") with a preposition still
// waiting and a form of "olla" after it that makes it the owner.
bool Adessive_Owner_Before_Have();
// Puts "the", "a" or "an" in front of a noun that a rule is placing ("the"
// for a noun already met in the run) and records the noun in SeenNouns.
void Choose_Noun_Article(Text& noun);
// The word stands in SeenNouns (the first entry counts like every other).
bool Is_Seen_Noun(TextView word);
// A Finnish postposition: its English becomes the full preposition ("ahead"
// for "edessä" becomes "in front of") and the word gets the class 81.
void Translate_Postposition();

}  // namespace quorva
