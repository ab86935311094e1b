// The lower-case tests that make no lower-case copy answer as the plain
// LCase and compare or InList do: capitals, Ä and Ö, empty texts, texts of
// one letter, words at the start and end of a list, words holding a blank
// and words longer than the stack buffer.
#include "sentence/slots.h"

#include <gtest/gtest.h>

#include <iterator>

namespace quorva {
namespace {

const TextView kTexts[] = {U"",
                           U"a",
                           U"A",
                           U"Ä",
                           U"ä",
                           U"Öljy",
                           U"öljy",
                           U"Näin",
                           U"NÄIN",
                           U"näin ",
                           U" näin",
                           U"what",
                           U"What Where",
                           U"what where",
                           U"how",
                           U"HOW",
                           U"ho",
                           U"hows",
                           U"Epäjärjestelmällisyydellänsäkäänköhän",
                           U"epäjärjestelmällisyydellänsäkäänköhän",
                           U"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF",
                           U"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG"};

TEST(LowerCaseTests, LowersToAnswersAsTheLowerCaseCopy) {
    for (size_t a = 0; a < std::size(kTexts); ++a)
        for (size_t b = 0; b < std::size(kTexts); ++b)
            EXPECT_EQ(Lower_Is(kTexts[a], kTexts[b]), LCase(kTexts[a]) == kTexts[b]) << a << " " << b;
}

TEST(LowerCaseTests, InListLoweredAnswersAsInListOfTheLowerCaseCopy) {
    const Text long_list = U" " + LCase(kTexts[19]) + U" " + LCase(kTexts[21]) + U" ";
    const TextView lists[] = {
        U" what where when why how ", U" näin öljy ä ", U"", U" a ", U"what how", long_list};
    for (size_t l = 0; l < std::size(lists); ++l)
        for (size_t w = 0; w < std::size(kTexts); ++w) {
            EXPECT_EQ(In_List_Lower(kTexts[w], lists[l]), InList(LCase(kTexts[w]), TextArg(lists[l])))
                << l << " " << w;
            // A ListText is answered from its index, as InList answers it.
            const ListText indexed{lists[l]};
            EXPECT_EQ(In_List_Lower(kTexts[w], indexed), InList(LCase(kTexts[w]), indexed))
                << l << " " << w;
        }
}

}  // namespace
}  // namespace quorva
