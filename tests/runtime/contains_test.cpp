// Contains answers as the search it stands for: a single character in a word
// or a short phrase is looked for four characters a step, every other
// question by Find_Text.
#include <gtest/gtest.h>

#include <random>

#include "runtime/text.h"

namespace quorva {

// Texts of every length up to past the scan's limit, over a small alphabet
// with ä; sought texts of none, one and more characters, a character that
// never occurs, the character at the first and the last place.
TEST(Contains, AnswersAsTheSearchForEveryLength) {
    std::mt19937 random(17);
    const Text alphabet = U"aäb -";
    for (int round = 0; round < 50000; ++round) {
        Text s;
        for (size_t n = random() % 72; n > 0; --n)
            s += alphabet[random() % alphabet.size()];
        Text find;
        for (size_t m = random() % 3; m > 0; --m)
            find += alphabet[random() % alphabet.size()];
        ASSERT_EQ(Contains(s, find), TextView(s).find(find) != TextView::npos)
            << To_Utf8(s) << "|" << To_Utf8(find);
    }
    EXPECT_TRUE(Contains(U"äiti", U"ä"));
    EXPECT_TRUE(Contains(U"talo-", U"-"));
    EXPECT_FALSE(Contains(U"talo", U"ö"));
    EXPECT_FALSE(Contains(U"", U"a"));
    EXPECT_TRUE(Contains(U"", U""));
    EXPECT_TRUE(Contains(U"aaaaaaaaaaaaaaaab", U"b"));
    EXPECT_TRUE(Contains(Text(63, U'a') + U"b", U"b"));  // past the four-a-step scan
    EXPECT_FALSE(Contains(Text(70, U'a'), U"b"));
}

}  // namespace quorva
