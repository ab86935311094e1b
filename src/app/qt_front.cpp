/*
 * Keeps the model's forms and controls and the Qt widgets that stand for them in step, in both
 * directions. Sync walks the windows and pushes to the widgets those properties that differ from
 * the copies kept in the bindings and window states. Qt's signals and the event filter carry the
 * user's edits, keys and clicks back into the model and then call After_Event, which syncs again.
 * While Sync runs, pushing_ is set, so that signals raised by its own setters are not taken for
 * the user's input. The constructor builds the windows, the first one owning the others; Start
 * then shows the first and opens the way for window activations.
 */
#include "app/qt_front.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/qt_fit.h"
#include "app/qt_widgets.h"
#include "runtime/yield.h"
#include "shell/shell_state.h"
#include "ui/pane_text.h"

namespace quorva {

namespace {

// Qt sizes a window without its frame, so this is taken off a form's Height before it is turned
// into pixels and added back in Window_Resized. Both places must use the same amount, or a form
// would change its height with each round trip.
constexpr long kTitleBarTwips = 18 * kTwipsPerPixel;  // as the model counts a form's outer height

// Integer division drops a part of a pixel toward zero, so -1 twip gives 0 here, while the zoomed
// form below rounds down and gives -1.
int Px(long twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}

// Pixels of a window drawn smaller than designed, to fit the screen.
int Px(long twips, double zoom) {
    // At scale 1 the integer form is used, so a window that fits the screen gets the same pixels
    // as the callers that convert without a scale, and no rounding from floating point.
    if (zoom == 1.0) return Px(twips);
    return static_cast<int>(std::floor(static_cast<double>(twips) * zoom / kTwipsPerPixel));
}

// Both directions convert straight between the model's text and Qt's own
// string, with no third copy: a pane may hold megabytes.
QString To_QString(const Text& text) {
    // The length counted here must be the number of UTF-16 units that the next call writes: the
    // buffer is not cleared first, so a shorter write would leave garbage at its end and a longer
    // one would run past it.
    QString out(static_cast<qsizetype>(Widget_Text_Length(text)), Qt::Uninitialized);
    Write_Widget_Text(text, reinterpret_cast<char16_t*>(out.data()));
    return out;
}
Text From_QString(const QString& text) {
    // The view points into the QString's own storage and is used within this call, while the
    // string is still alive.
    return From_Widget_Text(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<size_t>(text.size())));
}

// Captions of labels and buttons: "&" marks an access key and "&&" is a
// literal "&", as the original shows them.
QString Caption_Text(const Text& caption) {
    // "&Save && E&xit" comes out as "Save & Exit": the single marks are dropped and the pair gives
    // one "&". A lone "&" at the very end is dropped too.
    QString out;
    QString in = To_QString(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&') {
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                // Steps over the second "&" of the pair, which would otherwise be read as an
                // access mark of its own.
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

// The text a control shows as its caption; empty for the others.
Text Caption_Of(const Control& c) {
    // The casts rest on Kind naming the object's real type. Kinds without a caption give an empty
    // text, which equals the unused caption copy in their binding, so Push does not take them for
    // changed.
    switch (c.Kind) {
        case ControlKind::Label:
            return static_cast<const Label&>(c).Caption;
        case ControlKind::OptionButton:
            return static_cast<const OptionButton&>(c).Caption;
        case ControlKind::CheckBox:
            return static_cast<const CheckBox&>(c).Caption;
        case ControlKind::CommandButton:
            return static_cast<const CommandButton&>(c).Caption;
        default:
            return {};
    }
}

// Gives the horizontal part alone; Push adds the top alignment for labels. A value other than
// right or centre counts as left.
Qt::Alignment Alignment_Of(int alignment) {
    switch (alignment) {
        case vbRightJustify:
            return Qt::AlignRight;
        case vbCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

QFont Font_Of(const Control& c, double zoom) {
    QFont font(Font_Family(c.FontName));
    // FontSize is in points, 72 to the inch, and is turned into pixels at 96 to the inch: 8.25
    // points give 11 pixels, and at a scale of 0.5 the 5.5 is rounded to 6. Setting pixels keeps
    // the font in step with the boxes, which are in pixels too. The floor of 1 is there because Qt
    // refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(c.FontSize * 96.0 / 72.0 * zoom))));
    font.setBold(c.FontBold);
    font.setItalic(c.FontItalic);
    font.setUnderline(c.FontUnderline);
    return font;
}

void Set_Pointer(QWidget* widget, int pointer) {
    switch (pointer) {
        case vbCustom:
            widget->setCursor(Program_Pointer());
            break;
        case vbHourglass:
            widget->setCursor(Qt::WaitCursor);
            break;
        case vbArrow:
            widget->setCursor(Qt::ArrowCursor);
            break;
        default:
            // Without a cursor of its own a widget shows its parent's, so a control with the
            // default pointer takes the one Push_Window sets on the form's area.
            widget->unsetCursor();
    }
}

int Button_Of(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return vbLeftButton;
        case Qt::RightButton:
            return vbRightButton;
        case Qt::MiddleButton:
            return vbMiddleButton;
        default:
            return 0;
    }
}

// The keys that the program's windows use as commands with Ctrl; the editors'
// own bindings for them (delete to end of line, delete a character ...) are
// swallowed so the form gets them.
bool Is_Command_Key(int key) {
    // Looks at the key alone; the caller has to test for Ctrl itself.
    return key == Qt::Key_K || key == Qt::Key_D || key == Qt::Key_E || key == Qt::Key_F || key == Qt::Key_O ||
           key == Qt::Key_T;
}

}  // namespace

// Turns a Qt key into the code the model's key events expect; 0 means that the key has none, and
// eventFilter then fires no KeyDown or KeyUp for it. Letters and digits pass unchanged because Qt
// numbers them by their ASCII codes. A digit from the keypad is moved to its own range: 5 there
// gives vbKeyNumpad0 + 5.
int Vb_Key_Code(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        // Qt reports Shift+Tab as a key of its own, Backtab. It counts as Tab here, and the Shift
        // reaches the handler through Vb_Shift_State.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_Delete:
            return vbKeyDelete;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_Menu:
            return 93;
        // The keys of a Finnish keyboard layout.
        case Qt::Key_Odiaeresis:
            return 192;
        case Qt::Key_Adiaeresis:
            return 222;
        case Qt::Key_Aring:
            return 221;
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Apostrophe:
            return 191;
        default:
            return 0;
    }
}

// The masks are combined, so Ctrl+Shift gives both bits. Other modifiers, such as Meta or the
// keypad flag, leave no trace in the result.
int Vb_Shift_State(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= vbAltMask;
    return shift;
}

QString Font_Family(const Text& name) {
    // The name is lowered once so that the comparisons ignore case; a name added below has to be
    // written in lower case to match. The Liberation families share the character widths of Arial,
    // Times New Roman and Courier New, so texts in those fonts keep their designed lengths.
    Text lower = LCase(name);
    if (lower == U"arial" || lower == U"ms sans serif" || lower == U"tahoma" || lower == U"verdana")
        return QStringLiteral("Liberation Sans");
    if (lower == U"arial narrow") return QStringLiteral("Liberation Sans Narrow");
    if (lower == U"times new roman" || lower == U"times") return QStringLiteral("Liberation Serif");
    if (lower == U"courier new" || lower == U"courier") return QStringLiteral("Liberation Mono");
    // A family not listed goes to Qt as it is, and Qt picks a substitute when it is not installed.
    return To_QString(name);
}

// ---- what each widget shows, as last synced ----------------------------------------------

struct QtFront::Binding {
    Control* control = nullptr;
    // Set by Build_Control and left null for menus. Push may read the scale through it because its
    // menu branch returns before that.
    WindowState* owner = nullptr;
    // Null for menus; Fit_Window skips such bindings.
    QWidget* widget = nullptr;
    QAction* action = nullptr;  // a menu item, or a menu title's action
    QMenu* menu = nullptr;      // a menu title
    // Click handlers set this as well: Qt has by then changed the widget by itself, and a full
    // push puts back what the model says, even when the model refused the click and so shows no
    // difference to its last pushed value.
    bool dirty = true;          // push every property at the next sync

    // From here on, the values last pushed to the widget. Push compares the model with these
    // rather than with the widget, whose geometry, for one, may have been altered by the fitting.
    bool visible = false;
    bool enabled = false;
    QRect geometry;
    long fore = -1;
    long back = -1;
    QFont font;
    Text tooltip;
    int pointer = -1;
    Text text;        // caption
    // Kept up to date in both directions, so a text that came from the widget is not pushed back
    // at it. Pull_Edit also relies on it to know whether the model's text is still the one the
    // pane was showing.
    ShownText shown;  // a text box's text
    // A pane position and the program's position of the same place in the
    // text as it is now, so that mapping a caret near it scans only the
    // text between (typing at the end of a long pane).
    long mapped_widget = 0;
    // The two positions change together. The pair 0 and 0 is right for every text, so resetting
    // both to 0 is the way to forget a mapping.
    long mapped_model = 0;
    size_t mapped_size = 0;  // the program's text length the pair was taken at
    // The selection as the model had it, before clamping. Comparing raw values keeps an
    // out-of-range SelStart from being pushed again at each sync.
    long sel_start = -1;
    long sel_length = -1;
    std::vector<Text> items;
    long list_index = -2;
    // The model's value for a check box; 1 or 0 for an option button that is on or off.
    int value = -1;
    bool checked = false;
    Text shortcut;
    Text picture;
};

// What is known of one form and its window, with the values last pushed. Bindings point back at
// it, so it must stay at one address; it is held through a unique_ptr for that.
struct QtFront::WindowState {
    Form* form = nullptr;
    FormWindow* window = nullptr;
    // Held by pointer because the signal handlers and by_object_ keep the plain address of a
    // binding, which must not move when the vector grows.
    std::vector<std::unique_ptr<Binding>> bindings;
    bool dirty = true;
    bool layout_dirty = true;  // a place, size, font, caption or visibility changed: fit again
    bool visible = false;
    Text caption;
    // In twips, like the form's own fields. The user's moves and resizes are written here as well
    // as to the form, so that the next sync does not see them as changes to push.
    long left = -1, top = -1, width = -1, height = -1;
    // The inner size in pixels last given to the window or reported by it. A resize event that
    // brings this size holds no news and is dropped, also when it arrives after the sync that
    // caused it.
    QSize pushed_size;
    // Below 1 when the window as designed does not fit the screen: its
    // controls, fonts and size are drawn smaller by this much.
    double zoom = 1.0;
    int pointer = -1;
    long back = -1;
};

// ---- the form's window -----------------------------------------------------------------

FormWindow::FormWindow(QtFront& front, Form& f, QWidget* parent)
    : QMainWindow(parent), form(f), area(new QWidget(this)), front_(front) {
    // The controls are children of this area and not of the window itself, so their coordinates
    // start below the menu bar.
    setCentralWidget(area);
    // A child widget does not paint its palette's background by itself; without this the form's
    // BackColor would not show.
    area->setAutoFillBackground(true);
    // A closed window is only hidden and may be shown again, and the window states keep plain
    // pointers to it, so Qt must not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    front_.Window_Closing(*this, event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    front_.Window_Resized(*this);
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    front_.Window_Moved(*this);
}

// A key that Pass_Window_Key sends to a control comes back up here when the control ignores it.
// passing_key_ marks that return, so that it goes on to the normal handling and is not passed down
// again without end.
bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) front_.Window_Activated(*this);
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !passing_key_) {
        passing_key_ = true;
        const bool passed = front_.Pass_Window_Key(*this, event);
        passing_key_ = false;
        // The control has had the key, so the window does not handle it a second time.
        if (passed) return true;
    }
    return QMainWindow::event(event);
}

