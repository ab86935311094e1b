// The help window: the help text of the current UI language.
#include "lexicon/messages.h"
#include "ui/keys.h"
#include "windows/forms.h"

namespace quorva {

void HelpWindow::Form_Activate() {
    // Form1.Image4(0), the English flag of the language switch, shows in the
    // Finnish UI.
    Text1.Text = Form1.Image4[0].Visible ? HelpText2 : HelpText1;
}

// Esc hides the window, as it does the other small windows, and gives the
// focus back to the left pane.
void HelpWindow::Text1_KeyUp(int KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode != vbKeyEscape) return;
    Form1.Text1[0].SetFocus();
    Hide();
}

}  // namespace quorva
