// Sentence states for the third English-to-Finnish tier (see
// common/enfi_tier_fixture.h), with the current word on the last target slot.
#pragma once

#include "common/enfi_tier_fixture.h"
#include "enfi/tier3/enfi_tier3.h"
#include "enfi/tier3/tier3_rules.h"

namespace quorva::tier3_test {

using namespace enfi_tier_test;

// The extra state of a case: target slot `slot` marked as a genitive.
inline auto Genitive_At(long slot) {
    return [slot] { GenitiveFlags[slot] = 1; };
}

class Tier3Test : public ::testing::Test {
  protected:
    void SetUp() override { Set_Up_Tier_State(U" jälkeen aikana kanssa "); }

  public:
    // Lays the case's sentence state as the tier finds it.
    static void Lay(const RuleCase& c) {
        Lay_Word(c);
        SourceToken = SourceWord;
        PrevHeadword.clear();
        CapitalisedWord = 0;
        SavedVerbSourceIndex = SourceIndex;
        if (c.more) c.more();
    }

    // Runs `block` on every case and compares the state out.
    static void Run_Cases(bool (*block)(), const std::vector<RuleCase>& cases) {
        Run_Cases_With(Lay, block, cases, true);
    }
};

}  // namespace quorva::tier3_test
