// Headless mode: the main window's forms driven without a display, from text
// in to the right pane out.
#include "shell/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "driver/translate.h"
#include "lexicon/messages.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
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

// Every line break reaches the pane as CR LF, whichever of LF, CR or CR LF
// the text used, with or without a CR anywhere in it.
TEST(Headless, EveryLineBreakReachesThePaneAsCrLf) {
    ScopedScriptedUi ui;
    const struct {
        Text input;
        Text pane;
    } cases[] = {
        {U"Talo.\nKissa.\n\nKoira.", U"Talo.\r\nKissa.\r\n\r\nKoira."},
        {U"\nTalo.\n", U"\r\nTalo.\r\n"},
        {U"Talo.\r\nKissa.\rKoira.\n", U"Talo.\r\nKissa.\r\nKoira.\r\n"},
        {U"Talo.\n\rKissa.\r", U"Talo.\r\n\r\nKissa.\r\n"},
        {U"Talo.\r\r\n", U"Talo.\r\n\r\n"},
        {U"Talo on suuri.", U"Talo on suuri."},
    };
    for (const auto& c : cases) {
        Headless_Translate(c.input, false);
        EXPECT_EQ(Form1.Text1[0].Text, c.pane) << To_Utf8(c.input);
    }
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

namespace {

// A text of at least `characters` characters: the parts in turn, each
// followed by `between`, with the mentions at the start and again at the end
// (later mentions read what the earlier ones left).
Text Long_Text(const std::vector<Text>& mentions, const std::vector<Text>& parts, const Text& between,
               size_t characters) {
    Text text;
    for (const Text& mention : mentions)
        text += mention + between;
    for (size_t i = 0; text.size() < characters; ++i)
        text += parts[i % parts.size()] + between;
    for (const Text& mention : mentions)
        text += mention + between;
    return text;
}

// Made-up words, all different: a line of them has no sentence end at all.
Text Made_Up_Words(size_t count, bool english) {
    const std::vector<Text> finnish = {U"ka", U"lo", U"mi", U"su", U"ta", U"ve", U"ro", U"pu",
                                       U"ni", U"jä", U"hö", U"le", U"sa", U"ko", U"ti", U"ru"};
    const std::vector<Text> english_syllables = {U"bel", U"tor", U"mun", U"das", U"fen", U"gri",
                                                 U"hal", U"ket", U"lin", U"mor", U"nep", U"pra",
                                                 U"quo", U"ris", U"sto", U"tam"};
    const auto& syllables = english ? english_syllables : finnish;
    Text words;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) words += U' ';
        for (size_t n = i, k = 0; k < 4; ++k, n /= 16)
            words += syllables[n % 16];
    }
    return words;
}

// Empty when the two texts are the same, else where they first differ.
std::string First_Difference(const Text& got, const Text& expected) {
    if (got == expected) return "";
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    const size_t from = at > 40 ? at - 40 : 0;
    return "at character " + std::to_string(at) + ": got \"" + To_Utf8(got.substr(from, 100)) +
           "\", expected \"" + To_Utf8(expected.substr(from, 100)) + "\"";
}

// Cuts long texts into pieces of a few thousand characters while it lives.
class SmallPieces {
  public:
    SmallPieces() { LargePieceCharacters = 4000; }
    ~SmallPieces() { LargePieceCharacters = saved_; }

  private:
    size_t saved_ = LargePieceCharacters;
};

// One run over the whole text, as the driver makes it: no pieces.
Text Translated_In_One_Run(const Text& text, bool english_to_finnish) {
    Headless_Translate(U"", english_to_finnish);
    Form1.Text1[0].Text = text;
    Form1.Text1[1].Text.clear();
    SourceBox = 0;
    TargetBox = 1;
    LookupMode = 0;
    SourceText = text;
    Translate_Text();
    Show_Translation();
    return Form1.Text1[1].Text;
}

}  // namespace

