// The frame of stage 5: the first completing rule ends the stage with one
// code for the word; a word that no rule completes goes on down the chain,
// which gives it its code, with every change the stage made kept.
#include "stage5_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage5Test, CompletedWordHasExactlyOneCode) {
    Lay(U"hän| |kesti", 3, U"he| |last", U"29");
    WordClass = 3;
    Tense = 2;
    FiEn_Stage_5();
    EXPECT_EQ(To_Utf8(Target_Slots()), "he| |lasted");
    EXPECT_EQ(To_Utf8(ClassCodes), "2903");
}

TEST_F(Stage5Test, WordNoRuleCompletesGoesOnWithTheStagesChanges) {
    // The year is taken into "year" without completing the word; the rest
    // of the chain completes it with one code on its slot.
    Lay(U"nyt| |vuonna| |1990|.", 3, U"now| |year", U"88");
    WordClass = 1;
    FiEn_Stage_5();
    EXPECT_EQ(To_Utf8(LCase(T(0))).rfind("year 1990", 0), 0u) << To_Utf8(T(0));
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
}

// The "to be" rules complete a word that takes a preposition phrase of
// its own: the stage stops there instead of giving it a second code.
TEST_F(Stage5Test, WordCompletedByTheToBeRulesKeepsOneCode) {
    Lay(U"talossa| |Matin", 3, U"house| |by Matti", U"01");
    PrevPendingWord = U"by";
    WordClass = 9;
    Stage5_Locals locals;
    EXPECT_TRUE(Stage5_Clock_Times_And_Modal_And_Perfect_Negation(locals));
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
    EXPECT_EQ(Tag_Of(TargetIndex), "pr");
}

}  // namespace
}  // namespace quorva
