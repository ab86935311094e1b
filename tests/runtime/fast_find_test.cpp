#include "runtime/fast_find.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace quorva {
namespace {

// Every answer must be the one TextView::find gives: random texts over a small
// alphabet with blanks and line breaks (the filter characters change when the
// sought text is framed by them), every start position, lengths around the
// four-, eight- and thirty-two-at-a-time steps and texts of several rounds
// of thirty-two.
TEST(FindText, AgreesWithFindOnRandomTexts) {
    std::mt19937 random(7);
    const Text alphabet = U" ab\n\r;c";
    for (int round = 0; round < 200000; ++round) {
        Text s;
        Text find;
        const size_t n = random() % 200;
        const size_t m = random() % 7;
        for (size_t i = 0; i < n; ++i)
            s += alphabet[random() % alphabet.size()];
        for (size_t i = 0; i < m; ++i)
            find += alphabet[random() % alphabet.size()];
        const size_t from = random() % 204;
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

TEST(FindFramed, ConstantListsAnswerAsTheSearchDoes) {
    // Lists written into the program are answered through a filter of their
    // entries; every answer must still be the one of the plain search.
    static constexpr TextView kBlankList = U" oivat öivät aa  kuu x ei ole talo talossa lla llä ";
    static constexpr TextView kStarList = U"*koira*kissa**a b*hevonen*iso talo*pieni*";
    const TextView words[] = {U"oivat",    U"öivät",  U"aa",    U"a",      U"kuu",      U"x",   U"ei ole",
                              U"ole talo", U"talo",   U"talos", U"alossa", U"lla",      U"llä", U"ll",
                              U"",         U"koira",  U"kissa", U"a b",    U"iso talo", U"iso", U"pieni",
                              U"hevonen",  U"*kissa", U"ei",    U"ole",    U"z"};
    for (TextView word : words) {
        for (auto [list, separator] : {std::pair{kBlankList, U' '}, std::pair{kStarList, U'*'}}) {
            const Text framed = Text(1, separator) + Text(word) + Text(1, separator);
            EXPECT_EQ(Find_Framed(list, word, separator), Find_Text(list, framed) != TextView::npos)
                << To_Utf8(word) << "|" << To_Utf8(Text(1, separator));
        }
        // The same list in a text of its own, and then changed in place.
        Text copy(kBlankList);
        EXPECT_EQ(Find_Framed(copy, word, U' '), Find_Framed(kBlankList, word, U' ')) << To_Utf8(word);
    }
    EXPECT_TRUE(Find_Framed(kBlankList, U"talossa", U' '));
    EXPECT_FALSE(Find_Framed(kBlankList, U"talossa2", U' '));
    EXPECT_TRUE(Find_Framed(kBlankList, U"", U' '));
    Text changing(kBlankList);
    EXPECT_FALSE(Find_Framed(changing, U"zz", U' '));
    changing.replace(1, 5, U"zz   ");
    EXPECT_TRUE(Find_Framed(changing, U"zz", U' '));
}

// Find_Char and Holds_Char answer as the library's find of one character:
// random texts around the four-at-a-time step, every start, the character
// at the first, last and a middle place or nowhere.
TEST(FindChar, AgreesWithFindOnRandomTexts) {
    std::mt19937 random(11);
    const Text alphabet = U"ab -\u00E4";
    for (int round = 0; round < 50000; ++round) {
        Text s;
        const size_t n = random() % 21;
        for (size_t i = 0; i < n; ++i)
            s += alphabet[random() % alphabet.size()];
        const Char c = alphabet[random() % alphabet.size()];
        for (size_t from = 0; from <= n + 2; ++from)
            ASSERT_EQ(Find_Char(s, c, from), TextView(s).find(c, from))
                << To_Utf8(s) << "|" << To_Utf8(Text(1, c)) << "|" << from;
        ASSERT_EQ(Holds_Char(s, c), TextView(s).find(c) != TextView::npos) << To_Utf8(s);
    }
}

}  // namespace
}  // namespace quorva
