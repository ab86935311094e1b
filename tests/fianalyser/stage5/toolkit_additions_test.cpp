// The toolkit's tests and probes that stages 4 and 5 added, over the stage-5
// fixture dictionary: ending tests on short words and on empty source
// slots, a cut longer than the word, and the case and noun probes that give
// the word and the waiting preposition back when they find nothing.
#include "stage5_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage5Test, EndingTestsOnShortWords) {
    const struct {
        Text word;
        long n;
        TextView list;
        bool in;      // framed by blanks
        bool inside;  // anywhere in the list
        bool before;  // with a blank before it only
    } cases[] = {
        {U"talosta", 3, U" sta stä ", true, true, true}, {U"ta", 3, U" sta stä ", false, true, false},
        {U"st", 3, U" sta stä ", false, true, true},     {U"talo", 3, U" sta stä ", false, false, false},
        {U"kalaa", 2, U"aaää", false, true, false},
    };
    for (const auto& c : cases) {
        LookupWord = c.word;
        EXPECT_EQ(Tail_In(c.n, c.list), c.in) << To_Utf8(c.word);
        EXPECT_EQ(Tail_Inside(c.n, c.list), c.inside) << To_Utf8(c.word);
        EXPECT_EQ(Tail_In_Before(c.n, c.list), c.before) << To_Utf8(c.word);
    }
}

// The end of the sentence has no ending: an empty next slot never passes
// for a word in -aa or -sta.
TEST_F(Stage5Test, EmptySourceSlotEndsInNothing) {
    Lay({U"talo| |kalaa", 3, U"house| "});
    EXPECT_FALSE(Source_Tail_Inside(-2, 1, U"aä"));
    EXPECT_TRUE(Source_Tail_Inside(0, 2, U"aaää"));
    EXPECT_FALSE(Source_Tail_Inside(2, 2, U"aaää"));
    EXPECT_FALSE(Source_Ends(2, 3, U" sta stä "));
    EXPECT_TRUE(Source_Ends(-2, 2, U" lo "));
}

TEST_F(Stage5Test, CutLongerThanTheWordLeavesIt) {
    const struct {
        long cut;
        Text after;
    } cases[] = {{2, U"ta"}, {4, U""}, {5, U"talo"}, {0, U"talo"}};
    for (const auto& c : cases) {
        LookupWord = U"talo";
        Cut_Word(c.cut);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.after)) << c.cut;
    }
}

// A case or noun-stem analysis that finds nothing leaves the word, the
// waiting preposition and the target slots as they were.
TEST_F(Stage5Test, ProbesThatMissGiveTheWordBack) {
    for (const Text word : {U"xyzssa", U"xyzlla", U"xyzsta"}) {
        Lay({U"koira| |" + word, 3, U"dog| "});
        LookupWord = word;
        PendingWord = U"x";
        EXPECT_FALSE(Case_Probe()) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(word));
        EXPECT_EQ(To_Utf8(PendingWord), "x");
        EXPECT_EQ(TargetIndex, 2);
        EXPECT_FALSE(Noun_Stem_Probe(4, 0)) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(word));
    }
    // A hit keeps the case's preposition.
    Lay({U"koira| |talossa", 3, U"dog| "});
    LookupWord = U"talossa";
    EXPECT_TRUE(Case_Probe());
    EXPECT_EQ(To_Utf8(T(0)), "house");
    EXPECT_EQ(To_Utf8(PendingWord), "in");
}

}  // namespace
}  // namespace quorva
