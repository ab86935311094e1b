// The indexed copy of a plain word list answers as InList on the list itself,
// for every word and after every change of the list: a change that keeps the
// length, an append, an emptied list and a list set back as it was.
#include "fien/stage05/word_list_copy.h"

#include <gtest/gtest.h>

#include <iterator>

#include "lexicon/word_lists.h"

namespace quorva {
namespace {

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
                              U"herra rouva"};
    Text list;
    Word_List_Copy copy(list);
    for (size_t l = 0; l < std::size(lists); ++l) {
        list = Text(lists[l]);
        for (size_t w = 0; w < std::size(words); ++w)
            EXPECT_EQ(copy.Has(words[w]), InList(words[w], TextArg(list))) << "list " << l << ", word " << w;
    }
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
            EXPECT_EQ(In_Number_Words(words[w]), InList(words[w], TextArg(NumberWords))) << l << " " << w;
            EXPECT_EQ(In_Date_Words(words[w]), InList(words[w], TextArg(DateWords))) << l << " " << w;
            EXPECT_EQ(In_Title_Words(words[w]), InList(words[w], TextArg(TitleWords))) << l << " " << w;
        }
    }
    NumberWords = saved_numbers;
    DateWords = saved_dates;
    TitleWords = saved_titles;
}

}  // namespace
}  // namespace quorva
