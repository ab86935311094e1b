// Headless mode: the main window's forms driven without a display, for tests
// and scripting.
#pragma once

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
// The headless filter's translation of a text that comes in parts (standard
// input read block by block): each part is added as it comes, and every
// piece of the text whose end is known (Piece_End) is translated at once,
// going on from the pieces before, so that only a piece and the part not yet
// translated are held. Add returns the translation of the pieces it
// translated; with `last`, the rest of the text is translated too. The
// result is that of Headless_Translate over the whole text.
class Headless_Stream {
  public:
    explicit Headless_Stream(bool english_to_finnish);
    Text Add(TextView more, bool last = false);

  private:
    bool english_to_finnish_;
    Text pending_;
    size_t pieces_ = 0;
    bool starts_inside_ = false;
};

// The start-up of the main window without a display: Form_Load, then the
// window is shown and activated (Form_Resize, Form_Activate). Runs once; later
// calls do nothing.
void Start_Headless_Forms();

}  // namespace quorva