// ---- building ------------------------------------------------------------------------

QtFront::QtFront() {
    // The order matters: the first form becomes the main window, which Start shows, which owns the
    // others and whose closing ends the program.
    for (Form* form : All_Forms())
        Build_Window(*form);
    idle_timer_.setInterval(250);
    // Shows changes of the model that no event of the user led to, and gives a pending activation
    // its chance, four times a second. While the program is busy the tick does nothing.
    QObject::connect(&idle_timer_, &QTimer::timeout, this, [this] {
        if (!Ui_Busy()) After_Event();
    });
    idle_timer_.start();
}

QtFront::~QtFront() {
    for (auto& state : windows_)
        state->window->removeEventFilter(this);
}

void QtFront::Build_Window(Form& form) {
    auto state = std::make_unique<WindowState>();
    state->form = &form;
    // Null for the first window; the later ones get the first as their parent.
    QWidget* owner = windows_.empty() ? nullptr : windows_.front()->window;
    state->window = new FormWindow(*this, form, owner);
    FormWindow* window = state->window;
    if (owner) {
        // An owned window has no taskbar entry and stays above the main window.
        Qt::WindowFlags flags =
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        // CustomizeWindowHint turns off the default title bar buttons, so just those named here
        // are asked for.
        if (form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        if (form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
        // Qt hides a visible window when its flags are set, so this is done here, before the
        // window is first shown.
        window->setWindowFlags(flags);
    }
    window->setObjectName(QString::fromStdString(form.Name));
    // Graphical controls lie under the others, shapes lowest, as the original
    // draws them.
    for (ControlKind layer : {ControlKind::Shape, ControlKind::Image, ControlKind::Label}) {
        // Qt draws a later child above an earlier one, so the order of creation is the order of
        // stacking: shapes, then images, then labels, and above them the controls of the next
        // loop.
        for (Control* control : form.Controls())
            if (control->Kind == layer) Build_Control(*state, *control);
    }
    for (Control* control : form.Controls()) {
        if (control->Kind != ControlKind::Shape && control->Kind != ControlKind::Image &&
            control->Kind != ControlKind::Label && control->Kind != ControlKind::Menu)
            Build_Control(*state, *control);
    }
    Build_Menus(*state);
    // Moving the pointer into the list leaves the window state where it is, so the addresses the
    // bindings took of it stay good.
    windows_.push_back(std::move(state));
}

void QtFront::Build_Control(WindowState& state, Control& control) {
    auto binding = std::make_unique<Binding>();
    binding->control = &control;
    binding->owner = &state;
    // The handlers below capture this plain pointer. It stays good because the binding is moved
    // into the window state at the end without changing its address.
    Binding* b = binding.get();
    QWidget* area = state.window->area;
    QWidget* widget = nullptr;

    switch (control.Kind) {
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control);
            if (box.MultiLine) {
                auto* edit = new PaneEdit(area);
                // Tests one bit, so the values 2 and 3 both keep the vertical bar in view, while 0
                // and 1 show it when the text needs it.
                edit->setVerticalScrollBarPolicy((box.ScrollBars & 2) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAsNeeded);
                edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                edit->setReadOnly(box.Locked);
                if (box.BorderStyle == 0) edit->setFrameShape(QFrame::NoFrame);
                QObject::connect(edit, &PaneEdit::contentsChange, this,
                                 [this, b](qsizetype position, qsizetype removed, qsizetype added) {
                                     Pull_Edit(*b, position, removed, added);
                                 });
                QObject::connect(edit, &PaneEdit::cursorPositionChanged, this,
                                 [this, b] { Pull_Selection(*b); });
                QObject::connect(edit, &PaneEdit::selectionChanged, this, [this, b] { Pull_Selection(*b); });
                // In a scrolling widget the mouse events go to the viewport, while keys and focus
                // go to the widget itself. Both are watched and lead to the same binding.
                edit->viewport()->installEventFilter(this);
                by_object_.insert(edit->viewport(), b);
                widget = edit;
            } else {
                auto* edit = new QLineEdit(area);
                edit->setReadOnly(box.Locked);
                edit->setFrame(box.BorderStyle != 0);
                // Also emitted for the setText in Push; Pull_Text drops that one by looking at
                // pushing_.
                QObject::connect(edit, &QLineEdit::textChanged, this, [this, b] { Pull_Text(*b); });
                QObject::connect(edit, &QLineEdit::cursorPositionChanged, this,
                                 [this, b] { Pull_Selection(*b); });
                QObject::connect(edit, &QLineEdit::selectionChanged, this, [this, b] { Pull_Selection(*b); });
                widget = edit;
            }
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(area);
            // Without this the label would guess the format and could show a caption that looks
            // like markup as rich text.
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case ControlKind::Image:
            widget = new PictureWidget(area);
            break;
        case ControlKind::Shape:
            widget = new ShapeWidget(area);
            break;
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(area);
            combo->setEditable(false);
            // Qt emits activated for the user's choice and not for setCurrentIndex, so the index
            // that Push sets does not come back here.
            QObject::connect(combo, &QComboBox::activated, this, [this, b](int index) {
                auto& model = static_cast<ComboBox&>(*b->control);
                // The box already shows the user's choice. The full push in After_Event sets it
                // back to the model's index if the choice was not allowed or the model took
                // another.
                b->dirty = true;
                if (User_Event_Allowed(model)) model.ListIndex(index);
                After_Event();
            });
            widget = combo;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(area);
            // The option buttons of a form share one parent, and Qt would treat them as a single
            // group. Which ones go off when another goes on is left to the model, and Push shows
            // the result.
            option->setAutoExclusive(false);
            QObject::connect(option, &QRadioButton::clicked, this, [this, b] {
                // Without Qt's grouping a click on a button that is already on turns it off in the
                // widget. The model is set to true regardless, and the full push turns the widget
                // on again.
                b->dirty = true;
                if (User_Event_Allowed(*b->control)) static_cast<OptionButton&>(*b->control).Value(true);
                After_Event();
            });
            widget = option;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(area);
            QObject::connect(check, &QCheckBox::clicked, this, [this, b] {
                auto& model = static_cast<CheckBox&>(*b->control);
                b->dirty = true;
                // The new value is worked out from the model, not from what Qt made of the click:
                // checked becomes unchecked, and both unchecked and grayed become checked.
                if (User_Event_Allowed(model))
                    model.Value(model.Value() == vbChecked ? vbUnchecked : vbChecked);
                After_Event();
            });
            widget = check;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(area);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, this, [this, b] {
                if (User_Event_Allowed(*b->control)) b->control->Fire_Click();
                After_Event();
            });
            widget = button;
            break;
        }
        case ControlKind::Menu:
            break;
    }

    if (widget) {
        widget->setObjectName(QString::fromStdString(control.Full_Name()));
        widget->installEventFilter(this);
        // The filter and this entry belong together: eventFilter leaves an object alone that has
        // no entry, and Widget_Of finds a control's widget through the same table.
        by_object_.insert(widget, b);
        b->widget = widget;
    }
    state.bindings.push_back(std::move(binding));
}

