// The working variables of the first English-to-Finnish tier and the step
// that finds where the clause's postposition, preposition, "of" and auxiliary
// codes stand.
#include "enfi/shared/clause_code_pos.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/slots.h"

namespace quorva {

Tier1Locals Tier1;
Text HeldPluralNoun;

namespace {

// The first grid position of each code the step reads, 0 when absent, found
// in one pass over the trail.
struct FirstCodePositions {
    long p29 = 0;
    long p61 = 0;
    long p90 = 0;
    long p91 = 0;
    long p95 = 0;
};

FirstCodePositions First_Code_Positions() {
    FirstCodePositions found;
    const Text& codes = ClassCodes;
    for (size_t i = 0; i + 2 <= codes.size(); i += 2) {
        const Char first = codes[i];
        const Char second = codes[i + 1];
        long* slot = nullptr;
        if (first == U'2' && second == U'9')
            slot = &found.p29;
        else if (first == U'6' && second == U'1')
            slot = &found.p61;
        else if (first == U'9' && second == U'0')
            slot = &found.p90;
        else if (first == U'9' && second == U'1')
            slot = &found.p91;
        else if (first == U'9' && second == U'5')
            slot = &found.p95;
        if (slot && *slot == 0) *slot = static_cast<long>(i) + 1;
    }
    return found;
}

}  // namespace

void Tier1_Code_Positions(bool full, bool first) {
    // The trail does not change during the step: one pass gives every
    // position, and the clause position is their sum as Clause_Code_Pos
    // makes it.
    const FirstCodePositions found = First_Code_Positions();
    Tier1.Pos61 = found.p61;
    Tier1.Pos90 = found.p90;
    Tier1.Pos91 = found.p91;
    Tier1.Pos95 = found.p95;
    ClauseCodePos = found.p61 + found.p90 + found.p91 + found.p95;
    if (!full) return;
    Tier1.PrepCodePos = Tier1.Pos61 + Tier1.Pos90 + Tier1.Pos91;
    if (!first) return;
    Tier1.Pos29 = found.p29;
    Tier1.WorkFlag = 0;
}

}  // namespace quorva
