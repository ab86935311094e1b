#include "runtime/fast_find.h"

#include <gtest/gtest.h>

#include <random>

namespace quorva {
namespace {

// Every answer must be the one TextView::find gives: random texts over a small
// alphabet with blanks and line breaks (the filter characters change when the
// sought text is framed by them), every start position, lengths around the
// four- and eight-at-a-time steps.
TEST(FindText, AgreesWithFindOnRandomTexts) {
    std::mt19937 random(7);
    const Text alphabet = U" ab\n\r;c";
    for (int round = 0; round < 200000; ++round) {
        Text s;
        Text find;
        const size_t n = random() % 48;
        const size_t m = random() % 7;
        for (size_t i = 0; i < n; ++i)
            s += alphabet[random() % alphabet.size()];
        for (size_t i = 0; i < m; ++i)
            find += alphabet[random() % alphabet.size()];
        const size_t from = random() % 52;
        ASSERT_EQ(Find_Text(s, find, from), TextView(s).find(find, from))
            << To_Utf8(s) << "|" << To_Utf8(find) << "|" << from;
    }
}

// The framed test answers as the search for the framed word: random lists
// of short words over a small alphabet, words that are entries, parts of
// entries, empty or longer than the list, with blanks and "*" as separators.
TEST(FindText, FramedTestAgreesWithTheSearchForTheFramedWord) {
    std::mt19937 random(5);
    const Text alphabet = U" *ab";
    for (int round = 0; round < 100000; ++round) {
        Text list;
        Text word;
        const size_t n = random() % 64;
        const size_t m = random() % 5;
        for (size_t i = 0; i < n; ++i)
            list += alphabet[random() % alphabet.size()];
        for (size_t i = 0; i < m; ++i)
            word += alphabet[random() % alphabet.size()];
        for (Char separator : {U' ', U'*'}) {
            const Text framed = Text(1, separator) + word + Text(1, separator);
            ASSERT_EQ(Find_Framed(list, word, separator), Find_Text(list, framed) != TextView::npos)
                << To_Utf8(list) << "|" << To_Utf8(word) << "|" << To_Utf8(Text(1, separator));
        }
    }
}

TEST(FindText, FindsTheFirstOccurrenceInLongTexts) {
    Text list = U" ";
    for (int i = 0; i < 500; ++i)
        list += U"name" + Text(1, U'a' + i % 26) + U" ";
    EXPECT_EQ(Find_Text(list, U" namec "), TextView(list).find(U" namec "));
    EXPECT_EQ(Find_Text(list, U" namec ", 100), TextView(list).find(U" namec ", 100));
    EXPECT_EQ(Find_Text(list, U" nameaa "), TextView::npos);
    EXPECT_EQ(Find_Text(list, U""), 0u);
    EXPECT_EQ(Find_Text(list, U"", list.size()), list.size());
    EXPECT_EQ(Find_Text(list, U"", list.size() + 1), TextView::npos);
}

}  // namespace
}  // namespace quorva
