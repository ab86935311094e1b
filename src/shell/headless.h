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
// The same for an input the caller gives away: a text that goes into one
// piece is let go of once the left pane holds it, so a long line is not held
// twice while it is translated.
Text Headless_Translate_Given(Text&& input, bool english_to_finnish, bool continues = false);

// The start-up of the main window without a display: Form_Load, then the
// window is shown and activated (Form_Resize, Form_Activate). Runs once; later
// calls do nothing.
void Start_Headless_Forms();

}  // namespace quorva
