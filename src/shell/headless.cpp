#include "shell/headless.h"

#include "dictionary/lookup.h"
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

Text Headless_Translate(TextView input, bool english_to_finnish) {
    Start_Headless_Forms();
    // The start-up loads the dictionaries once; a caller that has emptied
    // them since gets them loaded again.
    if (FinnishIndexDir.empty()) Load_Dictionaries();
    // The Source menu's first item carries the check mark for English to
    // Finnish; choosing it swaps the direction as the user would.
    if (Form1.Menu_6[1].Checked != english_to_finnish) Form1.Menu_6_Click(english_to_finnish ? 1 : 2);
    Form1.Text1[0].Text = To_Pane_Line_Breaks(input);
    Form1.Text1[1].Text.clear();
    Form1.Translate_Now();
    return Form1.Text1[1].Text;
}

}  // namespace quorva
