// The frame of the conjugation: what every call works out on entry, the
// entry put back when no rule finishes the verb, and the pronoun stretch
// that opens only for a pronoun code on the code grid.
#include "conjugation_fixture.h"
#include "enfi/shared/clause_code_pos.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, AVerbNoRuleTakesGetsItsWholeEntryBack) {
    Check({
        {"one word",
         {.source = U"big| |read", .target = U"iso| |lukea", .codes = U"05"},
         {U"iso| |lukea", U"05", 0}},
        {"several words",
         {.source = U"big| |hold", .target = U"iso| |pitää kiinni", .codes = U"05"},
         {U"iso| |pitää kiinni", U"05", 0}},
    });
    EXPECT_EQ(U8(SavedVerbEntry), "pitää kiinni");
}

TEST_F(ConjugationTest, AnObjectPronounAfterASeveralWordEntryBecomesAPlaceholder) {
    struct Row {
        const char32_t* entry;
        const char32_t* token;
        const char32_t* after;
    } const rows[] = {
        {U"pitää kiinni", U"them", U"\uE009"},
        {U"pitää kiinni", U"us", U"\uE009"},
        {U"lukea", U"them", U"them"},
        {U"pitää kiinni", U"it", U"it"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(U8(r.entry) + " " + U8(r.token));
        SetUp();
        const Text source = Text(U"big| |") + r.token;
        const Text target = Text(U"iso| |") + r.entry;
        Conjugate({.source = source.c_str(), .target = target.c_str(), .codes = U"05"});
        EXPECT_EQ(U8(S(0)), U8(r.after));
        EXPECT_EQ(RuleFired, 0);
    }
}

TEST_F(ConjugationTest, TheClausePositionCountsCodesOnTheGridOnly) {
    struct Row {
        const char32_t* codes;
        long position;
    } const rows[] = {
        {U"", 0},         {U"0105", 0}, {U"2901", 0},       // "90" across two codes is no preposition
        {U"0190", 3},     {U"9501", 1}, {U"01610195", 10},  // "61" at slot 3 and "95" at slot 7
        {U"90909090", 1},                                   // only the first of each code counts
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(U8(r.codes));
        ClassCodes = r.codes;
        EXPECT_EQ(Clause_Code_Pos(), r.position);
    }
    // Every call works it out afresh, also when no rule fires.
    ClauseCodePos = 99;
    Conjugate({.source = U"big| |read", .target = U"iso| |lukea", .codes = U"05"});
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(ClauseCodePos, 0);
}

// "on ollut" four slots back makes the verb a passive participle, a rule of
// the pronoun stretch; without a pronoun code the simple past is built.
TEST_F(ConjugationTest, ThePronounStretchOpensForAPronounCodeOnTheGrid) {
    Check({
        {"pronoun code",
         {.source = U"it| |has been| |well| |read",
          .target = U"asia| |on ollut| |hyvin| |lukea",
          .codes = U"299005",
          .tense = 1},
         {U"asia| |on ollut| |hyvin| |luettu", U"29880588"}},
        {"29 across two codes",
         {.source = U"it| |has been| |well| |read",
          .target = U"asia| |on ollut| |hyvin| |lukea",
          .codes = U"029005",
          .tense = 1},
         {U"asia| |on ollut| |hyvin| |luki", U"02900503"}},
    });
}

TEST_F(ConjugationTest, AVerbTheTableDoesNotKnowKeepsItsWords) {
    // juosta is not in the table: no stem is cut, no ending put on, and the
    // rest of the entry stays.
    Check({
        {"to + verb",
         {.source = U"went| |to| |run", .target = U"meni| |to| |juosta karkuun", .codes = U"0390"},
         {U"meni| || |juosta karkuun", U"038803"}},
        // An entry given as a verb whose first word is no infinitive.
        {"no infinitive", {.source = U"he is", .target = U"hän on"}, {U"hän on", U"03"}},
        {"no infinitive, rebuilt",
         {.source = U"x| |would| |he is", .target = U"x| |olisi| |hän on", .codes = U"0195"},
         {U"x| || |hän on", U"018803"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
