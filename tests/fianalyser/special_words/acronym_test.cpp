// Acronyms with case endings after a colon: the ending's English word waits
// in PendingWord (or marks a genitive), the acronym gets its English name or
// stays in capitals, and the token loses what was taken off.
#include "special_words_fixture.h"

namespace quorva {
namespace {

class AcronymTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Acronym(TextView source) {
        Lay(source);
        Translate_Acronym();
        return Left_Behind();
    }
};

TEST_F(AcronymTest, EndingsAndNames) {
    const struct {
        Text token;
        Text translation;  // empty: not translated
        long word_class;
        Text pending;
        bool genitive;
        Text token_after;
    } rows[] = {
        {U"EU:ssa", U"EU", 2, U"in", false, U"EU"},
        {U"YK:n", U"UN", 2, U"", true, U"YK"},
        {U"SDP:lle", U"Social Democrat Party", 2, U"to", false, U"SDP"},
        {U"EU:kin", U"EU", 2, U"also", false, U"EU"},
        // Two endings stacked: both come off the token, the last one taken
        // decides the preposition.
        {U"YK:ssa:kin", U"UN", 2, U"in", false, U"YK"},
        {U"NATO:n", U"NATO", 2, U"", true, U"NATO"},
        {U"NATO:ssa", U"NATO", 2, U"in", false, U"NATO"},
        {U"ABC:ta", U"ABC", 2, U"", false, U"ABC"},
        {U"Abc:ta", U"", 0, U"", false, U"Abc"},
        {U"2020:ssa", U"in 2020", 9, U"in", false, U"2020"},
        {U"EVA:n", U"Finnish Business and Policy Forum", 2, U"", true, U"EVA"},
        {U"ME", U"World record", 2, U"", false, U"ME"},
        {U"TYKSIN", U"Turku University Hospital", 2, U"", true, U"TYKS"},
        {U"GPS:t", U"", 0, U"", false, U"GPS:t"},
        {U"NI:ssä", U"Northern Ireland", 2, U"in", false, U"NI"},
        // The first twelve endings need a word longer than five characters.
        {U"X:ssa", U"", 0, U"", false, U"X:ssa"},
        // A table member without English text is left untranslated.
        {U"me", U"", 0, U"", false, U"me"},
        {U"Elam", U"", 0, U"", false, U"Elam"},
    };
    for (const auto& row : rows) {
        const SpecialOutcome o = Acronym(row.token);
        SCOPED_TRACE(To_Utf8(row.token));
        EXPECT_EQ(o.outcome.found, !row.translation.empty()) << o;
        EXPECT_EQ(To_Utf8(S(0)), To_Utf8(row.token_after));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending));
        if (row.translation.empty()) {
            EXPECT_EQ(o.outcome.target_index, 0) << o;
            continue;
        }
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(o.outcome.target_index, 1) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
}

// "(EU)." reaches the routine as "EU)" before ".": the parenthesis moves to
// the separator in front of what it held.
TEST_F(AcronymTest, ClosingParenthesisKeepsTheSeparator) {
    const struct {
        Text source;
        Text separator;
    } rows[] = {{U"EU)|.", U")."}, {U"EU)| |on", U") "}};
    for (const auto& row : rows) {
        const SpecialOutcome o = Acronym(row.source);
        EXPECT_EQ(To_Utf8(o.outcome.translation), "EU") << o;
        EXPECT_EQ(To_Utf8(S(0)), "EU");
        EXPECT_EQ(To_Utf8(S(1)), To_Utf8(row.separator));
    }
}

// With an English target the endings are not Finnish ones.
TEST_F(AcronymTest, EndingsOnlyForAnEnglishTarget) {
    Direction = U"QUORVA_ES";
    const SpecialOutcome o = Acronym(U"NATO:ssa");
    EXPECT_FALSE(o.outcome.found) << o;
    EXPECT_EQ(To_Utf8(S(0)), "NATO:ssa");
}

}  // namespace
}  // namespace quorva
