// The third and last English-to-Finnish rule tier, called as tier 2's last
// step for a word that no rule of tiers 1 and 2 ended. Its rule blocks end
// the word or go on; a word that reaches the end gets its default class code
// and slot mark.
#pragma once

namespace quorva {

void EnFi_Tier_3();

// An English number word followed by "years", "months", "weeks" or "days"
// becomes the Finnish number with the unit in the partitive, in one slot.
void Translate_Time_Span();
// A "... menossa" phrase before "to" and a verb becomes the matching form of
// "aikoa" ("olen menossa" -> "aion").
void Translate_Going_To();

// The class of the previous English word as the last tier recorded it; the
// English-source word analysis of the next word reads it.
extern long LastTaggedClass;

}  // namespace quorva