void QtFront::Build_Menus(WindowState& state) {
    Form& form = *state.form;
    // Leaving before menuBar() matters, since that call would create an empty bar in a window
    // without menus.
    if (!form.Has_Menu()) return;
    QMenuBar* bar = state.window->menuBar();
    for (Control* control : form.Controls()) {
        if (control->Kind != ControlKind::Menu) continue;
        auto& menu = static_cast<Menu&>(*control);
        // A menu with a Title is an item below another one; it is built in the inner loop under
        // the title it names.
        if (menu.Title) continue;
        auto binding = std::make_unique<Binding>();
        binding->control = &menu;
        binding->menu = bar->addMenu(QString());
        // The title's action lets Push treat titles and items alike when it sets their visibility
        // and whether they are enabled.
        binding->action = binding->menu->menuAction();
        Binding* title = binding.get();
        state.bindings.push_back(std::move(binding));
        for (Control* other : form.Controls()) {
            if (other->Kind != ControlKind::Menu || static_cast<Menu*>(other)->Title != &menu) continue;
            auto item = std::make_unique<Binding>();
            item->control = other;
            item->action = title->menu->addAction(QString());
            Binding* b = item.get();
            QObject::connect(item->action, &QAction::triggered, this, [this, b] {
                // Qt flips a checkable action before it reports the click, so the check mark is
                // pushed again from the model.
                b->dirty = true;
                if (User_Event_Allowed(*b->control)) b->control->Fire_Click();
                After_Event();
            });
            state.bindings.push_back(std::move(item));
        }
    }
}

// ---- start-up --------------------------------------------------------------------------

void QtFront::Start(std::function<void()> after_start) {
    if (windows_.empty()) return;
    Form& main = *windows_.front()->form;
    FormWindow* window = windows_.front()->window;
    // This makes the form visible in the model; the Sync that follows shows the actual window.
    main.Show_Window();
    Sync();
    // The start-up body runs from the event loop once the window is on the
    // screen and painted, so the window and its loading notice are seen.
    QTimer::singleShot(0, this, [this, &main, window, after_start] {
        QElapsedTimer waited;
        waited.start();
        // Waits for the window to appear on the screen, in steps of up to 20 ms and for about two
        // seconds at most, so that a window that stays covered cannot hold up the start. The
        // user's input is held back meanwhile and does not reach the controls before the start-up
        // body has run.
        while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        // Paints at once. The update() of the event loop would come too late, as Form_Activated
        // may keep the program busy.
        window->repaint();
        // Window_Activated ignores activations until this is set; set before Form_Activated, it
        // lets through those that the start-up body itself causes.
        started_ = true;
        Form_Activated(main);
        After_Event();
        if (after_start) after_start();
    });
}

// ---- from the model to the widgets -------------------------------------------------------

