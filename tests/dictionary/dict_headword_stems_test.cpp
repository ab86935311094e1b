#include <gtest/gtest.h>

#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "plain_block_search.h"

namespace quorva {
namespace {

class HeadwordStems : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Lookup_State();
        Forget_Headword_Tables();
    }
    void TearDown() override { Forget_Headword_Tables(); }
};

// A word is looked up by its stems: the word less a few letters, or with a
// letter more. A block of many headwords that share their first letters and
// many of two letters (a table as full as its lines make it): every headword,
// every stem of each (down to the empty word) and every word one letter
// longer answer as the search of the block.
TEST_F(HeadwordStems, EveryStemOfManySimilarHeadwordsAnswersAsTheSearch) {
    const std::u32string letters = U"aäöy";
    Text lines;
    std::vector<Text> words = {U"", U"k", U"ka", U"kal", U"kala", U"kalas", U"kal;", U"ka\n"};
    for (size_t n = 0; n < 400; ++n) {
        // Up to five of four letters after "kala".
        Text word = U"kala";
        for (size_t m = n; m > 0; m /= letters.size())
            word += letters[m % letters.size()];
        words.push_back(word);
        lines += CRLF + word + U";1";
    }
    // Many lines of a few characters.
    for (Char a = U'a'; a <= U'v'; ++a) {
        for (Char b = U'a'; b <= U'z'; ++b) {
            words.push_back(Text{a, b});
            lines += CRLF + Text{a, b} + U";";
        }
    }
    lines += U"\r\nkal;2\r\nka;3\r\nk;4\r\n;5\r\nkala;6";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 13, lines);
    for (const Text& word : words) {
        for (size_t cut = 0; cut <= word.size(); ++cut) {
            const Text stem = word.substr(0, word.size() - cut);
            ASSERT_EQ(Find_Headword_Line(IndexBlock[1], stem), Searched(IndexBlock[1], stem)) << To_Utf8(stem);
        }
        ASSERT_EQ(Find_Headword_Line(IndexBlock[1], word + U"ä"), Searched(IndexBlock[1], word + U"ä"))
            << To_Utf8(word);
    }
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"kalaä"), 0);
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"k"), 0);
}

}  // namespace
}  // namespace quorva
