// Headless mode: the main window's forms driven without a display, from text
// in to the right pane out.
#include "shell/headless.h"

#include <gtest/gtest.h>

#include <vector>

#include "sentence/unknown_word_list.h"
#include "ui/services.h"
#include "windows/forms.h"

using namespace quorva;

TEST(Headless, TranslatesTheLeftPaneIntoTheRightInTheChosenDirection) {
    ScopedScriptedUi ui;
    Text result = Headless_Translate(U"Talo on suuri.\nKissa nukkuu.\n", false);
    EXPECT_FALSE(Form1.Menu_6[1].Checked);
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
    // The panes hold CR LF line breaks.
    EXPECT_EQ(Form1.Text1[0].Text, U"Talo on suuri.\r\nKissa nukkuu.\r\n");
    // The result is the right pane, one line for each line of the source.
    EXPECT_EQ(result, Form1.Text1[1].Text);
    EXPECT_NE(Trim(result), U"");
    EXPECT_EQ(Len(result) - Len(Replace(result, CRLF, U"")), 4);

    result = Headless_Translate(U"The house is big.", true);
    EXPECT_TRUE(Form1.Menu_6[1].Checked);
    EXPECT_FALSE(Form1.Menu_6[2].Checked);
    EXPECT_EQ(Form1.Text1[0].Text, U"The house is big.");
    EXPECT_NE(Trim(result), U"");

    // Back to Finnish to English; an empty text gives an empty pane and no box.
    EXPECT_EQ(Headless_Translate(U"", false), U"");
    EXPECT_FALSE(Form1.Menu_6[1].Checked);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST(Headless, StartsTheMainWindowOnceWithoutADisplay) {
    Start_Headless_Forms();
    Start_Headless_Forms();
    EXPECT_TRUE(Form1.Loaded());
    EXPECT_TRUE(Form1.Visible);
    EXPECT_EQ(Active_Form(), &Form1);
}

// A long text is translated in pieces of whole lines, each ending after a
// line that ends a sentence: the result is that of translating the pieces one
// after the other, each going on from the one before, every line on a line of
// its own, and the left pane holds the last piece.
TEST(Headless, LongTextIsTranslatedInPiecesOfWholeLines) {
    ScopedScriptedUi ui;
    const std::vector<Text> sentences = {U"Talo on suuri.", U"Kissa nukkuu.", U"", U"Koira juoksee!"};
    std::vector<Text> lines;
    for (size_t i = 0; i < 450; ++i)
        lines.push_back(sentences[i % sentences.size()]);
    // Line 400 does not end a sentence: the first piece ends one line later.
    lines[399] = U"Talo on";
    Text input, first_piece, last_piece;
    for (size_t i = 0; i < lines.size(); ++i) {
        input += lines[i] + U"\n";
        (i < 401 ? first_piece : last_piece) += lines[i] + U"\n";
    }
    auto lines_of = [](const Text& text) {
        std::vector<Text> out;
        size_t from = 0;
        for (size_t p = text.find(CRLF); p != Text::npos; p = text.find(CRLF, from)) {
            out.push_back(text.substr(from, p - from));
            from = p + 2;
        }
        if (from < text.size()) out.push_back(text.substr(from));
        return out;
    };
    std::vector<Text> expected = lines_of(Headless_Translate(first_piece, false));
    ASSERT_EQ(expected.size(), 401u);
    for (const Text& line : lines_of(Headless_Translate(last_piece, false, true)))
        expected.push_back(line);

    const Text result = Headless_Translate(input, false);
    EXPECT_TRUE(Ends_With(result, CRLF));
    const std::vector<Text> got = lines_of(result);
    ASSERT_EQ(got.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(To_Utf8(got[i]), To_Utf8(expected[i])) << "line " << i + 1;
    EXPECT_EQ(To_Utf8(Form1.Text1[0].Text), To_Utf8(Replace(last_piece, U"\n", CRLF)));
    EXPECT_TRUE(ui.Boxes.empty());
}

// Where the pieces of a long text end does not change its translation: a
// sentence after a piece's end reads what the sentences before it left (here
// the nouns already given an article), as it does in one run over the whole
// text in the window. The filter's own pieces and pieces given one by one
// (standard input read piece by piece) both give the one run's lines.
TEST(Headless, PiecesOfALongTextTranslateAsTheWholeText) {
    ScopedScriptedUi ui;
    const std::vector<Text> mentions = {U"Siellä oli iso talo.", U"Minulla on koira.", U"Se on hyvä idea.",
                                        U"Talossa on ikkuna."};
    std::vector<Text> lines = mentions;
    while (lines.size() < 410)
        lines.push_back(U"Kissa nukkui sohvalla.");
    for (const Text& line : mentions)
        lines.push_back(line);
    Text input, first_half, second_half;
    for (size_t i = 0; i < lines.size(); ++i) {
        input += lines[i] + U"\n";
        (i < 200 ? first_half : second_half) += lines[i] + U"\n";
    }
    auto lines_of = [](const Text& text) {
        std::vector<std::string> out;
        size_t from = 0;
        for (size_t p = text.find(CRLF); p != Text::npos; p = text.find(CRLF, from)) {
            out.push_back(To_Utf8(text.substr(from, p - from)));
            from = p + 2;
        }
        if (from < text.size()) out.push_back(To_Utf8(text.substr(from)));
        return out;
    };

    Headless_Translate(U"", false);
    Form1.Text1[0].Text = Replace(input, U"\n", CRLF);
    Form1.Text1[1].Text.clear();
    Form1.Translate_Now();
    const std::vector<std::string> whole = lines_of(Form1.Text1[1].Text);
    ASSERT_EQ(whole.size(), lines.size());
    // The later mentions read the earlier ones.
    EXPECT_NE(whole.back(), whole[mentions.size() - 1]);

    EXPECT_EQ(lines_of(Headless_Translate(input, false)), whole);
    std::vector<std::string> by_pieces = lines_of(Headless_Translate(first_half, false));
    for (const std::string& line : lines_of(Headless_Translate(second_half, false, true)))
        by_pieces.push_back(line);
    EXPECT_EQ(by_pieces, whole);
    // A text that does not go on starts afresh.
    EXPECT_EQ(lines_of(Headless_Translate(mentions[0], false))[0], whole[0]);
    EXPECT_TRUE(ui.Boxes.empty());
}

// A text whose lines do not end sentences is cut at a line end all the same
// once a piece is large, so that no piece grows with the text; every line
// break ends a sentence, and the run goes on with what the text so far left,
// so the result is still that of one run over the whole text.
TEST(Headless, TextWithoutSentenceEndsIsCutAtLineEndsAndTranslatesAsTheWholeText) {
    ScopedScriptedUi ui;
    const std::vector<Text> mentions = {U"Siellä oli iso talo", U"Minulla on koira", U"Talossa on ikkuna"};
    std::vector<Text> lines = mentions;
    size_t characters = 0;
    // More than the size at which a piece ends (64 K characters).
    while (characters < 80000) {
        lines.push_back(U"Kissa nukkui sohvalla ja koira juoksi pihalla");
        characters += lines.back().size() + 1;
    }
    for (const Text& line : mentions)
        lines.push_back(line);
    Text input;
    for (const Text& line : lines)
        input += line + U"\n";

    Headless_Translate(U"", false);
    Form1.Text1[0].Text = Replace(input, U"\n", CRLF);
    Form1.Text1[1].Text.clear();
    Form1.Translate_Now();
    const Text whole = Form1.Text1[1].Text;

    const Text by_pieces = Headless_Translate(input, false);
    // The left pane holds the last piece only: the text was cut.
    EXPECT_LT(Form1.Text1[0].Text.size(), input.size() / 2);
    EXPECT_EQ(Len(by_pieces) - Len(Replace(by_pieces, CRLF, U"")), 2 * static_cast<long>(lines.size()));
    EXPECT_TRUE(To_Utf8(by_pieces) == To_Utf8(whole));
    EXPECT_TRUE(ui.Boxes.empty());
}

// The unknown-word list of a run stops growing at its bound: a long text of
// made-up words lists as many as the bound and no more, and every line still
// gets its translation.
TEST(Headless, UnknownWordListStopsAtItsBound) {
    ScopedScriptedUi ui;
    const std::vector<Text> syllables = {U"ka", U"lo", U"mi", U"su", U"ta", U"ve", U"ro", U"pu",
                                         U"ni", U"jä", U"hö", U"le", U"sa", U"ko", U"ti", U"ru"};
    Text input;
    const long words = kMostUnknownWordsListed + 3000;
    for (long i = 0; i < words; ++i) {
        Text word;
        for (long n = i, k = 0; k < 5; ++k, n /= 16)
            word += syllables[static_cast<size_t>(n % 16)];
        input += word + U"\n";
    }
    const Text result = Headless_Translate(input, false);
    EXPECT_EQ(Form1.Combo1.ListCount(), kMostUnknownWordsListed);
    EXPECT_EQ(Len(result) - Len(Replace(result, CRLF, U"")), 2 * words);
    EXPECT_TRUE(ui.Boxes.empty());
}
