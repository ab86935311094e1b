// Forms: the windows of the program as plain objects. A form holds its
// controls (registered as they are built), its own properties, and its event
// handlers as virtual methods named as the program calls them.
//
// Activation follows the original platform: Form_Activate fires when the
// activation moves from one of the program's windows to another, or when a
// hidden window is shown, never when the user comes back from another
// application. The front reports every window-system activation through
// Form_Activated(); the model filters.
//
// Long work (loading, a translation, a dictionary look-up) holds a BusyScope;
// while one is held, the front passes on only the user's events that may run
// in the middle of it (Esc, the quit command, closing the window).
#pragma once

#include <string>
#include <vector>

#include "runtime/text.h"
#include "ui/controls.h"
#include "ui/keys.h"

namespace quorva {

class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string Name;  // "Form1"
    quorva::Text Caption;
    bool Visible = false;
    // The window's outer place and size on the screen, in twips.
    long Left = 0;
    long Top = 0;
    long Width = 6000;
    long Height = 4000;
    long BackColor = vbLightGrey;
    quorva::Text FontName = U"Arial";
    double FontSize = 9.75;
    bool FontBold = false;
    int MousePointer = vbDefault;
    int BorderStyle = vbSizable;
    bool ShowInTaskbar = true;
    bool MinButton = true;
    bool MaxButton = true;
    // Centred on the screen when first shown.
    bool CentreOnScreen = false;

    // The inner area that the controls are laid out in (the outer size less
    // the frame, the title bar and, when the form has one, the menu bar).
    long ScaleWidth() const;
    long ScaleHeight() const;
    bool Has_Menu() const;

    // Runs Form_Load once, before first use.
    void Load();
    bool Loaded() const { return loaded_; }
    // Loads the form when needed, makes it visible (the first showing runs a
    // Form_Resize) and activates it.
    void Show();
    // Show without the activation: the front shows the main window so, and
    // activates it once the window system has shown it.
    void Show_Window();
    // Hides the form; a later Show activates it again.
    void Hide();
    // Moves and sizes the window; a changed size runs Form_Resize. A negative
    // width or height keeps it.
    void Move(long left, long top, long width = -1, long height = -1);

    // The control of this form that has (or last had) the focus.
    Control* ActiveControl() const { return active_control_; }
    const std::vector<Control*>& Controls() const { return controls_; }

    // ---- events -----------------------------------------------------------
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Before the window closes by the close box, the system menu or the end of
    // the session: setting Cancel keeps it open.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {
        (void)Cancel;
        (void)UnloadMode;
    }

  private:
    friend class Control;
    friend void Set_Focus(Control* control);
    friend void Reset_Ui_State();
    std::vector<Control*> controls_;
    Control* active_control_ = nullptr;
    bool loaded_ = false;
    bool shown_before_ = false;
};

// Every form, in the order they were built.
std::vector<Form*>& All_Forms();

// ---- activation ----------------------------------------------------------------
Form* Active_Form();
// The window system made `form` the active window. Fires its Form_Activate
// when the activation moved to it from elsewhere in the program (or from
// nowhere). While work is busy the activation is remembered and fired by
// Run_Pending_Activation once the work ends.
void Form_Activated(Form& form);
void Run_Pending_Activation();
// Forgets the active form (the program's windows lost the activation to one
// another, or a test starts afresh).
void Clear_Active_Form();

// ---- focus ---------------------------------------------------------------------------
Control* Focused_Control();
// Moves the focus to `control` (or nowhere), firing LostFocus and GotFocus
// when it changes. No checks: the front calls it when the window system moved
// the focus; the program calls Control::SetFocus.
void Set_Focus(Control* control);

// ---- busy work -------------------------------------------------------------------
class BusyScope {
  public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
bool Ui_Busy();
// Whether a user event on `control` may run now. While work is busy only Esc
// (key events with key code 27) and menu items marked AllowedWhileBusy pass.
// `KeyCode` is -1 for events other than keys.
bool User_Event_Allowed(const Control& control, int KeyCode = -1);

// Forgets focus, activation and pending events; for tests that start afresh.
void Reset_Ui_State();

}  // namespace quorva
