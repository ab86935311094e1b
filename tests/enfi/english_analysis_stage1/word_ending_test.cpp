// The ending test that the English-source rules ask of a word ("ends in
// -ing", "ends in -s"): exact characters at the very end, case as written,
// never more than the word holds.
#include <gtest/gtest.h>

#include "enfi/english_analysis/english_analysis_terms.h"

namespace quorva {
namespace {

struct EndingCase {
    const char32_t* word;
    const char32_t* ending;
    bool ends;
};

TEST(EnglishWordEnding, OnlyTheLastCharactersAsWrittenCount) {
    const EndingCase cases[] = {
        {U"walking", U"ing", true},  {U"walking", U"ING", false},
        {U"WALKING", U"ing", false}, {U"ing", U"ing", true},
        {U"ng", U"ing", false},      {U"", U"s", false},
        {U"cats", U"", true},        {U"", U"", true},
        {U"cat's", U"'s", true},     {U"cats", U"'s", false},
        {U"singer", U"ing", false},  {U"päivä", U"ivä", true},
        {U"päivä", U"iva", false},   {U"s", U"s", true},
        {U"ss", U"s", true},
    };
    for (const EndingCase& c : cases)
        EXPECT_EQ(english_analysis::Ends_In(c.word, c.ending), c.ends)
            << To_Utf8(c.word) << " / " << To_Utf8(c.ending);
}

}  // namespace
}  // namespace quorva
