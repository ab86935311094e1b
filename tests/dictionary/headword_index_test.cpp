#include "dictionary/headword_index.h"

#include <gtest/gtest.h>

#include "dictionary/lookup.h"

namespace quorva {
namespace {

// The answer of the block search the table stands in for.
long Searched(const Text& block, const Text& word) {
    return InStr(block, U"\n" + word + U";");
}

class HeadwordIndex : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Lookup_State();
        Forget_Headword_Tables();
    }
    void TearDown() override { Forget_Headword_Tables(); }

    // Every probe answers as the search of the block does.
    static void Expect_Same_As_Search() {
        const Text words[] = {U"talo", U"talojen", U"tal", U"",    U"ab",     U"ab;c",
                              U"x",    U"zzz",     U"alo", U"a\r", U"talo;1", U"\r\ntalo"};
        for (const Text& word : words)
            EXPECT_EQ(Find_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word))
                << To_Utf8(word);
    }
};

TEST_F(HeadwordIndex, AnswersAsTheBlockSearchForEveryKindOfLine) {
    // A repeated headword (the first line counts), an empty headword, a line
    // without ";" and a headword followed by more ";".
    const Text lines = U"\r\ntalo;1:1\r\ntalojen;1:7\r\ntalo;2:1\r\n;3:1\r\nx\r\nab;c;d:1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 7, lines);
    EXPECT_EQ(IndexBlock[1], U"\n" + lines + CRLF);
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"talo"), 0);
    Expect_Same_As_Search();
}

TEST_F(HeadwordIndex, FollowsABlockChangedOutsideTheLoaderAndABucketLoadedAgain) {
    Set_Index_Block_From_Bucket(IndexLanguage::English, 7, U"\r\ntalo;1:1\r\ntalojen;1:7");
    // Changed in place, same length: "talo" is gone, "tola" is there.
    Mid_Set(IndexBlock[1], 5, U"o");
    Mid_Set(IndexBlock[1], 7, U"a");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talo"), 0);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"tola"), 1 + 2);
    Expect_Same_As_Search();

    // The same bucket with other lines (an index loaded again) is read afresh;
    // the other language's bucket of the same number is a bucket of its own.
    Set_Index_Block_From_Bucket(IndexLanguage::English, 7, U"\r\nab;1:1\r\ntalo;2:1");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talo"), Searched(IndexBlock[1], U"talo"));
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"ab"), 0);
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 7, U"\r\nx;1:1");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"ab"), 0);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"x"), 3);
    Expect_Same_As_Search();
}

}  // namespace
}  // namespace quorva
