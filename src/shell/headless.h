// Headless mode: the main window's forms driven without a display, for tests
// and scripting.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

// Starts the main window once (load and first activation, no display), sets
// the direction (English to Finnish or Finnish to English), puts `input` into
// the left pane, empties the right pane, runs the Translate command and
// returns the right pane's text. Line breaks in `input` may be LF or CR LF;
// the panes hold CR LF, and so does the result. With `continues`, `input` is
// the next piece of the text that the last call translated, and goes on from
// where it ended: the translation of a text given in pieces is that of the
// whole text.
Text Headless_Translate(TextView input, bool english_to_finnish, bool continues = false);
// The headless filter's translation of standard input, which comes in
// blocks of bytes cut anywhere: every piece of the text whose end is known
// (Piece_End) is translated as soon as it has come, going on from the pieces
// before, so that only a piece and the part not yet translated are held.
// Add_Input returns the translation of the pieces it translated; with
// `last`, the rest of the text is translated too. The result is that of
// Headless_Translate over the whole text. The text is UTF-8; the bytes of a
// line that are not are read as Windows-1252, each on its own, so one stray
// byte never changes the rest of its line or the lines around it. A line
// longer than a large piece goes on in parts (up to a blank where it has
// one), each decided on its own.
class Headless_Stream {
  public:
    explicit Headless_Stream(bool english_to_finnish);
    Text Add_Input(std::string_view bytes, bool last = false);
    // The lines of the input so far (a last line without its line break
    // counts once the input ends).
    size_t Lines() const { return lines_; }
    // True once a line of the input was not UTF-8.
    bool Met_Other_Encoding() const { return other_encoding_; }

  private:
    // Adds decoded text, which never ends between the CR and the LF of a
    // line break.
    Text Add(TextView more, bool last);
    void Append_Decoded(Text& text, std::string_view bytes);

    bool english_to_finnish_;
    Text pending_;
    size_t pieces_ = 0;
    bool starts_inside_ = false;
    std::string bytes_;
    size_t lines_ = 0;
    bool other_encoding_ = false;
};

// The start-up of the main window without a display: Form_Load, then the
// window is shown and activated (Form_Resize, Form_Activate). Runs once; later
// calls do nothing.
void Start_Headless_Forms();

}  // namespace quorva
