#include "runtime/list_text.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "list_search.h"

namespace quorva {
namespace {

// Every run of the list, and the same runs with a letter added or taken
// away, and the marks themselves: words that are there, words that are
// nearly there and words that hold the marks.
std::vector<Text> Words_Near(TextView list) {
    std::vector<Text> words = {U"", U"*", U"#", U",", U" ", U"a", U"zz"};
    for (size_t from = 0; from < list.size(); ++from) {
        for (size_t length = 0; from + length <= list.size() && length <= 6; ++length) {
            Text word(list.substr(from, length));
            words.push_back(word);
            words.push_back(word + U"a");
            if (!word.empty()) words.push_back(word.substr(1));
        }
    }
    return words;
}

void Expect_Same_As_Search(const ListText& list, Char open, Char close) {
    for (const Text& word : Words_Near(list)) {
        ASSERT_EQ(Find_Between(list, open, word, close), Searched(list, open, word, close))
            << To_Utf8(list.str()) << " | " << To_Utf8(word) << " | " << To_Utf8(Text(1, open))
            << To_Utf8(Text(1, close));
    }
}

// The index answers every word as the search of the list does, for framed
// word lists and for the runs between two different marks, with repeated
// entries (the first counts), empty entries, marks in a row and runs left
// open at the end.
TEST(ListText, FindBetweenAnswersAsTheSearchOfTheList) {
    const Text lists[] = {
        U"*go#went,gone%*be#was,been%*go#goes,gone%",
        U"%****abide#abode,abode%*bid#bade,bid%*bid#bid,bidden",
        U" matti  pekka juha-pekka matti ",
        U"house Pekka house ",
        U"*talo**kissa*talo*",
        U"",
        U"#",
        U"##,,",
        U"a#b#c,d,e#f",
    };
    const std::pair<Char, Char> marks[] = {
        {U'#', U','}, {U',', U'%'}, {U'*', U'#'}, {U' ', U' '}, {U'*', U'*'}};
    for (const Text& text : lists) {
        ListText list(text);
        for (auto [open, close] : marks)
            Expect_Same_As_Search(list, open, close);
    }
}

// A list that grows entry by entry, is replaced, cleared, copied or moved
// is answered from what it holds at the time of the question (a moved list
// keeps the index of its characters; the one it left is empty).
TEST(ListText, AnswersFollowAppendsReplacementsAndCopies) {
    std::mt19937 random(11);
    const Text letters = U"ab*# ";
    ListText list(U"*");
    ListText copy;
    for (int round = 0; round < 3000; ++round) {
        Text piece;
        for (size_t n = random() % 4; n > 0; --n)
            piece += letters[random() % letters.size()];
        switch (random() % 10) {
            case 0:
                list = piece;
                break;
            case 1:
                list.clear();
                break;
            case 2:
                copy = list;
                copy += U"*b*";
                list += U"*a*";
                break;
            case 3:
                copy = std::move(list);
                ASSERT_TRUE(list.empty());
                list += piece;
                copy += U"*b*";
                break;
            case 4: {
                ListText moved(std::move(copy));
                ASSERT_TRUE(copy.empty());
                copy += U"*a*";
                moved += piece;
                std::swap(list, moved);
                break;
            }
            default:
                list += piece;
                list += U'*';
        }
        for (const Text& word : {piece, Text(U"a"), Text(U"b"), Text(U"ab"), Text()}) {
            ASSERT_EQ(Find_Between(list, U'*', word, U'*'), Searched(list, U'*', word, U'*'))
                << To_Utf8(list.str()) << " | " << To_Utf8(word);
            ASSERT_EQ(Find_Between(copy, U'*', word, U'*'), Searched(copy, U'*', word, U'*'))
                << To_Utf8(copy.str()) << " | " << To_Utf8(word);
        }
    }
}

// More lists than the indexes kept, asked about in turn and each extended
// between rounds: every answer stands for the list as it is, whether its
// index was found at once, found by a search or made again.
TEST(ListText, ManyListsAskedInTurn) {
    std::vector<ListText> lists;
    for (int i = 0; i < 70; ++i)
        lists.emplace_back(Text(U" ä") +
                           Text(static_cast<size_t>(i % 5) + 1, U'a' + static_cast<Char>(i % 7)) + U" ö ");
    const std::vector<Text> words = {U"ä", U"ö", U"a", U"aa", U"bbb", U"ab", U"x", U"äa", U"ä a", U"a ", U""};
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < lists.size(); i += 1 + static_cast<size_t>(round)) {
            for (const Text& word : words)
                ASSERT_EQ(In_Framed_List(lists[i], word),
                          !word.empty() && Searched(lists[i], U' ', word, U' ') > 0)
                    << i << " " << To_Utf8(lists[i].str()) << " | " << To_Utf8(word);
        }
        for (size_t i = 0; i < lists.size(); ++i)
            lists[i] += Text(1, U'a' + static_cast<Char>((i + round) % 3)) + U" ";
    }
}

// The framed membership test of a word list: an empty word is in no list.
TEST(ListText, FramedMembership) {
    const ListText names(U" matti pekka juha-pekka ");
    struct Case {
        const char32_t* word;
        bool in;
    };
    const Case cases[] = {{U"matti", true},       {U"pekka", true},  {U"juha-pekka", true}, {U"juha", false},
                          {U"matti pekka", true}, {U"Matti", false}, {U"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(In_Framed_List(names, c.word), c.in) << To_Utf8(c.word);
    EXPECT_TRUE(In_Framed_List(ListText(U"*talo*kissa*"), U"kissa", U'*'));
    EXPECT_FALSE(In_Framed_List(ListText(U"*talo*kissa*"), U"talo*kissa*", U'*'));
}

// It reads as a Text: comparisons, joins and the text functions.
TEST(ListText, ReadsAsAText) {
    ListText list(U"*go#");
    list += Text(U"went,gone%");
    EXPECT_TRUE(list == U"*go#went,gone%");
    EXPECT_EQ(U"x" + list, U"x*go#went,gone%");
    EXPECT_EQ(list + U"*", U"*go#went,gone%*");
    EXPECT_EQ(InStr(list, U"went"), 5);
    EXPECT_EQ(Mid(list, 2, 2), U"go");
    const Text copy = list;
    EXPECT_EQ(copy, list.str());
}

}  // namespace
}  // namespace quorva
