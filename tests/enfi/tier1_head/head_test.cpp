// The head of tier 1: the current word is put one slot past the code trail,
// the codes "08" and "9888" are rewritten on their grid, the headword loses
// its line feeds, and a word that no rule completed goes on to tier 2.
#include "enfi/tier1/enfi_tier1.h"
#include "tier1_fixture.h"

namespace quorva::tier1_test {

namespace {

// A word that no rule of the tier acts on: a fixed word with no neighbours
// that any rule reads.
void Lay_Neutral_Word(TextView target, TextView codes, TextView current = U"Qzx") {
    Tier1Test::Lay(U"qa| |qb| |qc| |qd| |qe| |qf", 1, target, codes);
    TargetWords[TargetIndex] = Text(current);
    SourceIndex = (TargetIndex + 1) / 2 * 2 - 1;
    SourceWord = S(0);
    WordClass = 8;
}

TEST_F(Tier1Test, HeadPutsTheWordOneSlotPastTheCodeTrail) {
    struct Case {
        const char* what;
        const char32_t* target;
        const char32_t* codes;
        long index_after;
        const char32_t* slots_after;  // slots 1 to 7 after the head
        const char32_t* codes_before_tier2;
    } const cases[] = {
        {"the first word stays in slot 1, lower-cased", U"Qzx", U"", 1, U"qzx||||||", U""},
        {"a word in place stays", U"koira| |Qzx", U"01", 3, U"koira| |qzx||||", U"01"},
        {"a word after an emptied slot moves back onto it", U"koira| || |Qzx", U"01", 3, U"koira| |qzx| |||",
         U"01"},
        {"a word after a word left without a code keeps that word", U"koira| |talo| |Qzx", U"01", 5,
         U"koira| |talo| |qzx||", U"0188"},
        {"a word after a word with two codes moves forward", U"koira| |talo| |Qzx", U"010101", 7,
         U"koira| |talo| || |qzx", U"010101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TargetWords.ReDim(kSlotCount);
        Lay_Neutral_Word(c.target, c.codes);
        EnFi_Tier_1();
        EXPECT_EQ(TargetIndex, c.index_after);
        EXPECT_EQ(Target_Slots(7), c.slots_after);
        // Tier 2 gave the word its code after the trail that the head left.
        EXPECT_EQ(Left(ClassCodes, Len(c.codes_before_tier2)), c.codes_before_tier2);
        EXPECT_EQ(Len(ClassCodes), c.index_after + 1);
    }
}

TEST_F(Tier1Test, HeadRewritesFixedAndNeutralCodesOnTheGridOnly) {
    struct Case {
        const char32_t* codes;
        const char32_t* codes_after;
    } const cases[] = {
        {U"0801", U"8801"},
        // "10" and "80" hold "08" across their border: untouched.
        {U"1080", U"1080"},
        {U"019888", U"018888"},
        {U"098888", U"098888"},
        // "08" becomes "88" first, so "98" before it becomes "88" too.
        {U"9808", U"8888"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.codes));
        TargetWords.ReDim(kSlotCount);
        Text target;
        for (long i = 1; i <= Len(c.codes) / 2; ++i)
            target += U"w| |";
        Lay_Neutral_Word(target + U"Qzx", c.codes);
        EnFi_Tier_1();
        EXPECT_EQ(Left(ClassCodes, Len(c.codes)), c.codes_after);
    }
}

TEST_F(Tier1Test, HeadCleansTheHeadwordAndForgetsAHeldNounAtANewSentence) {
    Lay_Neutral_Word(U"Qzx", U"");
    Headword = U"some\nthing\n";
    HeldPluralNoun = U"koira";
    EnFi_Tier_1();
    EXPECT_EQ(Headword, U"something");
    EXPECT_EQ(HeldPluralNoun, U"");
}

TEST_F(Tier1Test, HeadLeavesAWordBeyondTheLastSlotsToTheDriver) {
    Text codes;
    for (long i = 0; i < 1000; ++i)
        codes += U"01";
    Lay_Neutral_Word(U"Qzx", U"");
    TargetIndex = 1999;
    TargetWords[1999] = U"Qzx";
    ClassCodes = codes;
    EnFi_Tier_1();
    EXPECT_EQ(TargetIndex, 1999);
    EXPECT_EQ(TargetWords[1999], U"Qzx");
    EXPECT_EQ(ClassCodes, codes);
}

}  // namespace

}  // namespace quorva::tier1_test
