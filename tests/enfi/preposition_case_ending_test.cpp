// The case ending of an English preposition: the column lookup in the case
// lists, names after "to", the fixed corrections, the plural illative that the
// finished sentence completes, and agreement with an ablative before.
#include <gtest/gtest.h>

#include "enfi/declension/case_ending.h"
#include "postedit/post_editing.h"
#include "preposition_fixture.h"

namespace quorva {
namespace {

using namespace preposition_test;

class CaseEnding : public PrepositionTest {
  protected:
    // Runs the routine on the current target word, as its callers pass it,
    // with the preposition in slot `index`.
    void Run(long index) {
        ending_ = U"-";
        suffix_ = U"-";
        Get_Case_Ending(T(0), ending_, index, suffix_);
    }
    Text ending_;
    Text suffix_;
};

TEST_F(CaseEnding, FirstColumnOfThePrepositionGivesItsEnding) {
    struct Row {
        Text preposition;
        Text ending;
    };
    const Row rows[] = {
        {U"in", U"ssa"},
        {U"as", U"na"},
        {U"from", U"sta"},
        {U"on", U"lla"},
        {U"to", U"lle"},
        {U"for", U"ksi"},
        {U"upon", U"lla"},
        {U"into", U"lle"},
        {U"at", U"lla"},
        {U"of", U"lta"},
        {U"with", U"lla"},
        {U"by", U"lla"},
        // Looked up in lower case.
        {U"In", U"ssa"},
        // A word that is no case preposition falls on the first column.
        {U"behind", U"ssa"},
        // An empty slot: its two blanks end the first "in" column.
        {U"", U"ssä"},
    };
    for (const Row& row : rows) {
        Lay(U"in| |the| |house|.", 5, U"x| |talo", U"90");
        TargetWords[1] = row.preposition;
        Run(1);
        EXPECT_EQ(To_Utf8(ending_), To_Utf8(row.ending)) << To_Utf8(row.preposition);
        // The stem slot carries the ending, the cut is the word's own.
        EXPECT_EQ(To_Utf8(suffix_), To_Utf8(U"talo" + row.ending)) << To_Utf8(row.preposition);
        EXPECT_EQ(To_Utf8(FinnishEndings[5]), To_Utf8(suffix_));
        EXPECT_EQ(EndingCut, 4);
    }
}

TEST_F(CaseEnding, NameAfterToTakesTheShortIllativeAndLeavesTheTable) {
    Lay(U"to| |Turku|.", 3, U"to| |Turku", U"90");
    FinnishEndings[5] = U"kept";
    EndingCut = 3;
    Run(1);
    EXPECT_EQ(To_Utf8(suffix_), "un");
    EXPECT_EQ(To_Utf8(ending_), "lle");
    EXPECT_EQ(EndingCut, 0);
    EXPECT_EQ(To_Utf8(FinnishEndings[5]), "kept");

    // The test of "to" is exact: "To" before a name takes the ordinary path.
    Lay(U"To| |Talo|.", 3, U"To| |talo", U"90");
    Run(1);
    EXPECT_EQ(To_Utf8(suffix_), "talolle");
    EXPECT_EQ(EndingCut, 4);
}

TEST_F(CaseEnding, TieAndKoWordsTakeTheAblativeForFrom) {
    for (const Text word : {U"tie", U"rautatie", U"lakko"}) {
        Lay(U"from| |road|.", 3, U"from| |" + word, U"90");
        Run(1);
        EXPECT_EQ(To_Utf8(ending_), "ltä") << To_Utf8(word);
    }
}

TEST_F(CaseEnding, PluralAfterToGetsHinThatTheFinishedSentenceTurnsIntoTheIllative) {
    Plural = 1;
    Lay(U"road| |to| |houses|.", 5, U"tie| |to| |talo", U"0190");
    Run(3);
    EXPECT_EQ(To_Utf8(suffix_), "taloihinlle");
    OutputSentence = U"tie " + suffix_;
    Polish_Finnish();
    EXPECT_EQ(To_Utf8(OutputSentence), "Tie taloihin");

    // After a verb "to" is no place: the plain allative.
    Lay(U"go| |to| |houses|.", 5, U"mennä| |to| |talo", U"0390");
    Run(3);
    EXPECT_EQ(To_Utf8(suffix_), "taloille");

    // Near the head of the sentence there is no word before the preposition.
    Lay(U"to| |houses|.", 3, U"to| |talo", U"90");
    Run(1);
    EXPECT_EQ(To_Utf8(suffix_), "taloille");
}

TEST_F(CaseEnding, IrregularPluralStemIsMended) {
    Plural = 1;
    Lay(U"in| |villages|.", 3, U"in| |kylä", U"90");
    Run(1);
    EXPECT_EQ(To_Utf8(suffix_), "kylissa");
}

TEST_F(CaseEnding, FromAfterAnAblativeNounStaysAblativeInTheEndingOnly) {
    Lay(U"from| |the| |island| |village|.", 7, U"from| |saarelta| |kylä", U"9001");
    Run(1);
    EXPECT_EQ(To_Utf8(ending_), "lta");
    EXPECT_EQ(To_Utf8(suffix_), "kylästa");
}

}  // namespace
}  // namespace quorva