// Where the pieces of a long text end does not change its translation. A
// piece ends at a line end once it is large, and inside a very long line where
// one run ends a sentence too (after a full stop before a capital, or where a
// sentence of too many words goes on); the run carries what the text so far
// left over to the next piece. The headless call, the headless filter's
// stream fed in parts and the window's Translate command all give the bytes
// of one run over the whole text.
TEST(Headless, LongTextsTranslateInPiecesAsInOneRun) {
    ScopedScriptedUi ui;
    struct Case {
        const char* name;
        bool english_to_finnish;
        Text text;
        bool cut_inside_a_line;
    };
    const std::vector<Text> mentions = {U"Siellä oli iso talo", U"Minulla on koira", U"Talossa on ikkuna"};
    const std::vector<Text> english_mentions = {U"There was a big house", U"I have a dog",
                                                U"The house has a window"};
    const std::vector<Case> cases = {
        {"lines without sentence ends", false,
         Long_Text(mentions, {U"Kissa nukkui sohvalla ja koira juoksi pihalla"}, U"\r\n", 20000), false},
        {"lines that open with a quotation mark", false,
         Long_Text(mentions, {U"\"Talo on suuri\" hän sanoi"}, U"\r\n", 20000), false},
        {"lines that open with a dash", false,
         Long_Text(mentions, {U"- Kissa nukkui sohvalla"}, U"\r\n", 20000), false},
        {"one line of made-up words", false,
         Long_Text(mentions, {Made_Up_Words(600, false), U"\"talo\" on iso, koira(t) pieni)"}, U" ", 20000),
         true},
        {"one line of made-up words, English", true,
         Long_Text(english_mentions, {Made_Up_Words(600, true), U"the \"house\" is big, dog(s) small)"}, U" ",
                   20000),
         true},
        {"one line of sentences", false,
         Long_Text({U"Siellä oli iso talo.", U"Minulla on koira."},
                   {U"Kissa nukkui sohvalla.", U"Koira juoksi pihalla, ja lapset leikkivät.",
                    U"Talossa on ikkuna."},
                   U" ", 20000),
         true},
        {"one line of sentences, English", true,
         Long_Text({U"There was a big house.", U"I have a dog."},
                   {U"The cat slept on the sofa.", U"The dog ran in the yard, and the children played.",
                    U"The house has a window."},
                   U" ", 20000),
         true},
        // Words that the steps before the split rewrite (abbreviations,
        // initials, numbers, fixed phrases) between sentence ends and long
        // stretches of plain words.
        {"one line of words that the split rewrites", false,
         Long_Text(mentions,
                   {Made_Up_Words(500, false), U"A, B. Virtanen ym. 3.5 päivitetty he's all set mm.",
                    U"Toista video talo. Kissa nukkui 10-12 tuntia!", Made_Up_Words(450, false)},
                   U" ", 24000),
         true},
        {"one line of words that the split rewrites, English", true,
         Long_Text(english_mentions,
                   {Made_Up_Words(500, true), U"A, B. Smith he's all set for 3.5 hours etc.",
                    U"The cat slept: the dog ran - and ran! Then it sat. The end", Made_Up_Words(450, true)},
                   U" ", 24000),
         true},
    };
    SmallPieces small_pieces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PieceEnd first = Piece_End(c.text, 0);
        ASSERT_LT(first.end, c.text.size());
        EXPECT_EQ(c.text.substr(0, first.end).find(U'\n') == Text::npos, c.cut_inside_a_line);
        // No piece grows far past the size at which it may end.
        for (size_t from = 0; from < c.text.size();) {
            const size_t end = Piece_End(c.text, from).end;
            EXPECT_LE(end - from, 3 * LargePieceCharacters) << "piece at " << from;
            from = end;
        }

        const Text whole = Translated_In_One_Run(c.text, c.english_to_finnish);
        EXPECT_EQ(First_Difference(Headless_Translate(c.text, c.english_to_finnish), whole), "");

        // The filter's stream, given the bytes of standard input in blocks
        // cut anywhere, a character or a line break included.
        Headless_Stream stream(c.english_to_finnish);
        const std::string bytes = To_Utf8(c.text);
        Text streamed;
        for (size_t from = 0; from < bytes.size(); from += 1001) {
            const bool last = from + 1001 >= bytes.size();
            streamed += stream.Add_Input(std::string_view(bytes).substr(from, 1001), last);
        }
        EXPECT_EQ(First_Difference(streamed, whole), "");

        // The window: the left pane keeps the whole text.
        Form1.Text1[0].Text = c.text;
        Form1.Text1[1].Text.clear();
        Form1.Translate_Now();
        EXPECT_TRUE(Form1.Text1[0].Text == c.text);
        EXPECT_EQ(First_Difference(Form1.Text1[1].Text, whole), "");
    }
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

namespace {
// Asks the run to stop once the window's second piece is into its second
// sentence, as the Stop command does from a yield.
void Stop_In_The_Second_Piece() {
    if (PieceStartInPane > 0 && SentenceIndex >= 1) InterruptRequest = 1;
}
}  // namespace

// Stop while the window translates a large pane in pieces: the translation
// so far stays, as one run translates it, and nothing of the source follows
// it (it would read as translation); the window says after which sentence it
// stopped, no run is left marked as going on, and the next Translate runs
// over the whole pane again.
TEST(Headless, StopInAPaneTranslatedInPiecesShowsOnlyWhatWasTranslated) {
    ScopedScriptedUi ui;
    SmallPieces small_pieces;
    const Text text = Long_Text({U"Minulla on koira."}, {U"Kissa nukkui sohvalla."}, U"\r\n", 20000);
    const Text whole = Translated_In_One_Run(text, false);
    const size_t second = Piece_End(text, 0).end;
    const size_t third = Piece_End(text, second).end;
    ASSERT_LT(third, text.size());
    auto lines = [](const Text& t) { return std::count(t.begin(), t.end(), U'\n'); };

    Form1.Text1[0].Text = text;
    Form1.Text1[1].Text.clear();
    Set_Yield_Handler(Stop_In_The_Second_Piece);
    Form1.Translate_Now();
    Set_Yield_Handler(nullptr);
    const Text& stopped = Form1.Text1[1].Text;
    EXPECT_TRUE(Form1.Text1[0].Text == text);
    EXPECT_EQ(TranslationRunning, 0);
    // The first piece and the first sentence of the second are translated as
    // one run translates them, and the translation ends there.
    const size_t translated_lines = lines(text.substr(0, second)) + 1;
    EXPECT_EQ(lines(stopped), static_cast<long>(translated_lines) - 1);
    EXPECT_EQ(First_Difference(stopped, whole.substr(0, stopped.size())), "");
    EXPECT_TRUE(TranslationStopped);
    EXPECT_GE(SentencesTranslated, static_cast<long>(translated_lines));
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes.back().Prompt,
              Replace(MessageTable[kMsgTranslationStopped], U"%1", CStr(SentencesTranslated)))
        << To_Utf8(MessageTable[kMsgTranslationStopped]);

    Form1.Text1[1].Text.clear();
    Form1.Translate_Now();
    EXPECT_EQ(First_Difference(Form1.Text1[1].Text, whole), "");
}
