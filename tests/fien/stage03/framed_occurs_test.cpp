// The list tests that stages 3 and 4 make without building the framed word
// give the answers of the framed-text search they stand for.
#include "fien/stage03/framed_occurs.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace quorva {
namespace {

struct ListCase {
    Text word;
    Text list;
};

const ListCase kCases[] = {
    {U"may", U" january may june "},      // a word inside
    {U"january", U" january may june "},  // the first word
    {U"june", U" january may june "},     // the last word
    {U"jun", U" january may june "},      // the head of a longer word
    {U"une", U" january may june "},      // the tail of a longer word
    {U"in the", U" on in the at "},       // a phrase with a blank
    {U"", U" one  two "},                 // empty word, double blank in the list
    {U"", U" one two "},                  // empty word, no double blank
    {U"one", U""},                        // empty list
    {U"one", U"one"},                     // no frame at all
    {U"one", U" one"},                    // no closing blank
    {U"May", U" january may june "},      // capitals in the word
    {U"may", U" January May June "},      // capitals in the list
    {U"mäy", U" MÄY "},                   // Finnish letters
    {U"öljy", U" ÖLJY "},
    {U"MAY", U" MAY "},
};

TEST(FramedOccursTest, AnswersAsTheFramedTextSearch) {
    for (const auto& c : kCases)
        EXPECT_EQ(Framed_Occurs(c.word, c.list), Occurs(U" " + c.word + U" ", c.list))
            << "word \"" << To_Utf8(c.word) << "\" list \"" << To_Utf8(c.list) << "\"";
}

TEST(FramedOccursTest, SameInLowerCaseAnswersAsComparingLowerCasedCopies) {
    const Text pairs[][2] = {
        {U"Talo", U"talo"},  {U"TALO", U"talo"}, {U"Äiti", U"äiti"}, {U"ÖLJY", U"öljy"},
        {U"talo", U"talot"}, {U"talo", U"tal"},  {U"", U""},         {U"", U"a"},
        {U"a b", U"A B"},    {U"a b", U"a-b"},   {U"10", U"10"},     {U"äiti", U"aiti"},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(Same_Lower(p[0], p[1]), LCase(p[0]) == LCase(p[1]))
            << To_Utf8(p[0]) << " / " << To_Utf8(p[1]);
}

}  // namespace
}  // namespace quorva
