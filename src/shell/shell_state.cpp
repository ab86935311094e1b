/*
 * Keeps the main window's shared counters; the UI language and the busy state are read afresh at
 * each call, not stored.
 */
#include "shell/shell_state.h"

#include "lexicon/messages.h"
#include "ui/form.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

long ActivateCount = 0;
long ActiveBox = 0;
long ShowUnclassified = 0;

bool English_Ui() {
    return Form1.Image4[1].Visible;
}

bool Refused_While_Busy() {
    if (!Ui_Busy()) return false;
    MsgBox(MessageTable[kMsgBusy], vbOKOnly + vbInformation);
    return true;
}

}  // namespace quorva
