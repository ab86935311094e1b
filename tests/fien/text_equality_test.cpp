// The rule stages' equality of texts (fien/word_tools/text_equality.h)
// answers as the library's comparison does, for every pairing of the kinds
// of text the rules compare: lengths odd and even (the last character is
// compared alone), a difference in either half of a two-character step, in
// the last character only, the empty text, texts of which one is a prefix of
// the other, and characters beyond the first plane.
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "fien/word_tools/text_equality.h"

namespace quorva {
namespace {

const TextView kComparedTexts[] = {U"",      U"a",     U"b",      U"ab",     U"ba",      U"aa",      U"abc",
                           U"abd",   U"xbc",   U"axc",    U"abcd",   U"abce",    U"abxd",    U"abcde",
                           U"to be", U"to ba", U"to be ", U"äö",     U"äo",      U"\U0001F600x", U"\U0001F601x",
                           U"was",   U"were",  U"would",  U"would be"};

TEST(RuleTextEquality, AnswersAsTheLibraryForEveryPairAndEveryKindOfText) {
    for (size_t i = 0; i < std::size(kComparedTexts); ++i) {
        const TextView a = kComparedTexts[i];
        const Text owned_a(a);
        for (size_t j = 0; j < std::size(kComparedTexts); ++j) {
            const TextView b = kComparedTexts[j];
            const Text owned_b(b);
            const bool expected = std::operator==(a, b);
            SCOPED_TRACE(testing::Message() << "texts " << i << " and " << j);
            EXPECT_EQ(a == b, expected);
            EXPECT_EQ(owned_a == b, expected);
            EXPECT_EQ(b == owned_a, expected);
            EXPECT_EQ(owned_a == owned_b, expected);
            EXPECT_EQ(owned_a != b, !expected);
        }
    }
}

// The same answers where the text is a part of a longer one, so that the
// characters after the end are there to be misread.
TEST(RuleTextEquality, ReadsNoCharacterPastTheEndOfAView) {
    const Text whole = U"wasp werewolf";
    EXPECT_TRUE(TextView(whole).substr(0, 3) == U"was");
    EXPECT_FALSE(TextView(whole).substr(0, 3) == U"wasp");
    EXPECT_TRUE(TextView(whole).substr(5, 4) == TextView(U"were"));
    EXPECT_FALSE(TextView(whole).substr(5, 5) == TextView(U"were"));
}

}  // namespace
}  // namespace quorva
