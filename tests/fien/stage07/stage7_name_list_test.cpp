// The given-name test of the side rules of stage 7 answers as the plain
// framed search of the list does, whatever the word: one word or several,
// words at the start and the end of the list, runs of adjacent names,
// blanks at either end, ä and ö.
#include <gtest/gtest.h>

#include <iterator>

#include "fien/stage07/stage7_extra_blocks.h"

namespace quorva {
namespace {

bool Plain(TextView word, TextView list) {
    if (word.empty()) return false;
    Text sought = U" ";
    sought += word;
    sought += U" ";
    return TextView(list).find(sought) != TextView::npos;
}

TEST(Stage7NameList, AnswersAsThePlainSearch) {
    const TextView lists[] = {
        U" aino matti väinö sören a ", U" aino  matti ", U"", U" ", U"aino matti",
    };
    const TextView words[] = {U"",
                              U" ",
                              U"  ",
                              U"aino",
                              U"matti",
                              U"väinö",
                              U"sören",
                              U"a",
                              U"ain",
                              U"aino matti",
                              U"matti väinö",
                              U"aino väinö",
                              U"väinö sören a",
                              U"sören a b",
                              U"b aino",
                              U" aino",
                              U"aino ",
                              U"aino  matti",
                              U" matti",
                              U"matti ",
                              U"x y",
                              U"a b c",
                              U"aino matti väinö sören a"};
    for (size_t l = 0; l < std::size(lists); ++l) {
        const ListText names{lists[l]};
        for (size_t w = 0; w < std::size(words); ++w)
            EXPECT_EQ(In_Long_List(words[w], names), Plain(words[w], lists[l]))
                << "list " << l << ", word " << w;
    }
}

}  // namespace
}  // namespace quorva
