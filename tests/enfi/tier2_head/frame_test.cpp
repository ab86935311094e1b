// The frame of tier 2: what it records on entry, the hand-off of a verb to
// the conjugation, a join that goes on through the later rules, and tier 3
// for a word that no rule ended.
#include "enfi/tier2/enfi_tier2.h"
#include "tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// A word that no rule of the tier acts on, after the given target slots.
void Lay_Neutral_Word(TextView before, TextView codes) {
    const Text ahead = before.empty() ? Text() : Text(before) + U"| |";
    Tier2Test::Lay(
        {.source = ahead + U"qa| |qb", .target = ahead + U"qzx", .codes = Text(codes), .word = {.cls = 8}});
    SourceIndex = TargetIndex;
    SourceWord = S(0);
}

TEST_F(Tier2Test, EntryRecordsTheCodePositionsOnTheGrid) {
    struct Case {
        const char32_t* before;
        const char32_t* codes;
        long clause;
        long preposition;
        long auxiliary;
    } const cases[] = {
        {U"", U"", 0, 0, 0},
        // "0905" holds "90" only across its two codes.
        {U"a| |b", U"0905", 0, 0, 0},
        {U"a| |b| |c", U"019001", 3, 3, 0},
        {U"a| |b| |c| |d", U"95016190", 13, 7, 1},
        {U"a| |b| |c", U"619191", 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.codes));
        Lay_Neutral_Word(c.before, c.codes);
        Tier2_Code_Positions();
        EXPECT_EQ(ClauseCodePos, c.clause);
        EXPECT_EQ(PrepositionCodePos, c.preposition);
        EXPECT_EQ(AuxiliaryCodePos, c.auxiliary);
    }
}

TEST_F(Tier2Test, AWordThatNoRuleEndsGetsItsCodeFromTier3) {
    // After an auxiliary, so that no rule settles the function word before
    // tier 3 (before any clause code one does).
    Lay_Neutral_Word(U"a| |b", U"0195");
    // The flag is tested after the conjugation only: a value left from an
    // earlier word does not end a word of another class.
    RuleFired = 1;
    EnFi_Tier_2();
    EXPECT_EQ(ClassCodes, U"019508");
    EXPECT_EQ(Target_Slots(), U"a| |b| |qzx");
}

TEST_F(Tier2Test, AVerbGoesToTheConjugationAndEndsAsAVerb) {
    // The conjugation keeps the entry as it found it; the verb ends in its
    // slot with the verb code, once, whether the conjugation completed it
    // or the tier's verb rule did. (After a pronoun the conjugation merges
    // the two into the pronoun's slot; a noun subject keeps its own.)
    Lay({.source = U"man| |speaks| |z",
         .source_index = 3,
         .target = U"mies| |puhua",
         .codes = U"01",
         .word = {.cls = 3}});
    EnFi_Tier_2();
    EXPECT_EQ(SavedVerbEntry, U"puhua");
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(Len(ClassCodes), 4);
    EXPECT_EQ(CodeAt(3), U"03");
}

TEST_F(Tier2Test, AJoinedSlotGoesOnAsTheCurrentWord) {
    // The title and the name join and step back; the later rules and tier 3
    // treat the joined slot as the word (capitalised as a name), so its code
    // lands on that slot.
    Lay({.source = U"is| |Mr| |Smith| |z",
         .source_index = 5,
         .target = U"on| |herra| |smith",
         .codes = U"9501"});
    EnFi_Tier_2();
    EXPECT_EQ(Target_Slots(), U"on| |Herra Smith");
    EXPECT_EQ(ClassCodes, U"8801");
}

}  // namespace
}  // namespace quorva::tier2_test
