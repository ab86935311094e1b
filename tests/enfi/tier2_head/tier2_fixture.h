// Sentence states for the second English-to-Finnish tier (see
// common/enfi_tier_fixture.h), with the current word on the last target slot
// and the tier's code positions recorded as the tier records them on entry.
#pragma once

#include "common/enfi_tier_fixture.h"
#include "enfi/tier2/tier2_rules.h"

namespace quorva::tier2_test {

using namespace enfi_tier_test;

class Tier2Test : public ::testing::Test {
  protected:
    void SetUp() override { Set_Up_Tier_State(U" jälkeen aikana "); }

  public:
    // Lays the case's sentence state as tier 2 finds it after its entry
    // steps.
    static void Lay(const RuleCase& c) {
        Lay_Word(c);
        HitHeadword.clear();
        BaseFormHeadword.clear();
        IrregularTense = 0;
        PrevPendingWord.clear();
        if (c.more) c.more();
        Tier2_Code_Positions();
    }

    // Runs `block` on every case and compares the state out.
    static void Run_Cases(bool (*block)(), const std::vector<RuleCase>& cases) {
        Run_Cases_With(Lay, block, cases, false);
    }
};

}  // namespace quorva::tier2_test
