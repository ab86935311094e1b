// Sentence splitting: the marks that the split sets in one pass over the
// text (blank lines, line breaks, "?", "!", dots and protected dots) and the
// initials, in both directions, as the plain replacements one after another
// set them.
#include <gtest/gtest.h>

#include <vector>

#include "driver/translate.h"
#include "sentence/slots.h"

namespace quorva {

TEST(SentenceMarks, LineBreaksMarksAndInitialsInBothDirections) {
    struct Case {
        const char32_t* direction;
        const char32_t* working;
        std::vector<Text> sentences;
    };
    const Case cases[] = {
        // Three line breaks in a row: a blank line, then a line break. A
        // carriage return or line feed alone is no mark.
        {U"QUORVA_SE",
         U"Yksi\r\n\r\n\r\nKaksi\r\r\nKolme\n\rNelj\u00E4\r\n@@",
         {U"Yksi", U"Kaksi\r", U"Kolme\n\rNelj\u00E4", U"", U""}},
        {U"QUORVA_SE",
         U"Mit\u00E4?! Ei. Nyt... loppu.@@",
         {U"Mit\u00E4?", U"!", U" Ei.", U" Nyt..", U"  loppu.", U""}},
        // Dots inside words and numbers end no sentence.
        {U"QUORVA_SE",
         U"Osoite www.esim.fi ja 3.5 ja a.b. Loppu.@@",
         {U"Osoite www.esim.fi ja 3.5 ja a.b.", U" Loppu.", U""}},
        {U"QUORVA_SE", U"J. K. Virtanen ja A, B. ja Z.@@", {U"J.", U" K.", U" Virtanen ja A, B  ja Z.", U""}},
        // With a Finnish target the initials before a name are held, the
        // other capitals with a dot get a comma.
        {U"QUORVA_ES", U"J. K. Virtanen ja A, B. ja Z.@@", {U"J\uE007 K\uE007 Virtanen ja A, B, ja Z,", U""}},
        // A dot before a line break ends a sentence, one before the private
        // character that stands for a protected dot does not, and that
        // character is a plain dot again; a dot before the text's own final
        // mark is protected as a dot before any mark.
        {U"QUORVA_SE", U"Yksi.\r\nKaksi.\uE000x.@@", {U"Yksi.", U"Kaksi..x.", U""}},
        {U"QUORVA_SE", U"\uE000\uE000.", {U"...", U""}},
        // Initials at the very start and end of the text, side by side and
        // glued to the next word; a capital and a mark with no blank before.
        {U"QUORVA_ES", U" J. K.L. M.", {U" J\uE007 K.L.", U" M,", U""}},
        {U"QUORVA_SE", U" K, J,K. A,B, Z. K, A.", {U" K, J,K.", U" A.B, Z.", U" K, A.", U""}},
        {U"QUORVA_ES", U"", {U"", U""}},
        {U"QUORVA_ES", U"A.", {U"A.", U""}},
    };
    for (const Case& c : cases) {
        Direction = c.direction;
        TextBuffers.ReDim(6);
        TextBuffers[1] = c.working;
        Split_Sentences();
        std::vector<Text> sentences;
        for (long i = 0; i <= LastSentenceIndex; ++i)
            sentences.push_back(SourceSentences[i]);
        EXPECT_EQ(sentences, c.sentences) << To_Utf8(c.direction) << ": " << To_Utf8(c.working);
    }
}

// Dashes that the split must keep apart from hyphens inside words: an en dash
// between two words or numbers (U+E006), a dash standing alone between
// blanks, opening a line before a blank or closing one after a blank (U+E003
// en dash, U+E004 em dash, U+E005 hyphen); every other dash stays.
TEST(SentenceMarks, DashesHeldAloneAtLineEdgesOrJoining) {
    struct Case {
        const char32_t* text;
        const char32_t* held;
    };
    const Case cases[] = {
        {U"Helsinki\u2013Turku 2\u20131", U"Helsinki\uE006Turku 2\uE0061"},
        {U"a - b \u2013 c \u2014 d", U"a \uE005 b \uE003 c \uE004 d"},
        {U"EU-maat - ja", U"EU-maat \uE005 ja"},
        {U"\u2013 Tule t\u00E4nne.\r\n- kaksi\n\u2014 x",
         U"\uE003 Tule t\u00E4nne.\r\n\uE005 kaksi\n\uE004 x"},
        {U"He said -\r\nNo \u2014@@@@", U"He said \uE005\r\nNo \uE004@@@@"},
        {U" \u2013", U" \uE003"},
        {U"-1 ja x- \u2013x x\u2013 -\u2013", U"-1 ja x- \u2013x x\u2013 -\u2013"},
        {U"\u2013", U"\u2013"},
        {U"", U""},
    };
    for (const Case& c : cases) {
        Text text = c.text;
        Hold_Dashes(text);
        EXPECT_EQ(To_Utf8(text), To_Utf8(c.held)) << To_Utf8(c.text);
        // Released, every held dash is the dash it was.
        Release_Held_Dashes(text);
        EXPECT_EQ(To_Utf8(text), To_Utf8(c.text));
    }
    // The text is read several characters a step: a dash is held wherever it
    // stands in a long line, the step's first character or its last.
    for (size_t shift = 0; shift < 8; ++shift) {
        const Text lead(shift, U'x');
        const Text line = lead + U"abcdefgh - ijklmnop\u2013qrstuvw \u2014 yz a b";
        Text text = line;
        Hold_Dashes(text);
        EXPECT_EQ(To_Utf8(text), To_Utf8(lead + U"abcdefgh \uE005 ijklmnop\uE006qrstuvw \uE004 yz a b"))
            << shift;
        Release_Held_Dashes(text);
        EXPECT_EQ(To_Utf8(text), To_Utf8(line)) << shift;
    }
}

}  // namespace quorva
