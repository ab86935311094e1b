// The frame of stage 8: a word that no rule ends goes on to stage 9 and the
// later stages, which close it with its code; a flag that an earlier routine
// left set does not end the word without a code.
#include "stage8_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage8Test, WordThatNoRuleEndsIsClosedByTheLaterStages) {
    Lay(U"talo", 1, U"house", U"");
    WordClass = 1;
    FiEn_Stage_8();
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
    EXPECT_EQ(TargetIndex, 1);
}

TEST_F(Stage8Test, WordEndedByAStage8RuleKeepsItsCode) {
    Lay(U"x| |eikä", 3, U"x| |and not", U"01");
    WordClass = 9;
    FiEn_Stage_8();
    EXPECT_EQ(To_Utf8(Target_Slots()), "x| |and| |not");
    EXPECT_EQ(To_Utf8(ClassCodes), "018878");
}

TEST_F(Stage8Test, LeftoverFlagDoesNotEndTheWordWithoutACode) {
    Lay(U"talossa| |oli| |iso| |ovi", 7, U"in the house| |was| |big| |door", U"010305", U"prpt");
    WordClass = 1;
    RuleFired = 1;
    FiEn_Stage_8();
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
    for (Char c : ClassCodes)
        EXPECT_TRUE(Is_Digit(c)) << To_Utf8(ClassCodes);
}

}  // namespace
}  // namespace quorva