void QtFront::Sync() {
    // Showing or focusing a widget can raise events whose handlers ask for a sync again. The inner
    // call returns at once, and what it would have pushed is left to the rest of this pass or to
    // the next sync.
    if (syncing_) return;
    syncing_ = true;
    // Tells the pull methods and the move and resize handlers that what they hear now comes from
    // here and not from the user.
    pushing_ = true;
    Follow_Ui_Language();
    for (auto& state : windows_) {
        // The order counts. A new scale marks the window and its bindings dirty, so it must be
        // settled before they are pushed; the controls and the window must have their new sizes
        // and fonts before the captions are fitted to them.
        Fit_To_Screen(*state);
        for (auto& binding : state->bindings)
            Push(*binding);
        Push_Window(*state);
        if (state->layout_dirty) Fit_Window(*state);
    }
    // Comes last because a widget cannot take the focus in a window that is not yet shown.
    Push_Focus();
    pushing_ = false;
    syncing_ = false;
}

void QtFront::After_Event() {
    // The first sync shows what the event changed, before an activation that may take long. The
    // activation can change the model again, hence the second one.
    Sync();
    if (!Ui_Busy()) {
        Run_Pending_Activation();
        Sync();
    }
}

void QtFront::Push_Window(WindowState& s) {
    Form& form = *s.form;
    FormWindow* window = s.window;
    bool all = s.dirty;
    s.dirty = false;
    if (all || form.Caption != s.caption) {
        s.caption = form.Caption;
        // The main window centres its caption with blanks; a task bar or a
        // window switcher shows the window system's title from its start, so
        // it gets the caption without them.
        window->setWindowTitle(To_QString(Trim(form.Caption)));
    }
    if (all || form.BackColor != s.back) {
        s.back = form.BackColor;
        QPalette palette = window->area->palette();
        palette.setColor(QPalette::Window, Qt_Colour(form.BackColor));
        window->area->setPalette(palette);
    }
    if (all || form.MousePointer != s.pointer) {
        s.pointer = form.MousePointer;
        Set_Pointer(window->area, form.MousePointer);
    }
    if (all || form.Width != s.width || form.Height != s.height) {
        s.layout_dirty = true;
        s.width = form.Width;
        s.height = form.Height;
        // A form whose Height is 118 pixels' worth of twips gets 100 pixels inside at scale 1. The
        // lower bound of 1 covers forms no higher than the title bar, which would come out at zero
        // or less.
        QSize size(std::max(1, Px(form.Width, s.zoom)),
                   std::max(1, Px(form.Height - kTitleBarTwips, s.zoom)));
        // Noted before the window is resized, so that Window_Resized recognizes the event this
        // causes.
        s.pushed_size = size;
        if (form.BorderStyle == vbSizable)
            window->resize(size);
        else
            window->setFixedSize(size);
    }
    // Follows the resizing because the place depends on the window's size. The form keeps the Left
    // and Top the program gave it even when the window ends up elsewhere to stay on the screen,
    // and since those values are the ones compared, the next sync does not move it again.
    if (all || form.Left != s.left || form.Top != s.top) {
        s.left = form.Left;
        s.top = form.Top;
        // Wherever the program puts a window, all of it stays on the screen.
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        QPoint place(Px(form.Left), Px(form.Top));
        if (screen) {
            QMargins frame = Window_Frame(window);
            QSize outer = window->size().grownBy(frame);
            place = Place_On_Screen(place, outer, screen->availableGeometry());
        }
        window->move(place);
    }
    // The window's real state is looked at too, as the window system can show or hide it without
    // the model knowing. This stands last so that the window appears at its final size and place.
    if (form.Visible != s.visible || window->isVisible() != form.Visible) {
        s.visible = form.Visible;
        if (form.Visible) {
            window->show();
            window->raise();
            window->activateWindow();
        } else {
            window->hide();
        }
    }
}

