// The tests of the lexicon's title, number and date words answer as a search
// of the list's characters for " word ", whatever the lists were set to.
#include "fien/stage05/word_list_copy.h"

#include <gtest/gtest.h>

#include <iterator>

#include "lexicon/word_lists.h"

namespace quorva {
namespace {

// The plain framed search: " word " occurs in the list; an empty word is in
// no list.
bool Plain_In_List(TextView word, TextView list) {
    return !word.empty() && list.find(U" " + Text(word) + U" ") != TextView::npos;
}

// The lexicon's lists answer as the search of their characters after every
// change: one that keeps the length, an append, an emptied list and a list
// set back as it was.
TEST(WordListCopy, AnswersAsInListAfterEveryChangeOfTheList) {
    const TextView lists[] = {
        U" herra rouva prime minister ministeri ä ",
        U" herra rouva prime minister ministeri ö ",  // same length, last word changed
        U" herra rouva prime minister ministeri ö kuningatar ",
        U"",
        U" ",
        U"herra rouva",
        U" herra  rouva ",
        U" herra rouva prime minister ministeri ä ",
    };
    const TextView words[] = {U"",
                              U" ",
                              U"herra",
                              U"rouva",
                              U"ä",
                              U"ö",
                              U"kuningatar",
                              U"prime minister",
                              U"minister ministeri",
                              U"prime",
                              U"minist",
                              U"herra ",
                              U" herra",
                              U"rouva prime minister",
                              U"prime  minister",
                              U"x",
                              U"herra rouva",
                              U"ministeri x"};
    const Text saved_titles = TitleWords;
    for (size_t l = 0; l < std::size(lists); ++l) {
        TitleWords = lists[l];
        for (size_t w = 0; w < std::size(words); ++w)
            EXPECT_EQ(In_Title_Words(words[w]), Plain_In_List(words[w], TitleWords))
                << "list " << l << ", word " << w;
        TitleWords += U"x ";
        for (size_t w = 0; w < std::size(words); ++w)
            EXPECT_EQ(In_Title_Words(words[w]), Plain_In_List(words[w], TitleWords))
                << "list " << l << " and an append, word " << w;
    }
    TitleWords = saved_titles;
}

// The shared copies follow the lexicon's lists when these are set again (as
// a change of direction sets the number and date words).
TEST(WordListCopy, SharedCopiesFollowTheLexiconLists) {
    const Text saved_numbers = NumberWords, saved_dates = DateWords, saved_titles = TitleWords;
    const TextView words[] = {U"", U"two", U"kaksi", U"may", U"june", U"doctor", U"lady", U"two three", U"x"};
    const TextView lists[] = {U" two three kaksi ", U" may june doctor ", U" lady two ", U""};
    for (size_t l = 0; l < std::size(lists); ++l) {
        NumberWords = Text(lists[l]);
        DateWords = Text(lists[(l + 1) % std::size(lists)]);
        TitleWords = Text(lists[(l + 2) % std::size(lists)]);
        for (size_t w = 0; w < std::size(words); ++w) {
            EXPECT_EQ(In_Number_Words(words[w]), Plain_In_List(words[w], NumberWords)) << l << " " << w;
            EXPECT_EQ(In_Date_Words(words[w]), Plain_In_List(words[w], DateWords)) << l << " " << w;
            EXPECT_EQ(In_Title_Words(words[w]), Plain_In_List(words[w], TitleWords)) << l << " " << w;
        }
    }
    NumberWords = saved_numbers;
    DateWords = saved_dates;
    TitleWords = saved_titles;
}

}  // namespace
}  // namespace quorva
