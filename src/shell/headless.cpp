#include "shell/headless.h"

#include <utility>

#include "dictionary/lookup.h"
#include "driver/translate.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"
#include "windows/forms.h"

namespace quorva {

namespace {
// Any lone CR or LF becomes CR LF, the line break of the panes. The text
// between two line breaks is copied as one run. A text without a CR (lines
// ended by LF, as most files are) goes from LF to LF by the wide search.
// The converted text is appended to `out`.
void Append_Pane_Line_Breaks(Text& out, TextView text) {
    out.reserve(out.size() + text.size() + text.size() / 16);
    size_t from = 0;
    if (!Holds_Char(text, U'\r')) {
        for (size_t lf = Find_Char(text, U'\n'); lf != TextView::npos; lf = Find_Char(text, U'\n', from)) {
            out.append(text.substr(from, lf - from));
            out += CRLF;
            from = lf + 1;
        }
        out.append(text.substr(from));
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c != U'\r' && c != U'\n') continue;
        out.append(text.substr(from, i - from));
        out += CRLF;
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        from = i + 1;
    }
    out.append(text.substr(from));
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

// The translation of one piece, through the panes and the Translate command
// as the user would run it; a piece that goes on with the text of the last
// run keeps what that text left. The right pane keeps the result. A piece
// whose line breaks are all CR LF already (`pane_form`) goes in as it is.
const Text& Translate_In_Panes(TextView piece, bool continues, bool pane_form = false) {
    Text& pane = Form1.Text1[0].Text;
    if (pane_form) {
        pane.assign(piece);
    } else {
        // Written apart first: the piece may be a view of the pane itself.
        Text converted;
        Append_Pane_Line_Breaks(converted, piece);
        pane = std::move(converted);
    }
    Form1.Text1[1].Text.clear();
    RunContinuesText = continues;
    Form1.Translate_Now();
    RunContinuesText = false;
    return Form1.Text1[1].Text;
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

Text Headless_Translate(TextView input, bool english_to_finnish, bool continues) {
    continues = Start_Headless_Run(english_to_finnish, continues);
    PieceEnd cut = Piece_End(input, 0);
    if (cut.end >= input.size()) return Translate_In_Panes(input, continues);
    Text out;
    bool starts_inside = false;
    for (size_t from = 0; from < input.size(); cut = Piece_End(input, from)) {
        TextView piece = input.substr(from, cut.end - from);
        PieceStartsInsideSentence = starts_inside;
        PieceEndsInsideSentence = cut.inside_sentence;
        const Text& translation = Translate_In_Panes(piece, continues || from > 0);
        PieceStartsInsideSentence = PieceEndsInsideSentence = false;
        starts_inside = cut.inside_sentence;
        from = cut.end;
        Append_Piece_Translation(out, translation, piece, from >= input.size());
    }
    return out;
}

Headless_Stream::Headless_Stream(bool english_to_finnish) : english_to_finnish_(english_to_finnish) {}

Text Headless_Stream::Add(TextView more, bool last) {
    Append_Pane_Line_Breaks(pending_, more);
    Text out;
    size_t from = 0;
    while (from < pending_.size()) {
        PieceEnd cut = Piece_End(pending_, from, last);
        if (cut.end == TextView::npos) break;
        // The rest of an input that ends is the last piece; a piece that
        // holds all that has come so far waits for more unless the input ends.
        if (cut.end >= pending_.size() && !last) break;
        TextView piece = TextView(pending_).substr(from, cut.end - from);
        const bool continues = Start_Headless_Run(english_to_finnish_, pieces_ > 0);
        PieceStartsInsideSentence = continues && starts_inside_;
        PieceEndsInsideSentence = cut.inside_sentence;
        // Every line break of the pending text is CR LF, so the piece's are
        // too unless it starts or ends between the two.
        const bool pane_form = !piece.starts_with(U'\n') && !piece.ends_with(U'\r');
        const Text& translation = Translate_In_Panes(piece, continues, pane_form);
        PieceStartsInsideSentence = PieceEndsInsideSentence = false;
        starts_inside_ = cut.inside_sentence;
        ++pieces_;
        from = cut.end;
        Append_Piece_Translation(out, translation, piece, last && from >= pending_.size());
        // The pane's copy of a large piece is let go of once translated.
        if (Form1.Text1[0].Text.capacity() > (1u << 16)) Text().swap(Form1.Text1[0].Text);
    }
    pending_.erase(0, from);
    if (pending_.capacity() > 4 * pending_.size() + (1u << 18)) pending_.shrink_to_fit();
    return out;
}

void Headless_Stream::Append_Decoded(Text& text, std::string_view bytes) {
    if (Is_Valid_Utf8(bytes)) {
        text += From_Utf8(bytes);
        return;
    }
    other_encoding_ = true;
    text += From_Utf8_Or_Cp1252(bytes);
}

Text Headless_Stream::Add_Input(std::string_view bytes, bool last) {
    bytes_.append(bytes);
    // Every byte decodes to at most one character: the text is given its
    // room at once rather than grown line by line.
    Text text;
    text.reserve(bytes_.size());
    size_t from = 0;
    for (size_t lf = bytes_.find('\n'); lf != std::string::npos; lf = bytes_.find('\n', from)) {
        Append_Decoded(text, std::string_view(bytes_).substr(from, lf + 1 - from));
        ++lines_;
        from = lf + 1;
    }
    if (last && from < bytes_.size()) {
        Append_Decoded(text, std::string_view(bytes_).substr(from));
        ++lines_;
        from = bytes_.size();
    }
    // A line longer than a large piece goes on in parts: up to its last blank,
    // or, with no blank, up to the start of its last character.
    if (bytes_.size() - from > LargePieceCharacters) {
        size_t part_end = bytes_.rfind(' ');
        if (part_end != std::string::npos && part_end >= from) {
            ++part_end;
        } else {
            part_end = bytes_.size() - 1;
            while (part_end > from && (static_cast<unsigned char>(bytes_[part_end]) & 0xC0) == 0x80)
                --part_end;
        }
        Append_Decoded(text, std::string_view(bytes_).substr(from, part_end - from));
        from = part_end;
    }
    bytes_.erase(0, from);
    if (bytes_.capacity() > 4 * (bytes_.size() + LargePieceCharacters)) bytes_.shrink_to_fit();
    return Add(text, last);
}

}  // namespace quorva
