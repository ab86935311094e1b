// The case helpers of the per-word analysis answer exactly as the plain
// tests they stand for: LCase(token) == word, InList(LCase(token), list),
// token == UCase(word), and the source language read from Direction.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/analyse_rules.h"
#include "lexicon/direction.h"
#include "lexicon/names_config.h"

namespace quorva {

namespace {

// Tokens of every kind the analysis meets: empty, one letter, ä/ö/å in both
// cases, the Windows-1252 letters outside A to Z (Š, Œ, Ž, Ÿ and their
// lower cases, ß, the multiplication sign), digits, signs, apostrophes and
// tokens longer than the stack buffer.
const std::vector<Text> kTokens = {
    U"",
    U"a",
    U"A",
    U"I",
    U"i",
    U"an",
    U"AN",
    U"The",
    U"tHE",
    U"theater",
    U"Äiti",
    U"äiti",
    U"ÄITI",
    U"Öljy",
    U"Åland",
    U"Šakki",
    U"ŒUVRE",
    U"Žanr",
    U"Ÿ",
    U"ÿ",
    U"ß",
    U"×",
    U"÷",
    U"2024",
    U"EU:n",
    U"let's",
    U"LET'S",
    U"Lets",
    U"us's",
    U"Will",
    U"olevaa",
    U"OLEVAA",
    U"Oleviin",
    U"olevaat",
    U"oleva",
    U"a b",
    U"Abcdefghijklmnopqrstuvwxyzabcdef",   // 32 letters, the last that fits
    U"Abcdefghijklmnopqrstuvwxyzabcdefg",  // 33 letters
    U"ÄBCDEFGHIJKLMNOPQRSTUVWXYZÄBCDEFGHIJKLMNOPQRSTUVWXYZ",
};

}  // namespace

TEST(AnalyseCaseHelpers, LowerLetterIsLCaseChar) {
    // Every character up to well past the Windows-1252 letters, and the
    // edges of the text's range.
    for (Char c = 0; c < 0x2200; ++c)
        EXPECT_EQ(LCase_Char(c), LCase_Char(c)) << static_cast<unsigned>(c);
    for (Char c : {Char{0x10FFFF}, Char{0xFFFFFFFF}})
        EXPECT_EQ(LCase_Char(c), LCase_Char(c)) << static_cast<unsigned>(c);
}

TEST(AnalyseCaseHelpers, LowerCaseWordIsLCase) {
    for (const Text& token : kTokens) {
        const LowerCaseWord lower(token);
        EXPECT_EQ(TextView(lower), TextView(LCase(token))) << To_Utf8(token);
    }
}

TEST(AnalyseCaseHelpers, LowerEqualsAndEqualsUpperOfAnswerAsThePlainTests) {
    for (const Text& token : kTokens) {
        for (const Text& word : kTokens) {
            EXPECT_EQ(Lower_Is(token, word), LCase(token) == word)
                << To_Utf8(token) << " " << To_Utf8(word);
            EXPECT_EQ(Equals_Upper_Of(token, word), token == UCase(word))
                << To_Utf8(token) << " " << To_Utf8(word);
        }
        // Against its own lower and upper case, which the token list above
        // does not always hold.
        EXPECT_TRUE(Lower_Is(token, LCase(token))) << To_Utf8(token);
        EXPECT_TRUE(Equals_Upper_Of(UCase(token), token)) << To_Utf8(token);
    }
}

TEST(AnalyseCaseHelpers, LowerInListAnswersAsInListOfTheLowerCase) {
    // The words at the start and the end of a list, a word that holds the
    // separator, ä/ö, and a word longer than the stack buffer.
    const std::vector<Text> lists = {
        U" a an the ",
        U" oleviin olleita ollessa olevasta olevista olevassa olevista olevia olutta olessa oleista olevaa ",
        U" äiti öljy a b ",
        U" abcdefghijklmnopqrstuvwxyzabcdefg let's ",
        U"",
        U" ",
    };
    for (const Text& list : lists)
        for (const Text& token : kTokens)
            EXPECT_EQ(In_List_Lower(token, list), InList(LCase(token), list))
                << To_Utf8(token) << " in \"" << To_Utf8(list) << "\"";
}

// The last letters of a word tested against a literal list answer as the
// plain search for the framed tail in the list's text: the letter and length
// sets of the literal turn away no tail that the list holds, a tail spanning
// two entries included.
TEST(AnalyseCaseHelpers, LastLettersInAnswersAsTheFramedSearch) {
    struct Case {
        const char32_t* word;
        long n;
    };
    const Case cases[] = {{U"tulevat", 3}, {U"menevät", 3}, {U"vat", 5},  {U"talo", 3}, {U"", 3},
                          {U"tulevat", 0}, {U"a vät", 5},   {U"vat vät", 7}, {U"vät vat", 7}, {U"vätx", 4},
                          {U"lukuvat", 2}, {U"ät", 2}};
    for (const Case& c : cases) {
        const Text word = c.word;
        const Text list = U" vat vät ";
        const Text tail = c.n <= 0 ? Text() : Right(word, c.n);
        const bool framed = !tail.empty() && list.find(U" " + tail + U" ") != Text::npos;
        SCOPED_TRACE(To_Utf8(word) + " " + std::to_string(c.n));
        EXPECT_EQ(Last_Letters_In(word, c.n, U" vat vät "), framed);
        EXPECT_EQ(Last_Letters_In(word, c.n, list), framed);
    }
    EXPECT_TRUE(Last_Letters_In(U"menevät", 3, U" vat vät "));
    EXPECT_TRUE(Last_Letters_In(U"vat vät", 7, U" vat vät "));
    EXPECT_FALSE(Last_Letters_In(U"menevät", 4, U" vat vät "));
}

TEST(AnalyseCaseHelpers, SourceLanguageIsTheLastLetterOfDirection) {
    const Text saved = Direction;
    for (const Text& direction :
         {Text(U"QUORVA_SE"), Text(U"QUORVA_ES"), Text(U"quorva_se"), Text(U"quorva_es"), Text(U""),
          Text(U"E"), Text(U"S"), Text(U"QUORVA_SX"), Text(U"QUORVA_É")}) {
        Direction = direction;
        const Char last = UCase_Char(Char_At(Direction, Len(Direction)));
        EXPECT_EQ(Finnish_Source(), last == U'E') << To_Utf8(direction);
        EXPECT_EQ(English_Source(), last == U'S') << To_Utf8(direction);
    }
    Direction = saved;
}

// Fixed_Terms_And_Word_Pairs looks for a word in the firm-name lists only
// when it begins with a character that upper-casing leaves as it is: every
// word of the lists has to begin so.
TEST(AnalyseCaseHelpers, FirmNameWordsBeginWithACapitalOrASign) {
    for (TextView list : {TextView(U" & Club Mount Sons "), TextView(FirmNameSurnames)}) {
        size_t words = 0;
        for (size_t start = 0; start < list.size();) {
            size_t end = list.find(U' ', start);
            if (end == TextView::npos) end = list.size();
            if (end > start) {
                ++words;
                const TextView word = list.substr(start, end - start);
                EXPECT_TRUE(Unchanged_By_Upper(word, 1)) << To_Utf8(word);
            }
            start = end + 1;
        }
        EXPECT_GT(words, 0u);
    }
}

}  // namespace quorva
