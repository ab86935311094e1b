// The case-ending routine: its guards, its completing exits with the flag,
// the preposition rewrites of the previous word, and the joins.
#include "fien/stage06/case_preposition.h"

#include "fien/stage1_fixture.h"

namespace quorva {
namespace {

// Runs the routine through the shared rule table. The routine reports by a flag passed by
// reference, while the table takes a function that returns true or false, so the fixture supplies
// the adapter.
class CasePrepositionTest : public FiEnRulesTest {
  protected:
    // The flag must not be 1 when a row starts: the routine leaves it alone when it completes
    // nothing, and an old 1 would then read as a completed word.
    static bool Run_Routine() {
        Choose_Case_Preposition(RuleFired);
        return RuleFired == 1;
    }
    void Run(const std::vector<Rule_Case>& cases) {
        Run_Rule_Table(*this, cases, Run_Routine,
                       [](FiEnRulesTest& f) { static_cast<CasePrepositionTest&>(f).Reset(); });
    }
};

TEST_F(CasePrepositionTest, GuardsExitsAndRewrites) {
    // Codes take two characters per word slot, so the code of slot n starts at character n. A
    // completed word adds its pair ("29" becomes "2901"). A joined word shares the slot and pair
    // of the word before it: "from Helsinki" and "to Turku" end as one slot under "01", with the
    // cursor still at 3.
    Run({
        {"a translation led by no case preposition stops at the first guard", U"koira| |talo", 3,
         U"dog| |the house", U"01", U"", nullptr, false, U"dog| |the house", U"01", 3, nullptr},
        {"a to-phrase after a from-phrase joins it", U"Helsingistä| |Turkuun", 3, U"from Helsinki| |to Turku",
         U"01", U"", nullptr, true, U"from Helsinki to Turku", U"01", 3, nullptr},
        {"after a pronoun the phrase is complete", U"hän| |talossa", 3, U"he| |in house", U"29", U"", nullptr,
         true, U"he| |in house", U"2901", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pr"); }},
        {"after a verb the preposition waits for the next word", U"menee| |kouluun", 3, U"goes| |to school",
         U"03", U"", nullptr, true, U"goes| |to school", U"0301", 3,
         [] { EXPECT_EQ(To_Utf8(PendingWord), "to"); }},
        {"a one-word translation after a verb keeps the waiting preposition", U"menee| |kotiin", 3,
         U"goes| |home", U"03", U"", [] { PendingWord = U"in"; }, true, U"goes| |home", U"0301", 3,
         [] { EXPECT_EQ(To_Utf8(PendingWord), "in"); }},
        {"an adessive after vaikuttaa drops its from", U"vaikuttaa| |siitä", 3, U"affects| |from it", U"03",
         U"", [] { WordClass = 1; }, true, U"affects| |from it", U"0301", 3,
         [] { EXPECT_TRUE(PendingWord.empty()); }},
        {"with before on is possession and leaves the flag as it was", U"Matilla| |on| |auto", 1,
         U"with Matti", U"", U"", nullptr, false, U"Matti", U"", 1,
         [] {
             // "with" has left the text and "on" is the waiting word. The word is not complete, so
             // its class stands in WordClass and the code trail is still empty.
             EXPECT_EQ(To_Utf8(PendingWord), "on");
             EXPECT_EQ(WordClass, 1);
         }},
        {"at after an on-phrase makes it at, whole words only", U"puussa| |kotona", 3,
         U"on the lemon tree| |at home", U"01", U"", nullptr, true, U"at the lemon tree| |at home", U"0101",
         3, [] { EXPECT_EQ(To_Utf8(PendingWord), "at"); }},
        {"a second adessive makes the in-phrase before it with", U"kädellä| |vasaralla", 3,
         U"in hand| |with hammer", U"01", U"", nullptr, true, U"with hand| |with hammer", U"0101", 3,
         nullptr},
        {"an inessive then an adessive completes the place", U"talossa| |pöydällä", 3, U"in house| |on table",
         U"01", U"", nullptr, true, U"in house| |on table", U"0101", 3, nullptr},
        {"an ordinal after a function word is completed there", U"tämä| |kolmas", 3, U"this| |third", U"09",
         U"", nullptr, true, U"this| |third", U"0901", 3, nullptr},
        {"a number before the word shares its preposition", U"5| |talossa", 3, U"5| |houses", U"05", U"",
         [] {
             // The preposition has to go in front of the number, not between it and the noun:
             // slots 1 to 3 become "in 5 houses" under the number's own code "05".
             PendingWord = U"in";
             PrevWordClass = 5;
         },
         true, U"in 5 houses", U"05", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "pr"); }},
        {"an empty previous token is no number", U"| |talossa", 3, U"big| |houses", U"05", U"",
         [] {
             // Same waiting word, class and code as the row above, so the previous source token
             // has to make the difference.
             PendingWord = U"in";
             PrevWordClass = 5;
         },
         false, U"big| |houses", U"05", 3, nullptr},
        {"a degree word before an adjective joins under one preposition", U"koko| |talossa", 3,
         U"whole| |house", U"05", U"",
         [] {
             // Unlike the number row, the joined slot ends with "01" in place of "05". The waiting
             // word must be emptied once it is in the text, or it could be placed a second time.
             PendingWord = U"in";
             PrevWordClass = 5;
         },
         true, U"in whole house", U"01", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
        {"the first word with an empty trail leaves its preposition waiting", U"talossa", 1, U"in house", U"",
         U"", nullptr, false, U"house", U"", 1, [] { EXPECT_EQ(To_Utf8(PendingWord), "in"); }},
    });
}

// The flag is set to 1 only; an exit that completes nothing leaves any value.
TEST_F(CasePrepositionTest, FlagIsNeverCleared) {
    Lay(U"koira| |talo", 3, U"dog| |the house");
    Codes_And_Tags(U"01");
    // Neither 0 nor 1, so that both a clearing and a setting of the flag would show.
    long flag = 7;
    Choose_Case_Preposition(flag);
    EXPECT_EQ(flag, 7);
    Reset();
    Lay(U"hän| |talossa", 3, U"he| |in house");
    Codes_And_Tags(U"29");
    flag = 0;
    Choose_Case_Preposition(flag);
    EXPECT_EQ(flag, 1);
}

// When the "to be" rules complete the word, nothing after them may join it
// into the genitive before it or give it a second code.
TEST_F(CasePrepositionTest, CompletionByToBeRulesEndsTheRoutine) {
    Lay(U"kaupungin| |Turussa", 3, U"city| |in Turku");
    Codes_And_Tags(U"01", U"g1");
    PrevPendingWord = U"in";
    // Without this, a 1 left from before would satisfy the check below even if the routine
    // completed nothing.
    RuleFired = 0;
    Choose_Case_Preposition(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(To_Utf8(Target_Slots()), "city| |in Turku");
    // Two pairs for two word slots: a second completion would give three pairs, and a join into
    // the genitive would leave one.
    EXPECT_EQ(To_Utf8(ClassCodes), "0101");
    EXPECT_EQ(TargetIndex, 3);
}

}  // namespace
}  // namespace quorva
