// The frame of stage 10: a block that ends the stage keeps the word from
// stage 11 and the stages after it, and a word that no block ends is handed
// on and comes back with exactly one code.
#include "stage10_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage10Test, AnEndedWordNeverReachesTheLaterStages) {
    // "voi" as "can" is an auxiliary here; the last stage would have coded
    // it as a verb.
    Lay(U"hän| |voi", 3, U"he| |can", U"29");
    WordClass = 3;
    FiEn_Stage_10();
    EXPECT_EQ(To_Utf8(ClassCodes), "2995");
    EXPECT_EQ(TargetIndex, 3);
}

TEST_F(Stage10Test, AWordNoRuleEndsIsHandedOnOnce) {
    // "vaikutukset" as "impact on" becomes the plural noun "impact" and goes
    // on; the later stages close it with one code.
    Lay(U"x| |vaikutukset|.", 3, U"x| |impact on", U"88");
    WordClass = 9;
    FiEn_Stage_10();
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1);
    EXPECT_NE(To_Utf8(T(0)).find("impact"), std::string::npos);
    EXPECT_EQ(To_Utf8(T(0)).find("impact on"), std::string::npos);
}

TEST_F(Stage10Test, PrevPluralIsTakenFromTheSavedValueForEveryWordThatGetsThatFar) {
    Lay(U"x| |y", 3, U"x| |y", U"88");
    WordClass = 1;
    PrevPlural = 1;
    SavedPrevPlural = 0;
    EXPECT_FALSE(Stage10_Perfects_Quantities_And_Continuation());
    EXPECT_EQ(PrevPlural, 0);
}

}  // namespace
}  // namespace quorva
