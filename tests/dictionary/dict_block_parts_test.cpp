// The headword table of a bucket is made in one pass over the block that
// also keeps the parts of its lines that hold a blank. Whatever the block
// holds (lone CR or LF breaks, blanks before and after the ";", parts with no
// ";", empty parts, ä and ö, a first part before any line feed), its answers
// must be those of the plain searches of the block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "plain_block_search.h"

namespace quorva {
namespace {

class DictBlockParts : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Lookup_State();
        Forget_Headword_Tables();
    }
    void TearDown() override { Forget_Headword_Tables(); }

    // Every probe made of the block's own pieces answers as the plain
    // searches do: each run between breaks, its words, the texts around each
    // blank, and those with a blank added.
    static void Expect_Plain_Answers(long bucket, const Text& lines) {
        Set_Index_Block_From_Bucket(IndexLanguage::Finnish, bucket, lines);
        const Text& block = IndexBlock[1];
        std::vector<Text> probes = {U"", U" ", U"  ", U"a", U"ä ", U"a b ", U"zz ", U"x y;z "};
        size_t start = 0;
        for (size_t i = 0; i <= block.size(); ++i) {
            if (i < block.size() && block[i] != U'\r' && block[i] != U'\n' && block[i] != U';' &&
                block[i] != U' ')
                continue;
            const Text piece = block.substr(start, i - start);
            probes.push_back(piece);
            probes.push_back(piece + U" ");
            if (i < block.size()) probes.push_back(block.substr(start, i - start + 1));
            // The text from the previous blank to the next one, blanks kept.
            const size_t before = start > 0 ? block.rfind(U' ', start - 1) : Text::npos;
            if (before != Text::npos && i < block.size() && block[i] == U' ')
                probes.push_back(block.substr(before, i - before + 1));
            if (before != Text::npos) probes.push_back(block.substr(before + 1, i - before));
            start = i + 1;
        }
        for (const Text& probe : probes) {
            ASSERT_EQ(Block_Contains(block, probe), Contains(block, probe)) << To_Utf8(probe);
            ASSERT_EQ(Find_Headword_Line(block, probe), Searched(block, probe)) << To_Utf8(probe);
            // The phrase-start test is asked for a word: no blank in it.
            if (probe.find(U' ') == Text::npos && Plain_Phrase_Start(block, probe)) {
                ASSERT_TRUE(Block_May_Hold_Phrase_Of(block, probe)) << To_Utf8(probe);
            }
        }
    }
};

TEST_F(DictBlockParts, LinesOfEveryShapeAnswerAsThePlainSearches) {
    const Text cases[] = {
        U"",
        U" ",
        U"a",
        U"a b;1:1",
        // Lone CR and LF breaks: a part after a CR is no index line, but its
        // blanks count for the phrase probes.
        U"\r\ntalo;1:1\rvanha talo;2:1\r\nkissa ja koira;3:1\nhiiri on;4:1\r\r\n\n;5:1",
        // Blanks only after the ";", two blanks in a row, a blank at the
        // part's start and end, a part with no ";".
        U"\r\ntalvi;5 1:1\r\nvanha  talo;8:1\r\n alku;1:1\r\nloppu ;2:1\r\nei puolipistettä\r\nx y;z w",
        // ä and ö, a phrase repeated, one-letter words, the last line
        // without its own break.
        U"\r\npöytä on;4:1\r\nä ö;1:1\r\npöytä on;9:1\r\na b c;3:1\r\nsäkki ",
    };
    long bucket = 20;
    for (const Text& lines : cases) {
        SCOPED_TRACE(To_Utf8(lines));
        Expect_Plain_Answers(bucket++, lines);
    }
}

// Blocks made of a few letters, blanks, ";" and both breaks in every order
// the generator reaches: many short parts and words that recur across them.
TEST_F(DictBlockParts, GeneratedBlocksAnswerAsThePlainSearches) {
    const Text alphabet = U"aäb ;\r\n a";
    uint32_t state = 12345;
    for (long round = 0; round < 60; ++round) {
        Text lines;
        const size_t length = 5 + (round * 7) % 60;
        for (size_t i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            lines += alphabet[(state >> 16) % alphabet.size()];
        }
        SCOPED_TRACE(round);
        Expect_Plain_Answers(100 + round, lines);
    }
}

}  // namespace
}  // namespace quorva
