// Regressions for the faults mended in the second English-source stage: a
// rejected hit never stays behind as an extra target slot, the postposition
// rule takes only words after a postposition, the vowel of an ending follows
// the whole word, a failed irregular-verb probe leaves the user's token as
// written, and no rule consumes tokens past the end of the sentence.
#include "stage2_fixture.h"

namespace quorva::en_stage2_test {
namespace {

TEST_F(Stage2Test, ARejectedHitLeavesNoSlotBehind) {
    Run_Table({
        // After an adjective the noun probe finds a verb; that hit is taken
        // back before the next probe, so the word has one slot.
        {U"big| |walk", 3, U"05", U"[kävellä] c3 found flag=1"},
        // "one" before "of": the noun probe through the base form takes its
        // function-word reading and leaves it standing; the later probes take
        // it back, and the verb probe of the open clause finds the word once.
        {U"saw| |one| |of| |them", 3, U"03", U"[yksi] c9 found flag=1"},
        // After a verb and a noun, a noun found whole is kept even though the
        // word ends in "s" and its cut form is not in the dictionary.
        {U"eat| |dog| |bus", 5, U"0301", U"[bussi] c1 found flag=2 plural"},
    });
}

TEST_F(Stage2Test, AHitLeftByTheFirstStageIsReplacedNotKeptBeside) {
    Stage2Case c{U"ran| |quickly| |home", 3, U"03", U""};
    Prepare(c);
    // The first stage left a hit of the word in place.
    LookupFound = 1;
    TargetIndex += 1;
    TargetWords[TargetIndex] = U"nopeasti";
    WordClass = 4;
    En_Analyse_Stage_2();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(TargetWords[3]), "nopeasti");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(RuleFired, 1);
}

TEST_F(Stage2Test, OnlyAWordAfterAPostpositionIsTakenByThePostpositionRule) {
    Run_Table({
        // A plural after a verb is found by the noun-after-verb rule (flag 1),
        // not as if a postposition stood before it (flag 2).
        {U"eats| |dogs| |today", 3, U"03", U"[koira] c1 found flag=1 plural"},
        {U"behind| |dogs| |today", 3, U"61", U"[koira] c1 found flag=2 plural"},
    });
}

TEST_F(Stage2Test, EndingVowelFollowsTheWholeWord) {
    Run_Table({
        // "syöminen" has a front vowel only after its first two letters.
        {U"by| |eating", 3, U"90", U"[syömisellä] c61 found flag=2 T1= codes=88"},
        {U"in| |eating", 3, U"90", U"[syömisessä] c61 found flag=2 T1= codes=88"},
        {U"at| |cooking", 3, U"90", U"[kokkaamisella] c61 found flag=2 T1= codes=88"},
        // A preposition without a case ending of its own leaves the verbal
        // noun and the preposition as they are.
        {U"with| |cooking", 3, U"90", U"[kokkaaminen] c1 found flag=2"},
        // A conjunction tagged "ww", a noun and an auxiliary before an -ing
        // verb of front vowels: "-essä", with no ending table to read.
        {U"when| |car| |will| |walking", 7, U"080195", U"[kävelläessä] c8 found flag=2 T1= T5= tag3=g1",
         nullptr, U"ww    "},
        {U"when| |car| |will| |building", 7, U"080195", U"[rakentaessa] c8 found flag=2 T1= T5= tag3=g1",
         nullptr, U"ww    "},
    });
}

TEST_F(Stage2Test, AnIrregularFormNotFoundKeepsItsToken) {
    Run_Table({
        // "eaten" is in the irregular-verb list but "eat" not in the
        // dictionary: the source token stays "eaten".
        {U"it| |has| |eaten", 5, U"2995", U"[] c0 w=eat flag=0 tense2"},
    });
}

TEST_F(Stage2Test, NoTokenIsConsumedPastTheEndOfTheSentence) {
    Run_Table({
        {U"what| |will", 3, U"08", U"[] c0 w=will flag=0"},
        {U"is| |being", 3, U"37", U"[] c0 w=being flag=0"},
        // A preposition before "a" at the end: no phrase of one word.
        {U"in| |a| ", 1, U"", U"[in] c90 found flag=2"},
    });
}

TEST_F(Stage2Test, AnIngWordNotFoundAfterIsTakesNoPastTense) {
    Run_Table({
        {U"is| |zorping", 3, U"95", U"[] c0 w=zorping flag=0"},
    });
}

}  // namespace
}  // namespace quorva::en_stage2_test