void QtFront::Push(Binding& b) {
    Control& c = *b.control;
    // Taken and cleared at the start; a binding marked dirty while it is being pushed keeps the
    // mark for the next sync.
    bool all = b.dirty;
    b.dirty = false;

    if (c.Kind == ControlKind::Menu) {
        auto& menu = static_cast<Menu&>(c);
        QAction* action = b.action;
        if (all || menu.Caption != b.text) {
            b.text = menu.Caption;
            // A "-" is a separating line for an item but an ordinary title on the menu bar.
            bool separator = !b.menu && menu.Caption == U"-";
            // A separator has no text: the style would draw it beside the line.
            if (b.menu)
                b.menu->setTitle(To_QString(menu.Caption));
            else
                action->setText(separator ? QString() : To_QString(menu.Caption));
            action->setSeparator(separator);
        }
        // The assignment inside the call notes the value as shown while passing it on; the calls
        // below use the same form.
        if (all || menu.Visible != b.visible) action->setVisible(b.visible = menu.Visible);
        if (all || menu.Enabled != b.enabled) action->setEnabled(b.enabled = menu.Enabled);
        // The action's own state is compared as well, since Qt changes it at a click.
        if (!b.menu && (all || menu.Checked != b.checked || action->isChecked() != menu.Checked)) {
            b.checked = menu.Checked;
            // An action is checkable just while it is checked, so Qt cannot tick an unchecked item
            // by itself. This comes before setChecked, which has no effect on an action that is
            // not checkable.
            action->setCheckable(menu.Checked);
            action->setChecked(menu.Checked);
        }
        if (!b.menu && (all || menu.Shortcut != b.shortcut)) {
            b.shortcut = menu.Shortcut;
            action->setShortcut(QKeySequence(To_QString(menu.Shortcut)));
            // The shortcut works in its own window alone, so several forms can use the same keys
            // for different items.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        return;
    }

    QWidget* w = b.widget;
    const double zoom = b.owner->zoom;
    // A place in the designed layout at the window's scale. Negative widths and heights are raised
    // to 0; negative positions are kept.
    QRect geometry(Px(c.Left, zoom), Px(c.Top, zoom), std::max(0, Px(c.Width, zoom)),
                   std::max(0, Px(c.Height, zoom)));
    QFont font = Font_Of(c, zoom);
    // Must come before the lines below, which overwrite the values compared here. A text box's
    // content is left out: it does not ask for room, and typing would otherwise lay out the window
    // again at every key.
    if (all || geometry != b.geometry || c.Visible != b.visible || font != b.font ||
        (c.Kind != ControlKind::TextBox && Caption_Of(c) != b.text))
        b.owner->layout_dirty = true;
    // b.geometry keeps the designed place, while Fit_Window may put the widget elsewhere. Since
    // each fitting starts from b.geometry, shifts do not add up over time.
    if (all || geometry != b.geometry) w->setGeometry(b.geometry = geometry);
    if (all || c.Enabled != b.enabled) w->setEnabled(b.enabled = c.Enabled);
    if (all || font != b.font) w->setFont(b.font = font);
    if (all || c.ToolTipText != b.tooltip) {
        b.tooltip = c.ToolTipText;
        w->setToolTip(To_QString(c.ToolTipText));
    }
    if (all || c.MousePointer != b.pointer) Set_Pointer(w, b.pointer = c.MousePointer);
    if (all || c.ForeColor != b.fore || c.BackColor != b.back) {
        b.fore = c.ForeColor;
        b.back = c.BackColor;
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, Qt_Colour(c.ForeColor));
        palette.setColor(QPalette::Text, Qt_Colour(c.ForeColor));
        palette.setColor(QPalette::ButtonText, Qt_Colour(c.ForeColor));
        // Base is the colour behind the text being edited; the other kinds keep the one they have.
        if (c.Kind == ControlKind::TextBox) palette.setColor(QPalette::Base, Qt_Colour(c.BackColor));
        palette.setColor(QPalette::Window, Qt_Colour(c.BackColor));
        w->setPalette(palette);
    }

    switch (c.Kind) {
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            auto* multi = qobject_cast<PaneEdit*>(w);
            auto* single = qobject_cast<QLineEdit*>(w);
            bool text_changed = all || !b.shown.Same(box.Text);
            if (text_changed) {
                b.shown.Keep(box.Text);
                // The stored pair belonged to the old text. The length test in the mapping methods
                // would miss a new text of the same length, so the pair is dropped here.
                b.mapped_widget = b.mapped_model = 0;
                if (multi) {
                    size_t length = Widget_Text_Length(box.Text);
                    std::u16string shown;
                    // The spare room lets typing go on without the whole buffer being copied at
                    // the first key: 320,000 units get 11,024 more. It is reserved before the
                    // resize, and the buffer is then moved into the pane with its room.
                    shown.reserve(length + length / 32 + 1024);
                    shown.resize(length);
                    Write_Widget_Text(box.Text, shown.data());
                    multi->Set_Text(std::move(shown));
                }
                if (single) single->setText(To_QString(box.Text));
            }
            if (single && all) single->setAlignment(Alignment_Of(box.Alignment));
            if (multi && all) multi->Set_Alignment(Alignment_Of(box.Alignment));
            // Setting a text moves the widget's caret, so the selection is pushed again after a
            // change of text even when the model's values are the same.
            if (text_changed || box.SelStart != b.sel_start || box.SelLength != b.sel_length) {
                long length = static_cast<long>(box.Text.size());
                // Keeps both ends inside the text: with 10 characters, SelStart 8 and SelLength 5
                // give 8 and 10. A negative length counts as 0.
                long start = std::clamp(box.SelStart, 0L, length);
                long end = std::clamp(start + std::max(0L, box.SelLength), start, length);
                b.sel_start = box.SelStart;
                b.sel_length = box.SelLength;
                int ws = 0, we = 0;
                if (multi) {
                    // The start is mapped first, so that the end is reached by scanning on from
                    // it.
                    ws = static_cast<int>(Widget_Position(b, start));
                    we = end == start ? ws : static_cast<int>(Widget_Position(b, end));
                } else {
                    ws = static_cast<int>(To_Widget_Position(box.Text, start));
                    we = static_cast<int>(To_Widget_Position(box.Text, end));
                }
                if (multi) multi->Set_Selection(ws, we);
                if (single) single->setSelection(ws, we - ws);
            }
            break;
        }
        case ControlKind::Label: {
            auto& label = static_cast<Label&>(c);
            auto* q = static_cast<QLabel*>(w);
            if (all || label.Caption != b.text) {
                b.text = label.Caption;
                q->setText(Caption_Text(label.Caption));
            }
            if (all) {
                q->setAlignment(Alignment_Of(label.Alignment) | Qt::AlignTop);
                q->setWordWrap(label.WordWrap);
                q->setAutoFillBackground(label.BackStyle == 1);
            }
            break;
        }
        case ControlKind::Image: {
            auto& image = static_cast<Image&>(c);
            if (all || image.Picture != b.picture) {
                b.picture = image.Picture;
                // The picture is a plain field, so setting it repaints nothing; update() asks for
                // that.
                static_cast<PictureWidget*>(w)->picture = image.Picture;
                w->update();
            }
            break;
        }
        case ControlKind::Shape: {
            auto& shape = static_cast<Shape&>(c);
            auto* q = static_cast<ShapeWidget*>(w);
            // The widget's own fields serve as the copy of what was last shown, so shapes need
            // none in the binding.
            if (q->fill_style != shape.FillStyle || q->fill_colour != shape.FillColor ||
                q->border_style != shape.BorderStyle || q->border_colour != shape.BorderColor || all) {
                q->fill_style = shape.FillStyle;
                q->fill_colour = shape.FillColor;
                q->border_style = shape.BorderStyle;
                q->border_colour = shape.BorderColor;
                q->update();
            }
            break;
        }
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(c);
            auto* q = static_cast<QComboBox*>(w);
            // The list is copied out and compared as a whole at each sync, so the cost of a sync
            // grows with the length of the lists.
            std::vector<Text> items;
            items.reserve(static_cast<size_t>(combo.ListCount()));
            for (long i = 0; i < combo.ListCount(); ++i)
                items.push_back(combo.List(i));
            bool items_changed = all || items != b.items;
            if (items_changed) {
                b.items = items;
                q->clear();
                for (const Text& item : items)
                    q->addItem(To_QString(item));
            }
            // Qt selects the first entry by itself when items are added to an empty box, so the
            // index is set again after a change of items. An index of -1 leaves nothing selected.
            if (items_changed || combo.ListIndex() != b.list_index ||
                q->currentIndex() != combo.ListIndex()) {
                b.list_index = combo.ListIndex();
                q->setCurrentIndex(static_cast<int>(combo.ListIndex()));
            }
            break;
        }
        case ControlKind::OptionButton: {
            auto& option = static_cast<OptionButton&>(c);
            auto* q = static_cast<QRadioButton*>(w);
            if (all || option.Caption != b.text) q->setText(Caption_Text(b.text = option.Caption));
            // The button's real state counts too, because a click changes it before the model
            // hears of it.
            if (all || option.Value() != (b.value == 1) || q->isChecked() != option.Value()) {
                b.value = option.Value() ? 1 : 0;
                q->setChecked(option.Value());
            }
            if (all) q->setAutoFillBackground(true);
            break;
        }
        case ControlKind::CheckBox: {
            auto& check = static_cast<CheckBox&>(c);
            auto* q = static_cast<QCheckBox*>(w);
            if (all || check.Caption != b.text) q->setText(Caption_Text(b.text = check.Caption));
            if (all || check.Value() != b.value) {
                b.value = check.Value();
                // A value that is neither checked nor grayed is shown as unchecked.
                q->setCheckState(b.value == vbChecked  ? Qt::Checked
                                 : b.value == vbGrayed ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
            }
            if (all) q->setAutoFillBackground(true);
            break;
        }
        case ControlKind::CommandButton: {
            auto& button = static_cast<CommandButton&>(c);
            if (all || button.Caption != b.text)
                static_cast<QPushButton*>(w)->setText(Caption_Text(b.text = button.Caption));
            break;
        }
        case ControlKind::Menu:
            break;
    }

    // Shown after its other properties are set, so that the control does not appear with old ones.
    // The layout test above needs the old b.visible, a further reason to leave this to the end.
    if (all || c.Visible != b.visible) w->setVisible(b.visible = c.Visible);
}

