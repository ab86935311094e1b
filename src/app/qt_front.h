// The Qt front: one top-level window per form, one widget per control, placed
// at 15 twips to a pixel. The front forwards the user's events to the form's
// handlers and, after each, shows the model's new state. It holds no logic of
// the program.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

class QAction;
class QMenu;
class QTranslator;

namespace quorva {

class QtFront;

// The top-level window of one form.
class FormWindow : public QMainWindow {
  public:
    FormWindow(QtFront& front, Form& form, QWidget* parent);
    Form& form;
    QWidget* area;  // the inner area that the controls are placed in

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QtFront& front_;
    bool passing_key_ = false;  // a key of the window is being passed to a control
};

class QtFront : public QObject {
  public:
    QtFront();
    ~QtFront() override;

    // Shows the main window; once it is up, runs its first activation (the
    // start-up) from a zero-timer and then `after_start`.
    void Start(std::function<void()> after_start = {});
    // Shows the model's state in the widgets: what the program changed since
    // the last sync.
    void Sync();
    // Sync, then any activation that waited for long work to end.
    void After_Event();

    QWidget* Widget_Of(const Control& control) const;
    FormWindow* Window_Of(const Form& form) const;

    void Window_Activated(FormWindow& window);
    void Window_Closing(FormWindow& window, QCloseEvent* event);
    void Window_Resized(FormWindow& window);
    void Window_Moved(FormWindow& window);
    // A key event that came to `window` itself goes to the control that the
    // form would give it: false when it is a key a control of the window saw
    // and passed up, or the window has no control to take it.
    bool Pass_Window_Key(FormWindow& window, QEvent* event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Binding;
    struct WindowState;

    void Build_Window(Form& form);
    void Build_Control(WindowState& window, Control& control);
    void Build_Menus(WindowState& window);
    void Push(Binding& binding);
    void Push_Window(WindowState& window);
    void Fit_Window(WindowState& window);
    void Push_Focus();
    void Fit_To_Screen(WindowState& window);
    void Follow_Ui_Language();
    void Pull_Text(Binding& binding);
    void Pull_Edit(Binding& binding, qsizetype position, qsizetype removed, qsizetype added);
    void Text_Pulled(Binding& binding);
    long Model_Position(Binding& binding, long widget_position);
    long Widget_Position(Binding& binding, long model_position);
    void Pull_Selection(Binding& binding);
    Binding* Binding_Of(QObject* object) const;
    WindowState* State_Of(const Form& form) const;

    std::vector<std::unique_ptr<WindowState>> windows_;
    QHash<QObject*, Binding*> by_object_;
    Control* shown_focus_ = nullptr;
    bool pushing_ = false;
    bool syncing_ = false;
    bool closing_ = false;
    bool started_ = false;  // the main window's first activation has run
    QTimer idle_timer_;
    // The keys whose press each control was given: a release is passed on
    // only to the control that saw its press, so the Esc that closes a
    // popup menu or a message box does not reach the pane under it.
    std::vector<std::pair<const Control*, int>> pressed_keys_;
    // The last key event a control was given: when its widget leaves it to
    // the window, the window does not pass it on again.
    const QEvent* control_key_ = nullptr;
    // Qt's own texts (the standard buttons, the panes' menu) in the
    // interface language: -1 not yet set, 0 English, 1 Finnish.
    int finnish_shown_ = -1;
    std::vector<QTranslator*> translators_;
};

// The key code of the original platform for a Qt key event (0 when none), and
// the Shift argument (1 Shift, 2 Ctrl, 4 Alt).
int Vb_Key_Code(int qt_key, bool keypad);
int Vb_Shift_State(Qt::KeyboardModifiers modifiers);
// The family that stands in for a font name of the windows' design.
QString Font_Family(const Text& name);

}  // namespace quorva
