// Where the clause's postposition, preposition, "of", auxiliary and pronoun
// codes stand: the step finds each by whole codes on the trail's grid, the
// first one of each, and fills only what its call asks for.
#include <gtest/gtest.h>

#include "enfi/shared/clause_code_pos.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

// Trails with every code, none, repeats, codes that only appear across two
// whole codes ("1690" holds "69", "0952" holds "95" off the grid), and an odd
// length that leaves a half code at the end.
const char32_t* const kTrails[] = {
    U"",         U"01",         U"0161",  U"9001050195",    U"2903909191", U"0169508890",
    U"09529501", U"6161909095", U"01019", U"0295290161909", U"88888888",   U"290388956190910129",
};

TEST(Tier1CodePositions, EveryPositionIsTheFirstWholeCodeOnTheTrail) {
    for (const char32_t* trail : kTrails) {
        ClassCodes = trail;
        Tier1 = {};
        Tier1.WorkFlag = 7;
        ClauseCodePos = -1;
        Tier1_Code_Positions(true, true);
        const std::string shown = To_Utf8(trail);
        EXPECT_EQ(Tier1.Pos61, Find_Code(U"61")) << shown;
        EXPECT_EQ(Tier1.Pos90, Find_Code(U"90")) << shown;
        EXPECT_EQ(Tier1.Pos91, Find_Code(U"91")) << shown;
        EXPECT_EQ(Tier1.Pos95, Find_Code(U"95")) << shown;
        EXPECT_EQ(Tier1.Pos29, Find_Code(U"29")) << shown;
        EXPECT_EQ(ClauseCodePos, Clause_Code_Pos()) << shown;
        EXPECT_EQ(Tier1.PrepCodePos, Find_Code(U"61") + Find_Code(U"90") + Find_Code(U"91")) << shown;
        EXPECT_EQ(Tier1.WorkFlag, 0) << shown;
        EXPECT_EQ(ClassCodes, trail) << "the trail is only read";
    }
}

TEST(Tier1CodePositions, APartialCallLeavesWhatItDoesNotAskFor) {
    ClassCodes = U"290388956190910129";
    for (bool full : {false, true}) {
        Tier1 = {};
        Tier1.PrepCodePos = -5;
        Tier1.Pos29 = -5;
        Tier1.WorkFlag = 7;
        Tier1_Code_Positions(full, false);
        EXPECT_EQ(Tier1.Pos95, Find_Code(U"95"));
        EXPECT_EQ(ClauseCodePos, Clause_Code_Pos());
        EXPECT_EQ(Tier1.PrepCodePos, full ? Find_Code(U"61") + Find_Code(U"90") + Find_Code(U"91") : -5);
        EXPECT_EQ(Tier1.Pos29, -5);
        EXPECT_EQ(Tier1.WorkFlag, 7);
    }
}

}  // namespace
}  // namespace quorva