// Every widget of the window at its designed place, fitted to its text.
void QtFront::Fit_Window(WindowState& s) {
    s.layout_dirty = false;
    std::vector<FitControl> controls;
    for (auto& binding : s.bindings) {
        Binding& b = *binding;
        // A hidden control takes no part, so its room is free for the captions beside it.
        if (!b.widget || !b.control->Visible) continue;
        FitControl fit;
        fit.widget = b.widget;
        // The designed place, not the widget's present one, which an earlier fitting may have
        // changed.
        fit.box = b.geometry;
        switch (b.control->Kind) {
            case ControlKind::Label: {
                auto& label = static_cast<Label&>(*b.control);
                fit.role = FitControl::Caption;
                fit.alignment = Alignment_Of(label.Alignment);
                // Taken from the model and not from the label, where a fitting may have turned
                // wrapping off.
                fit.may_wrap = label.WordWrap;
                break;
            }
            case ControlKind::CheckBox:
            case ControlKind::OptionButton:
            case ControlKind::CommandButton:
                fit.role = FitControl::Caption;
                break;
            case ControlKind::Shape:
                fit.role = FitControl::Background;
                break;
            case ControlKind::Image:
                fit.role = FitControl::Picture;
                break;
            default:
                // Text boxes and combo boxes end up here, and so would a new kind of control.
                fit.role = FitControl::Solid;
        }
        controls.push_back(fit);
    }
    // menuWidget(), not menuBar(): the latter would give a window without
    // menus an empty bar.
    QWidget* bar = s.window->menuWidget();
    // The window's inner size includes its menu bar, but the area of the controls lies below it:
    // 300 pixels inside with a bar of 22 leave 278.
    int menu_height = s.form->Has_Menu() && bar ? bar->sizeHint().height() : 0;
    Fit_Controls(controls, Px(s.form->Width, s.zoom),
                 Px(s.form->Height - kTitleBarTwips, s.zoom) - menu_height);
}

// A window of fixed size that the screen cannot hold as designed is drawn
// smaller as a whole; the main window, which the program sizes to the
// screen, keeps its scale.
void QtFront::Fit_To_Screen(WindowState& s) {
    Form& form = *s.form;
    double zoom = 1.0;
    QScreen* screen = s.window->screen() ? s.window->screen() : QGuiApplication::primaryScreen();
    if (form.BorderStyle != vbSizable && screen) {
        // Measured without the present scale; otherwise a window already made smaller would seem
        // to fit and go back to full size at the next sync.
        QSize designed(Px(form.Width), Px(form.Height - kTitleBarTwips));
        zoom = Screen_Fit_Zoom(designed, screen->availableGeometry(), Window_Frame(s.window));
    }
    // The same screen, size and frame give exactly the same number, so comparing for equality is
    // enough. The test runs at each sync and notices a move to another screen or a frame that has
    // become known.
    if (zoom == s.zoom) return;
    s.zoom = zoom;
    // Sizes, places and fonts all depend on the scale, so the window and its controls are pushed
    // in full in the same sync.
    s.dirty = true;
    for (auto& binding : s.bindings)
        binding->dirty = true;
}

// Qt's own texts follow the interface language: its Finnish translations
// (the distribution's files; none found is no error) while it is Finnish.
void QtFront::Follow_Ui_Language() {
    const int finnish = English_Ui() ? 0 : 1;
    // Runs at each sync, but goes on just when the language has changed.
    if (finnish == finnish_shown_) return;
    finnish_shown_ = finnish;
    for (QTranslator* translator : translators_) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators_.clear();
    // Qt's built-in texts are English, so with no translator installed nothing more is needed.
    if (!finnish) return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_fi"}) {
        auto* translator = new QTranslator(this);
        if (translator->load(QString::fromLatin1(catalogue), folder) &&
            QCoreApplication::installTranslator(translator))
            translators_.push_back(translator);
        else
            delete translator;
    }
}

void QtFront::Push_Focus() {
    Control* focus = Focused_Control();
    // The focus is pushed when the model's choice changes, not at each sync; otherwise a window
    // the user has just left would pull the focus back.
    if (focus == shown_focus_) return;
    // Noted before the checks below, so a control whose form is hidden is not tried again at each
    // sync.
    shown_focus_ = focus;
    if (!focus) return;
    QWidget* widget = Widget_Of(*focus);
    if (!widget || !focus->Parent() || !focus->Parent()->Visible) return;
    QWidget* window = widget->window();
    if (!window->isActiveWindow()) window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

// ---- from the widgets to the model -------------------------------------------------------

// The program's position of a pane position, scanning from the last pair
// mapped where that lies before it.
long QtFront::Model_Position(Binding& b, long widget_position) {
    const Text& text = static_cast<TextBox&>(*b.control).Text;
    // The stored pair is used while the text has the length it was taken at and the wanted place
    // does not lie before it; else the scan starts at 0. The length does not reveal a change that
    // keeps it, so Push and Pull_Text reset the pair when they replace the text.
    if (b.mapped_size != text.size() || b.mapped_model > static_cast<long>(text.size()) ||
        widget_position < b.mapped_widget) {
        b.mapped_widget = b.mapped_model = 0;
    }
    // With the pair 100 and 105 stored, pane position 103 is found by scanning 3 units from the
    // program's position 105; three plain letters there give 108.
    long model =
        b.mapped_model + From_Widget_Position(TextView(text).substr(static_cast<size_t>(b.mapped_model)),
                                              widget_position - b.mapped_widget);
    b.mapped_widget = widget_position;
    b.mapped_model = model;
    b.mapped_size = text.size();
    return model;
}

// The pane position of a program's position, the other way round: the
// caret that a run moves on through a long pane is mapped from where it was.
long QtFront::Widget_Position(Binding& b, long model_position) {
    const Text& text = static_cast<TextBox&>(*b.control).Text;
    // The same test as in Model_Position, with the program's position as the one that must not lie
    // before the stored pair.
    if (b.mapped_size != text.size() || b.mapped_model > static_cast<long>(text.size()) ||
        model_position < b.mapped_model) {
        b.mapped_widget = b.mapped_model = 0;
    }
    long widget =
        b.mapped_widget + To_Widget_Position(TextView(text).substr(static_cast<size_t>(b.mapped_model)),
                                             model_position - b.mapped_model);
    // A position between the CR and the LF of a line break is no place to
    // go on from.
    const auto at = static_cast<size_t>(model_position);
    // In "a\r\nb" position 2 is such a place: its result is returned but not stored. Position 1,
    // before the CR, is stored.
    if (!(at > 0 && at < text.size() && text[at - 1] == U'\r' && text[at] == U'\n')) {
        b.mapped_widget = widget;
        b.mapped_model = model_position;
        b.mapped_size = text.size();
    }
    return widget;
}

void QtFront::Pull_Text(Binding& b) {
    if (pushing_) return;
    auto& box = static_cast<TextBox&>(*b.control);
    Text text;
    if (auto* multi = qobject_cast<PaneEdit*>(b.widget)) text = From_Widget_Text(multi->Text_View());
    if (auto* single = qobject_cast<QLineEdit*>(b.widget)) text = From_QString(single->text());
    // No change is reported when the widget's text is what the model already has.
    if (text == box.Text) return;
    box.Text = std::move(text);
    b.mapped_widget = b.mapped_model = 0;
    Text_Pulled(b);
}

// An edit in a pane changes the program's text by the same piece, so that
// typing in a long pane does not convert all of it at every key. When the
// program's text is no longer the one the pane last showed (the program
// changed it and the pane has not shown that yet), the pane's whole text is
// taken, as for a one-line box.
void QtFront::Pull_Edit(Binding& b, qsizetype position, qsizetype removed, qsizetype added) {
    // A change that neither removes nor adds text leaves the model as it is.
    if (pushing_ || (removed == 0 && added == 0)) return;
    auto& box = static_cast<TextBox&>(*b.control);
    auto* pane = static_cast<PaneEdit*>(b.widget);
    if (!b.shown.Same(box.Text)) {
        Pull_Text(b);
        return;
    }
    std::u16string_view now = pane->Text_View();
    // Both ends are mapped while the model still holds the text from before the edit, in which
    // position and removed are counted; the added piece comes from the pane's new text. Replacing
    // "bc" in "abcd" by "x" gives position 1, removed 2 and added 1, so from is 1, to is 3, the
    // model becomes "axd" and the stored pair 2 and 2.
    long from = Model_Position(b, static_cast<long>(position));
    long to = Model_Position(b, static_cast<long>(position + removed));
    Text inserted = From_Widget_Text(now.substr(static_cast<size_t>(position), static_cast<size_t>(added)));
    // Room to grow, as in the pane's own buffer: a long text is not doubled
    // at the first key typed into it.
    size_t need = box.Text.size() - static_cast<size_t>(to - from) + inserted.size();
    // A text that needs 32,000 characters gets room for 34,024, so the next keys fit without
    // copying it again.
    if (need > box.Text.capacity()) box.Text.reserve(need + need / 32 + 1024);
    box.Text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), inserted);
    // The pair now stands at the end of the inserted piece, where the caret usually is, so the
    // next key is mapped with hardly any scanning.
    b.mapped_widget = static_cast<long>(position + added);
    b.mapped_model = from + static_cast<long>(inserted.size());
    b.mapped_size = box.Text.size();
    Text_Pulled(b);
}

