// The dots of abbreviations before the split: dotted capitals become the
// capitals, a clock's "a.m." and "p.m." the words the clock rules read, and a
// title before a name loses its dot (or, with a Finnish target, the title
// that Finnish leaves out goes); a Finnish title gets its English form.
#include "driver/abbreviation_dots.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(AbbreviationDots, CapitalsClockWordsAndTitlesInBothDirections) {
    struct Case {
        bool english_source;
        const char32_t* text;
        const char32_t* written;
    };
    const Case cases[] = {
        {false, U"H\u00E4n asui U.S.A:n l\u00E4hell\u00E4.", U"H\u00E4n asui USA:n l\u00E4hell\u00E4."},
        {false, U"tri Virtanen ja hra Nieminen tulivat.", U"Dr Virtanen ja Mr Nieminen tulivat."},
        {false, U"Sana tri on lyhenne, prof. ei.", U"Sana tri on lyhenne, prof. ei."},
        {false, U"Mr. Smith", U"Mr. Smith"},
        {true, U"Mr. Smith met Dr. Jones at 5 p.m. today.", U"Smith met Dr Jones at 5 pm today."},
        {true, U"We left at 9 a.m.", U"We left at 9 am."},
        {true, U"The U.S. economy grew in the U.K.", U"The US economy grew in the UK."},
        {true, U"J.K. Rowling and Mrs.Smith", U"J.K. Rowling and Mrs.Smith"},
        {true, U"tri Virtanen", U"tri Virtanen"},
    };
    for (const Case& c : cases) {
        Text text = c.text;
        const bool changed = Write_Abbreviation_Dots(text, c.english_source, c.english_source);
        EXPECT_EQ(To_Utf8(text), To_Utf8(c.written)) << To_Utf8(c.text);
        EXPECT_EQ(changed, Text(c.text) != Text(c.written)) << To_Utf8(c.text);
    }
}

}  // namespace
}  // namespace quorva
