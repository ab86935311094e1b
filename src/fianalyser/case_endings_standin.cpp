// Stand-ins until the case-ending analysis, the participle probe and the
// adessive-possession rules are built: they find nothing.
#include "fianalyser/case_endings.h"

namespace quorva {

void Check_Case_Ending(long& /*case_seen*/, Text& /*preposition*/) {}
void Try_Participle(long& /*cut*/, Text& /*ending*/) {}
void Check_Adessive_Possession() {}

}  // namespace quorva