void QtFront::Text_Pulled(Binding& b) {
    auto& box = static_cast<TextBox&>(*b.control);
    // Marks the text as shown; otherwise the next sync would set it in the widget again and
    // disturb the caret.
    b.shown.Keep(box.Text);
    // Done before Fire_Change, so the handler finds the caret where the edit left it.
    Pull_Selection(b);
    // While the program is busy the model still takes the text, but the Change handler is not run
    // in the middle of its work.
    if (!Ui_Busy()) {
        box.Fire_Change();
        After_Event();
    }
}

void QtFront::Pull_Selection(Binding& b) {
    if (pushing_) return;
    auto& box = static_cast<TextBox&>(*b.control);
    int anchor = 0;
    int position = 0;
    if (auto* multi = qobject_cast<PaneEdit*>(b.widget)) {
        anchor = static_cast<int>(multi->Anchor());
        position = static_cast<int>(multi->Position());
    }
    if (auto* single = qobject_cast<QLineEdit*>(b.widget)) {
        position = single->cursorPosition();
        anchor = position;
        if (single->hasSelectedText()) {
            int start = single->selectionStart();
            int end = start + static_cast<int>(single->selectedText().size());
            // A QLineEdit tells the selected range and the caret, and the anchor is the end where
            // the caret is not: with 2 to 5 selected and the caret at 2, it is 5.
            anchor = position == start ? end : start;
        }
    }
    long start = 0, end = 0;
    // The model's selection is a start and a length without direction, so the smaller position
    // goes first. In a pane that also lets the second mapping scan on from the first.
    if (qobject_cast<PaneEdit*>(b.widget)) {
        start = Model_Position(b, std::min(anchor, position));
        end = anchor == position ? start : Model_Position(b, std::max(anchor, position));
    } else {
        start = From_Widget_Position(box.Text, std::min(anchor, position));
        end = From_Widget_Position(box.Text, std::max(anchor, position));
    }
    box.SelStart = start;
    box.SelLength = end - start;
    // Noted as already shown. Pushing it back would set the caret at the end of the selection even
    // when the user selected backwards.
    b.sel_start = box.SelStart;
    b.sel_length = box.SelLength;
}

// ---- window events --------------------------------------------------------------------

void QtFront::Window_Activated(FormWindow& window) {
    // Before the start-up, the first activation belongs to Start.
    if (closing_ || !started_) return;
    Form* form = &window.form;
    // Runs from the event loop, not inside the window system's event.
    QTimer::singleShot(0, this, [this, form] {
        // The form may have been hidden between the window system's event and this call.
        if (!form->Visible) return;
        Form_Activated(*form);
        After_Event();
    });
}

void QtFront::Window_Closing(FormWindow& window, QCloseEvent* event) {
    if (closing_) return;
    Form& form = window.form;
    // The model has hidden the form already, so the window just closes and its handler is not
    // asked again.
    if (!form.Visible) {
        event->accept();
        return;
    }
    int cancel = 0;
    form.Form_QueryUnload(cancel, vbFormControlMenu);
    // The handler refused. The sync is still needed, since it may have changed something before
    // refusing.
    if (cancel) {
        event->ignore();
        After_Event();
        return;
    }
    // Closing the first window ends the program; closing another one hides its form.
    if (State_Of(form) == windows_.front().get()) End_Program();
    form.Hide();
    event->accept();
    After_Event();
}

void QtFront::Window_Resized(FormWindow& window) {
    if (closing_) return;
    WindowState* s = State_Of(window.form);
    if (!s || pushing_) return;
    QSize size = window.size();
    if (size == s->pushed_size) return;
    s->pushed_size = size;
    Form& form = window.form;
    // No scale is applied here: Fit_To_Screen keeps sizable windows at 1, and the others have a
    // fixed size that the user cannot change.
    long width = size.width() * kTwipsPerPixel;
    long height = size.height() * kTwipsPerPixel + kTitleBarTwips;
    if (width == form.Width && height == form.Height) return;
    // Written to the form and to the last pushed values together, so that the next sync does not
    // resize the window in answer to the user's own resizing.
    form.Width = s->width = width;
    form.Height = s->height = height;
    form.Form_Resize();
    After_Event();
}

// The forms read their keys from their controls (Esc closes a window from
// the control that has the focus). A window the window system activated
// without focusing a control of it gets the keys itself: they go to the
// control it would focus, its last focused one or the form's active
// control, else the first control of its tab order.
bool QtFront::Pass_Window_Key(FormWindow& window, QEvent* event) {
    // control_key_ is the event the filter has already seen at a control. If the control ignored
    // it, Qt hands it on to the window, and sending it down again would fire the form's key
    // handlers twice.
    if (closing_ || event == control_key_) return false;
    QWidget* focus = QApplication::focusWidget();
    // With the focus inside the window Qt delivers the key to the right control itself.
    if (focus && window.isAncestorOf(focus)) return false;
    const auto takes_keys = [&](QWidget* widget) {
        return widget && window.isAncestorOf(widget) && Binding_Of(widget) && widget->isVisible() &&
               widget->isEnabled();
    };
    // For a window without the focus this is the child that had it last.
    QWidget* target = window.focusWidget();
    if (!takes_keys(target) && window.form.ActiveControl()) target = Widget_Of(*window.form.ActiveControl());
    if (!takes_keys(target)) {
        target = nullptr;
        // The focus chain of a window is a ring through its widgets.
        int left = 10000;
        // The count bounds the walk in case the ring does not lead back to the window.
        for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window && left-- > 0;
             widget = widget->nextInFocusChain())
            if ((widget->focusPolicy() & Qt::TabFocus) && takes_keys(widget)) {
                target = widget;
                break;
            }
    }
    if (!target) return false;
    // Delivered at once and through eventFilter, so the model's key events fire as if the control
    // had the focus. The key counts as handled whatever the control does with it.
    QApplication::sendEvent(target, event);
    return true;
}

