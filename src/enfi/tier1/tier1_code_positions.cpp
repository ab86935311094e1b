// The working variables of the first English-to-Finnish tier and the step
// that finds where the clause's postposition, preposition, "of" and auxiliary
// codes stand.
#include "enfi/shared/clause_code_pos.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/slots.h"

namespace quorva {

Tier1Locals Tier1;
Text HeldPluralNoun;

void Tier1_Code_Positions(bool full, bool first) {
    auto positions = [] {
        Tier1.Pos61 = Find_Code(U"61");
        Tier1.Pos90 = Find_Code(U"90");
        Tier1.Pos91 = Find_Code(U"91");
    };
    positions();
    Tier1.Pos95 = Find_Code(U"95");
    ClauseCodePos = Clause_Code_Pos();
    if (!full) return;
    positions();
    Tier1.PrepCodePos = Tier1.Pos61 + Tier1.Pos90 + Tier1.Pos91;
    if (!first) return;
    Tier1.Pos29 = Find_Code(U"29");
    Tier1.WorkFlag = 0;
}

}  // namespace quorva
