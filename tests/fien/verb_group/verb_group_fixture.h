// The sentence state for the verb-group rule list: the stage-1 fixture with a
// small dictionary served for the look-ahead rules, and the list run as a
// stage calls it (the flag cleared first, reported back).
#pragma once

#include <string>

#include "common/fixture_dictionary.h"
#include "fien/stage1_fixture.h"
#include "fien/verb_group/verb_group_rules.h"
#include "runtime/channels.h"

namespace quorva {

class VerbGroupTest : public FiEnRulesTest {
  protected:
    void SetUp() override {
        FiEnRulesTest::SetUp();
        Close_All_Channels();
        Forget_Memory_Files();
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/finnish_source.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        FiEnRulesTest::TearDown();
    }

    // The list as a stage calls it: the flag at 0, true when it came back 1.
    static bool Run_List() {
        RuleFired = 0;
        Apply_Verb_Group_Rules(RuleFired);
        return RuleFired > 0;
    }

    void Run(const std::vector<Rule_Case>& cases) {
        Run_Rule_Table(*this, cases, Run_List,
                       [](FiEnRulesTest& f) { static_cast<VerbGroupTest&>(f).Reset(); });
    }

  public:
    void Reset() {
        TearDown();
        SetUp();
    }
};

// The tags of the target slots 1 to 9 as they stand.
inline std::string Tags_Of_First_Slots() {
    return To_Utf8(Left(SlotTags, 10));
}

}  // namespace quorva
