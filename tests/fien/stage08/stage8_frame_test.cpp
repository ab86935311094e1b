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

namespace quorva {
namespace {

// The shared verb-group rules are asked at the sentence openings that the
// rules name, and only there; when they complete the word, stage 8 ends it.
TEST_F(Stage8Test, VerbGroupRulesAreAskedAtTheNamedOpeningsOnly) {
    const struct {
        const char* name;
        bool (*block)();
        TextView target;
        TextView codes;
        TextView tags;
        long genitive;
        bool ends;
    } cases[] = {
        {"a front phrase, a past verb, an adjective and a noun",
         Stage8_Noun_Groups_Genitives_And_Translative_Joins, U"in house| |ate| |big| |cat", U"010305",
         U"prpt", 0, true},
        {"the same group after another word is not the opening",
         Stage8_Noun_Groups_Genitives_And_Translative_Joins, U"dog| |in house| |ate| |big| |cat", U"01010305",
         U"  prpt", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Text source = U"aa";
        for (long i = 3; i <= Len(c.codes) + 1; i += 2)
            source += U"| |bb";
        Lay(source + U"|.", Len(c.codes) + 1, c.target, c.codes, c.tags);
        WordClass = 1;
        Gen(0) = c.genitive;
        const bool ended = c.block();
        EXPECT_EQ(ended, c.ends) << To_Utf8(Target_Slots()) << " " << To_Utf8(ClassCodes);
        EXPECT_EQ(RuleFired > 0, c.ends);
        Expect_Trail_On_Grid(ended);
    }
}

}  // namespace
}  // namespace quorva
