// The indexed copy of a plain word list answers as InList on the list itself,
// for every word and after every change of the list: a change that keeps the
// length, an append, an emptied list and a list set back as it was.
#include <gtest/gtest.h>

#include <iterator>

#include "fien/stage05/word_list_copy.h"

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
        U" herra rouva prime minister ministeri ä ",
    };
    const TextView words[] = {
        U"",      U" ",          U"herra",          U"rouva",          U"ä",        U"ö",
        U"kuningatar", U"prime minister", U"minister ministeri", U"prime", U"minist", U"herra ",
        U" herra", U"rouva prime minister", U"prime  minister", U"x",     U"herra rouva",
    };
    Text list;
    Word_List_Copy copy(list);
    for (size_t l = 0; l < std::size(lists); ++l) {
        list = Text(lists[l]);
        for (size_t w = 0; w < std::size(words); ++w)
            EXPECT_EQ(copy.Has(words[w]), InList(words[w], TextArg(list))) << "list " << l << ", word " << w;
    }
}

}  // namespace
}  // namespace quorva
