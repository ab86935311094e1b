// What the windows ask of the window system besides their controls: message
// boxes, the clipboard, the screen size, the screen's mouse pointer and the
// Edit menu's cut and paste. The Qt front installs its implementation; until
// one is installed (headless runs, tests) a plain one answers: message boxes
// are written to standard error and answered No (or OK), the clipboard lives
// in memory, the screen is 1920 x 1080 pixels.
//
// ScriptedUi is the one for tests: queued answers, recorded calls.
#pragma once

#include <deque>
#include <vector>

#include "runtime/text.h"
#include "ui/keys.h"

namespace quorva {

class UiServices {
  public:
    virtual ~UiServices() = default;
    // Shows a message box; `buttons` combines the button set (vbOKOnly,
    // vbYesNo), the icon (vbQuestion, vbInformation) and the default button
    // (vbDefaultButton2). Returns the answer (vbOK, vbYes, vbNo ...).
    virtual int Message_Box(TextView prompt, int buttons, TextView title) = 0;
    virtual void Clipboard_Clear() = 0;
    virtual void Clipboard_SetText(TextView text) = 0;
    virtual Text Clipboard_GetText() = 0;
    // The screen's size in twips.
    virtual long Screen_Width() = 0;
    virtual long Screen_Height() = 0;
    // The pointer over every window of the program (vbDefault gives each
    // window and control its own again).
    virtual void Screen_MousePointer(int pointer) = 0;
    // The Edit menu's Cut and Paste on the control that has the focus.
    virtual void Cut_Focused() = 0;
    virtual void Paste_Focused() = 0;
    // Shows the windows' state on the screen now, without running the user's
    // events (a notice shown just before long work starts). Nothing to do
    // without a display.
    virtual void Refresh_Windows() {}
};

// Installs `services` (not owned); nullptr returns to the plain ones.
void Set_Ui_Services(UiServices* services);
UiServices& Ui();

// ---- the calls the program makes ------------------------------------------
// A message box; the title of the program's boxes is "Quorva".
int MsgBox(TextView prompt, int buttons = vbOKOnly, TextView title = U"Quorva");
void Clipboard_Clear();
void Clipboard_SetText(TextView text);
Text Clipboard_GetText();
long Screen_Width();
long Screen_Height();
void Screen_MousePointer(int pointer);
void Edit_Cut();
void Edit_Paste();
void Refresh_Windows();

// The answer that the default button of a box of `buttons` gives: what
// Enter answers.
int Default_Button_Answer(int buttons);

// Cut and paste on the focused text box of the model, through the clipboard
// of `services`; the plain and the scripted services use them.
void Model_Cut(UiServices& services);
void Model_Paste(UiServices& services);

// The plain services: no display at all.
class HeadlessUi : public UiServices {
  public:
    int Message_Box(TextView prompt, int buttons, TextView title) override;
    void Clipboard_Clear() override { clipboard_.clear(); }
    void Clipboard_SetText(TextView text) override { clipboard_ = Text(text); }
    Text Clipboard_GetText() override { return clipboard_; }
    long Screen_Width() override { return 1920 * kTwipsPerPixel; }
    long Screen_Height() override { return 1080 * kTwipsPerPixel; }
    void Screen_MousePointer(int) override {}
    void Cut_Focused() override { Model_Cut(*this); }
    void Paste_Focused() override { Model_Paste(*this); }

  private:
    Text clipboard_;
};

// Services for tests: message boxes take their answers from a queue (a box
// with no queued answer gets No for Yes/No and OK otherwise; a queued
// PressEnter gets the box's default button) and every call is recorded.
class ScriptedUi : public UiServices {
  public:
    static constexpr int PressEnter = -1;

    struct Box {
        Text Prompt;
        int Buttons;
        Text Title;
        int Answer;
    };

    std::deque<int> Answers;
    std::vector<Box> Boxes;
    Text Clipboard;
    long ScreenWidth = 1920 * kTwipsPerPixel;
    long ScreenHeight = 1080 * kTwipsPerPixel;
    std::vector<int> Pointers;  // every pointer set, in order

    int Message_Box(TextView prompt, int buttons, TextView title) override;
    void Clipboard_Clear() override { Clipboard.clear(); }
    void Clipboard_SetText(TextView text) override { Clipboard = Text(text); }
    Text Clipboard_GetText() override { return Clipboard; }
    long Screen_Width() override { return ScreenWidth; }
    long Screen_Height() override { return ScreenHeight; }
    void Screen_MousePointer(int pointer) override { Pointers.push_back(pointer); }
    void Cut_Focused() override { Model_Cut(*this); }
    void Paste_Focused() override { Model_Paste(*this); }
};

// Installs a ScriptedUi for the life of a test.
class ScopedScriptedUi : public ScriptedUi {
  public:
    ScopedScriptedUi() { Set_Ui_Services(this); }
    ~ScopedScriptedUi() override { Set_Ui_Services(nullptr); }
};

}  // namespace quorva