void QtFront::Window_Moved(FormWindow& window) {
    if (closing_) return;
    WindowState* s = State_Of(window.form);
    if (!s || pushing_ || !window.isVisible()) return;
    // x() and y() include the frame, as does the move() in Push_Window, so the position goes both
    // ways without drifting. The last pushed values are set too, or the next sync would move the
    // window again.
    window.form.Left = s->left = window.x() * kTwipsPerPixel;
    window.form.Top = s->top = window.y() * kTwipsPerPixel;
}

// ---- the user's events ------------------------------------------------------------------

bool QtFront::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false;
    Binding* b = Binding_Of(watched);
    if (!b) return false;
    Control& c = *b->control;

    switch (event->type()) {
        case QEvent::KeyPress: {
            // Lets Pass_Window_Key recognize this same event when it climbs up to the window.
            control_key_ = event;
            auto* key = static_cast<QKeyEvent*>(event);
            int code = Vb_Key_Code(key->key(), key->modifiers() & Qt::KeypadModifier);
            int shift = Vb_Shift_State(key->modifiers());
            bool swallow = (key->modifiers() & Qt::ControlModifier) && Is_Command_Key(key->key());
            const std::pair<const Control*, int> pressed(&c, key->key());
            // Noted even when the model may not have the key now, so that its release is matched
            // later. A key held down repeats its press but is entered once.
            if (std::find(pressed_keys_.begin(), pressed_keys_.end(), pressed) == pressed_keys_.end())
                pressed_keys_.push_back(pressed);
            // The handlers run before the widget gets the key, KeyDown first and then KeyPress for
            // a key that gives a single character. Ctrl+K fires KeyDown, but no KeyPress for its
            // control character, and is then kept from the editor; for other keys the false
            // returned below lets the widget act on them.
            if (User_Event_Allowed(c, code)) {
                if (code) c.Fire_KeyDown(code, shift);
                if (!key->text().isEmpty() && key->text().size() == 1 && !swallow)
                    c.Fire_KeyPress(key->text().at(0).unicode());
                After_Event();
            }
            return swallow;
        }
        case QEvent::KeyRelease: {
            control_key_ = event;
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key sends releases between its repeated presses; they are passed over, so
            // KeyUp comes once, when the key is really let go.
            if (key->isAutoRepeat()) return false;
            // A release whose press went elsewhere (the Esc that closed a
            // menu or a message box over the control) is not the control's.
            auto pressed = std::find(pressed_keys_.begin(), pressed_keys_.end(),
                                     std::pair<const Control*, int>(&c, key->key()));
            if (pressed == pressed_keys_.end()) return false;
            pressed_keys_.erase(pressed);
            int code = Vb_Key_Code(key->key(), key->modifiers() & Qt::KeypadModifier);
            if (code && User_Event_Allowed(c, code)) {
                c.Fire_KeyUp(code, Vb_Shift_State(key->modifiers()));
                After_Event();
            }
            return false;
        }
        case QEvent::ShortcutOverride: {
            // A menu shortcut of the form (Ctrl+C, Ctrl+X, Ctrl+A) goes to the
            // menu, as on the original platform, not to the editor.
            auto* key = static_cast<QKeyEvent*>(event);
            // Ignoring the event and returning true keeps it from the editor, which would
            // otherwise claim the key for itself; Qt then looks for a shortcut and finds the
            // menu's action. A disabled item is passed over and leaves the key to the editor.
            QKeySequence pressed(key->keyCombination());
            for (Control* other : c.Parent() ? c.Parent()->Controls() : std::vector<Control*>{}) {
                if (other->Kind != ControlKind::Menu) continue;
                auto* menu = static_cast<Menu*>(other);
                if (!menu->Shortcut.empty() && menu->Enabled &&
                    QKeySequence(To_QString(menu->Shortcut)).matches(pressed) == QKeySequence::ExactMatch) {
                    event->ignore();
                    return true;
                }
            }
            return false;
        }
        case QEvent::FocusIn:
            // When Push_Focus caused the event the model already names this control, and no focus
            // change is reported to it.
            if (Focused_Control() != &c) {
                Set_Focus(&c);
                // Set before After_Event, so that Push_Focus does not push a focus the widget
                // already has.
                shown_focus_ = &c;
                After_Event();
            }
            shown_focus_ = Focused_Control();
            return false;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (User_Event_Allowed(c)) {
                // The model counts in designed units, so the scale is taken out: pixel 50 in a
                // window drawn at 0.5 is 100 in the design.
                QPointF at = mouse->position() / b->owner->zoom;
                c.Fire_MouseDown(Button_Of(mouse->button()), Vb_Shift_State(mouse->modifiers()),
                                 static_cast<float>(at.x() * kTwipsPerPixel),
                                 static_cast<float>(at.y() * kTwipsPerPixel));
                After_Event();
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!User_Event_Allowed(c)) return false;
            QPointF at = mouse->position() / b->owner->zoom;
            c.Fire_MouseUp(Button_Of(mouse->button()), Vb_Shift_State(mouse->modifiers()),
                           static_cast<float>(at.x() * kTwipsPerPixel),
                           static_cast<float>(at.y() * kTwipsPerPixel));
            // Qt's labels and the picture widget give no click signal of the kind buttons have, so
            // Click is made here, after MouseUp. It needs the left button and a release inside the
            // control; dragging off before letting go cancels it.
            if ((c.Kind == ControlKind::Label || c.Kind == ControlKind::Image) &&
                mouse->button() == Qt::LeftButton && b->widget->rect().contains(mouse->position().toPoint()))
                c.Fire_Click();
            After_Event();
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!User_Event_Allowed(c)) return false;
            if (c.Kind == ControlKind::TextBox) {
                // The handler reads the caret where the double click fell.
                auto& box = static_cast<TextBox&>(c);
                // Stays -1 when no caret place was found, and the selection is then left as it
                // was.
                int at = -1;
                if (auto* multi = qobject_cast<PaneEdit*>(b->widget))
                    at = static_cast<int>(multi->Position_At(mouse->position().toPoint()));
                if (auto* single = qobject_cast<QLineEdit*>(b->widget))
                    at = single->cursorPositionAt(mouse->position().toPoint());
                if (at >= 0) {
                    // Written to the last pushed values too, so that the sync after the handler
                    // does not move the widget's caret. The widget gets the double click after the
                    // filter and makes its own selection.
                    box.SelStart = b->sel_start = From_Widget_Position(box.Text, at);
                    box.SelLength = b->sel_length = 0;
                }
            }
            c.Fire_DblClick();
            After_Event();
            return false;
        }
        default:
            return false;
    }
}

// ---- look-ups ----------------------------------------------------------------------------

QtFront::Binding* QtFront::Binding_Of(QObject* object) const {
    // Null for an object that is not watched; a pane's viewport gives the pane's binding.
    return by_object_.value(object, nullptr);
}

QtFront::WindowState* QtFront::State_Of(const Form& form) const {
    for (auto& state : windows_)
        if (state->form == &form) return state.get();
    return nullptr;
}

QWidget* QtFront::Widget_Of(const Control& control) const {
    // Searches the whole table, which is keyed by widget. A pane is listed twice, but both entries
    // lead to the pane itself. Menus are not in the table and give null.
    for (auto it = by_object_.begin(); it != by_object_.end(); ++it)
        if (it.value()->control == &control) return it.value()->widget;
    return nullptr;
}

FormWindow* QtFront::Window_Of(const Form& form) const {
    WindowState* state = State_Of(form);
    return state ? state->window : nullptr;
}

}  // namespace quorva
