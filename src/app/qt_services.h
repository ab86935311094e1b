// The window system's services for the program: Qt message boxes, the
// system clipboard, the screen, the pointer, and cut and paste on the widget
// that has the focus.
#pragma once

#include "ui/services.h"

class QMessageBox;

namespace quorva {

class QtFront;

// Sets up `box` as the program's message box of `buttons` (the button set,
// the icon and the default button) with its title and prompt.
void Set_Up_Message_Box(QMessageBox& box, TextView prompt, int buttons, TextView title);

class QtUi : public UiServices {
  public:
    explicit QtUi(QtFront& front) : front_(front) {}
    int Message_Box(TextView prompt, int buttons, TextView title) override;
    void Clipboard_Clear() override;
    void Clipboard_SetText(TextView text) override;
    Text Clipboard_GetText() override;
    long Screen_Width() override;
    long Screen_Height() override;
    void Screen_MousePointer(int pointer) override;
    void Cut_Focused() override;
    void Paste_Focused() override;
    void Refresh_Windows() override;

  private:
    QtFront& front_;
    bool override_cursor_ = false;
};

// Installs the yield handler (pending window events at most every 30 ms) and
// the end handler for a running front.
void Install_Qt_Handlers(QtFront& front);

}  // namespace quorva
