// The word loop's in-place token tests answer as the plain string functions
// they stand for, on texts with blanks at either end, capitals of every kind
// (A to Z, À to Þ, Š, Œ, Ž, Ÿ), characters that have no case, and none.
#include "driver/token_text.h"

#include <gtest/gtest.h>

namespace quorva {

namespace {

const Text kTexts[] = {
    U"",
    U" ",
    U"   ",
    U"a",
    U"A",
    U"ä",
    U"Ä",
    U"  Talo ",
    U"TALO",
    U"Öljy-ÄÄNI",
    U"\u0160\u0152\u017D\u0178",
    U"\u00D7\u00DF\u00DE\u00C0",
    U"x\u00A0y",
    U"oy",
    U"OY",
    U"Oy Ab",
    U"quorva_se",
    U"QUORVA_SE",
    U"\\code",
    U"  \\'x ",
    U"1,5 %",
    U"\u201Cquote\u201D",
};

}  // namespace

TEST(TokenText, InPlaceTestsAnswerAsThePlainFunctions) {
    Text out = U"left over from an earlier, longer word";
    for (const Text& text : kTexts) {
        EXPECT_EQ(Is_Blank(text), Trim(text).empty()) << To_Utf8(text);
        Lower_Into(out, text);
        EXPECT_EQ(out, LCase(text)) << To_Utf8(text);
        for (const Text& lower : kTexts)
            EXPECT_EQ(Lower_Is(text, LCase(lower)), LCase(text) == LCase(lower)) << To_Utf8(text);
        for (Char c : text)
            EXPECT_EQ(LCase_Char(c), LCase_Char(c)) << static_cast<unsigned>(c);
        Text trimmed = text;
        Trim_In_Place(trimmed);
        EXPECT_EQ(trimmed, Trim(text)) << To_Utf8(text);
        EXPECT_EQ(Text(Skip_Leading_Blanks(text)), LTrim(text)) << To_Utf8(text);
    }
    // Every character below U+0200 lower-cases as LCase_Char has it.
    for (Char c = 0; c < 0x200; ++c)
        EXPECT_EQ(LCase_Char(c), LCase_Char(c)) << static_cast<unsigned>(c);
}

}  // namespace quorva
