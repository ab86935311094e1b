#include "shell/headless.h"

#include "dictionary/lookup.h"
#include "driver/translate.h"
#include "sentence/sentence_state.h"
#include "windows/forms.h"

namespace quorva {

namespace {
// Any lone CR or LF becomes CR LF, the line break of the panes.
Text To_Pane_Line_Breaks(TextView text) {
    Text out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        Char c = text[i];
        if (c == U'\r') {
            out += CRLF;
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else if (c == U'\n') {
            out += CRLF;
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

void Start_Headless_Forms() {
    static bool started = false;
    if (started) return;
    started = true;
    Form1.Load();
    Form1.Show();
}

namespace {

// A long text is translated in pieces of about this many lines, as the
// headless filter reads its input, so that a call holds the text it was given,
// the translation so far and one piece, never the whole text many times over.
// A piece ends after a line that ends a sentence; a text with few such lines
// is cut at the end of the line that makes the piece large all the same (the
// run carries what the text so far left over to the next piece, so the cut
// does not change the translation). A single line is never cut.
constexpr size_t kPieceLines = 400;
constexpr size_t kLargePiece = 64 << 10;

// A line ends a sentence when its last character, past blanks, tabs, carriage
// returns and closing quotes and brackets, is a full stop, an exclamation
// mark or a question mark; an empty line ends a paragraph.
bool Line_Ends_A_Sentence(TextView line) {
    static constexpr TextView kClosing = U" \t\r\"')]";
    size_t end = line.find_last_not_of(kClosing);
    if (end == TextView::npos) return true;
    Char c = line[end];
    return c == U'.' || c == U'!' || c == U'?';
}

// The end (one past the last LF) of the piece that starts at `from`: after
// the first line from the piece's line kPieceLines on that ends a sentence,
// or after the line that makes the piece large, or the end of the text.
size_t Piece_End(TextView text, size_t from) {
    size_t lines = 0;
    size_t at = from;
    while (at < text.size()) {
        size_t lf = text.find(U'\n', at);
        if (lf == TextView::npos) return text.size();
        ++lines;
        TextView line = text.substr(at, lf - at);
        at = lf + 1;
        if ((lines >= kPieceLines && Line_Ends_A_Sentence(line)) || at - from >= kLargePiece) return at;
    }
    return at;
}

// The translation of one piece, through the panes and the Translate command
// as the user would run it; a piece that goes on with the text of the last
// run keeps what that text left. The right pane keeps the result.
const Text& Translate_In_Panes(TextView piece, bool continues) {
    Form1.Text1[0].Text = To_Pane_Line_Breaks(piece);
    Form1.Text1[1].Text.clear();
    RunContinuesText = continues;
    Form1.Translate_Now();
    RunContinuesText = false;
    return Form1.Text1[1].Text;
}
// The same for a piece whose text the left pane holds already.
const Text& Translate_Left_Pane(bool continues) {
    Form1.Text1[1].Text.clear();
    RunContinuesText = continues;
    Form1.Translate_Now();
    RunContinuesText = false;
    return Form1.Text1[1].Text;
}

// Appends the translation of a piece that is not the last: exactly one line
// break closes it, and a line that the translation lost still gets its
// (empty) line, so the next piece starts on the line where its source does.
void Append_Inner_Piece(Text& out, const Text& translation, size_t lines) {
    TextView kept = translation;
    if (kept.size() >= 2 && kept.substr(kept.size() - 2) == CRLF) kept.remove_suffix(2);
    size_t written = 1;
    for (size_t p = kept.find(CRLF); p != TextView::npos; p = kept.find(CRLF, p + 2))
        ++written;
    out.append(kept);
    out += CRLF;
    for (; written < lines; ++written)
        out += CRLF;
}

// The start of every headless translation: the forms, the data and the
// direction. False for `continues` when the direction changed.
bool Start_Headless_Run(bool english_to_finnish, bool continues) {
    Start_Headless_Forms();
    // The start-up loads the dictionaries once; a caller that has emptied
    // them since gets them loaded again.
    if (FinnishIndexDir.empty()) Load_Dictionaries();
    // The Source menu's first item carries the check mark for English to
    // Finnish; choosing it swaps the direction as the user would.
    if (Form1.Menu_6[1].Checked != english_to_finnish) {
        Form1.Menu_6_Click(english_to_finnish ? 1 : 2);
        continues = false;
    }
    return continues;
}

}  // namespace

Text Headless_Translate_Given(Text&& input, bool english_to_finnish, bool continues) {
    if (Piece_End(input, 0) < input.size())
        return Headless_Translate(TextView(input), english_to_finnish, continues);
    continues = Start_Headless_Run(english_to_finnish, continues);
    Form1.Text1[0].Text = To_Pane_Line_Breaks(input);
    Text().swap(input);
    return Translate_Left_Pane(continues);
}

Text Headless_Translate(TextView input, bool english_to_finnish, bool continues) {
    continues = Start_Headless_Run(english_to_finnish, continues);
    size_t end = Piece_End(input, 0);
    if (end >= input.size()) return Translate_In_Panes(input, continues);
    Text out;
    for (size_t from = 0; from < input.size(); end = Piece_End(input, from)) {
        TextView piece = input.substr(from, end - from);
        const Text& translation = Translate_In_Panes(piece, continues || from > 0);
        from = end;
        if (from >= input.size() && piece.back() != U'\n') {
            out += translation;
            break;
        }
        size_t lines = 0;
        for (Char c : piece)
            if (c == U'\n') ++lines;
        Append_Inner_Piece(out, translation, lines);
    }
    return out;
}

}  // namespace quorva
