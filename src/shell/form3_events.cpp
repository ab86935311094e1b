// The help window: the help text of the current UI language.
#include "lexicon/messages.h"
#include "windows/forms.h"

namespace quorva {

void HelpWindow::Form_Activate() {
    // Form1.Image4(0), the English flag of the language switch, shows in the
    // Finnish UI.
    Text1.Text = Form1.Image4[0].Visible ? HelpText2 : HelpText1;
}

}  // namespace quorva
