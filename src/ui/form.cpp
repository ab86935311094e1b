/*
 * Runs the life of the windows and keeps the program-wide record of the active form, the focused
 * control and the depth of busy work. Showing a form loads it, makes it visible and then activates
 * it; an activation during busy work is recorded at once, but its event waits for a call of
 * Run_Pending_Activation after the work. Hiding or destroying a form takes it out of that record
 * without firing events.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/services.h"

namespace quorva {

namespace {
// The title bar and the menu bar, in twips: the difference between a form's
// outer size and its inner area. The windows were designed with a thin frame
// that takes no room worth counting.
constexpr long kFrameSide = 0;
constexpr long kTitleBar = 18 * kTwipsPerPixel;
constexpr long kMenuBar = 20 * kTwipsPerPixel;

Form* g_active_form = nullptr;
// Holds one form only: a later activation during the same work replaces it.
Form* g_pending_activation = nullptr;
Control* g_focus = nullptr;
// A count, not a flag, so that nested scopes stay busy until the outermost one ends.
int g_busy_depth = 0;
}  // namespace

std::vector<Form*>& All_Forms() {
    // A local static exists from the first call on, so forms with static storage can register in
    // whatever order their source files are initialised.
    static std::vector<Form*> forms;
    return forms;
}

Form::Form(std::string name) : Name(std::move(name)) {
    All_Forms().push_back(this);
}

Form::~Form() {
    auto& forms = All_Forms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (g_active_form == this) g_active_form = nullptr;
    if (g_pending_activation == this) g_pending_activation = nullptr;
    if (g_focus && g_focus->Parent() == this) g_focus = nullptr;
}

bool Form::Has_Menu() const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const Control* c) { return c->Kind == ControlKind::Menu && c->Visible; });
}

long Form::ScaleWidth() const {
    return std::max(0L, Width - 2 * kFrameSide);
}

long Form::ScaleHeight() const {
    return std::max(0L, Height - kTitleBar - kFrameSide - (Has_Menu() ? kMenuBar : 0));
}

void Form::Load() {
    if (loaded_) return;
    // Set before the handler runs, so a Load or Show from inside Form_Load does not start it
    // again.
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    Show_Window();
    Form_Activated(*this);
}

void Form::Show_Window() {
    Load();
    if (!Visible) {
        Visible = true;
        if (!shown_before_) {
            shown_before_ = true;
            if (CentreOnScreen) {
                // A form 6000 wide on a screen 15360 wide gets Left 4680; one wider than the
                // screen starts at 0.
                Left = std::max(0L, (Screen_Width() - Width) / 2);
                Top = std::max(0L, (Screen_Height() - Height) / 2);
            }
            Form_Resize();
        }
    }
}

void Form::Hide() {
    Visible = false;
    if (g_active_form == this) g_active_form = nullptr;
    if (g_pending_activation == this) g_pending_activation = nullptr;
    // The focus goes without LostFocus, and active_control_ still names the control that had it.
    if (g_focus && g_focus->Parent() == this) g_focus = nullptr;
}

void Form::Move(long left, long top, long width, long height) {
    Left = left;
    Top = top;
    bool resized = false;
    if (width >= 0 && width != Width) {
        Width = width;
        resized = true;
    }
    if (height >= 0 && height != Height) {
        Height = height;
        resized = true;
    }
    if (resized) Form_Resize();
}

// ---- activation ----------------------------------------------------------------

Form* Active_Form() {
    return g_active_form;
}

void Form_Activated(Form& form) {
    if (g_active_form == &form) return;
    g_active_form = &form;
    if (g_busy_depth > 0) {
        // The form already counts as active here; only its event is held back.
        g_pending_activation = &form;
        return;
    }
    g_pending_activation = nullptr;
    form.Form_Activate();
}

void Run_Pending_Activation() {
    if (g_busy_depth > 0 || !g_pending_activation) return;
    Form* form = g_pending_activation;
    // Cleared before the call, so an activation noted while Form_Activate runs is not lost.
    g_pending_activation = nullptr;
    if (form == g_active_form && form->Visible) form->Form_Activate();
}

void Clear_Active_Form() {
    g_active_form = nullptr;
    g_pending_activation = nullptr;
}

// ---- focus -----------------------------------------------------------------------

Control* Focused_Control() {
    return g_focus;
}

void Set_Focus(Control* control) {
    if (control == g_focus) return;
    Control* old = g_focus;
    // Recorded before LostFocus fires: if that handler moves the focus again, the last test here
    // drops the GotFocus of the control passed over.
    g_focus = control;
    if (control && control->Parent()) control->Parent()->active_control_ = control;
    if (old) old->Fire_LostFocus();
    if (control && g_focus == control) control->Fire_GotFocus();
}

// ---- busy work -----------------------------------------------------------------

BusyScope::BusyScope() {
    ++g_busy_depth;
}
BusyScope::~BusyScope() {
    // The end of the outermost scope does not itself fire a held activation.
    --g_busy_depth;
}
bool Ui_Busy() {
    return g_busy_depth > 0;
}

bool User_Event_Allowed(const Control& control, int KeyCode) {
    if (g_busy_depth == 0) return true;
    if (KeyCode == vbKeyEscape) return true;
    if (control.Kind == ControlKind::Menu) return static_cast<const Menu&>(control).AllowedWhileBusy;
    return false;
}

void Reset_Ui_State() {
    g_active_form = nullptr;
    g_pending_activation = nullptr;
    g_focus = nullptr;
    for (Form* form : All_Forms())
        form->active_control_ = nullptr;
}

}  // namespace quorva
