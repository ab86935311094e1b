// The rule toolkit: tail tests on the working word and taking back a hit.
#include "fianalyser/entry/analyser_toolkit.h"

#include "analyser_fixture.h"

namespace quorva {
namespace {

using AnalyserToolkitTest = AnalyserTest;

TEST_F(AnalyserToolkitTest, TailTestsFollowTheListFraming) {
    struct TailCase {
        Text word;
        long n;
        Text list;
        bool in, in_before, inside;
    };
    const TailCase cases[] = {
        {U"talossa", 3, U" ssa ssä ", true, true, true},
        {U"talossa", 2, U" ssa ssä ", false, false, true},  // "sa" only inside an entry
        {U"talossa", 3, U" ssat ", false, true, true},      // blank before only
        {U"sti", 5, U" sti ", true, true, true},            // a short word is its whole tail
        {U"kissa", 3, U" ssa", false, true, true},          // no closing blank at the end
        {U"", 2, U" neet  ", true, true, true},             // the double blank holds the empty word
        {U"", 2, U" neet ", false, true, true},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word + U"|" + c.list));
        LookupWord = c.word;
        EXPECT_EQ(Tail_In(c.n, c.list), c.in);
        EXPECT_EQ(Tail_In_Before(c.n, c.list), c.in_before);
        EXPECT_EQ(Tail_Inside(c.n, c.list), c.inside);
    }
}

// A withdrawn hit leaves the sentence as the probe found it; a withdrawal
// without a hit does nothing.
TEST_F(AnalyserToolkitTest, WithdrawTakesBackOnlyARealHit) {
    New_Sentence({U"x", U" ", U"talo"}, 3, {U"x", U" "});
    WordClass = 5;
    Plural = 0;
    Headword = U"before";
    ASSERT_TRUE(Probe(0));
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_FALSE(Accept_Class(3));
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(TargetWords[3]), "");
    EXPECT_EQ(WordClass, 5);
    EXPECT_EQ(To_Utf8(Headword), "before");

    Withdraw();
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(TargetWords[2]), " ");
}

}  // namespace
}  // namespace quorva
