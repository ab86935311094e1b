#include "app/self_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/qt_front.h"
#include "app/qt_services.h"
#include "app/qt_widgets.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "ui/pane_text.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

namespace {

int g_failures = 0;

void Check(bool ok, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++g_failures;
}

std::string Show(const QString& text) {
    return text.toStdString();
}

void Type(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

QAction* Action_Of(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

void Click(QWidget* widget) {
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// ---- captions that fit ----------------------------------------------------------------

// The rectangle, in the area's coordinates, that a caption widget draws its
// text into, and whether the text fits in it. Measured from the widget as
// the style lays it out, not from the sizes the front chose.
struct CaptionPlace {
    QRect text;  // where the text is drawn
    bool fits = true;
    std::string why;
};

CaptionPlace Place_Of_Caption(QWidget* widget) {
    CaptionPlace place;
    QString text;
    QRect room;
    QFontMetrics metrics(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        room = label->contentsRect();
        if (label->wordWrap()) {
            int height = label->heightForWidth(room.width());
            place.fits = height <= room.height();
            place.text = room;
            if (!place.fits)
                place.why = "wraps to " + std::to_string(height) + " px in " + std::to_string(room.height());
        } else {
            QSize size = metrics.size(Qt::TextExpandTabs, text);
            place.fits = size.width() <= room.width() && metrics.height() <= room.height() + 1;
            place.text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, room);
            if (!place.fits)
                place.why = std::to_string(size.width()) + " px of text in " + std::to_string(room.width());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        QStyle::SubElement element = qobject_cast<QCheckBox*>(widget)      ? QStyle::SE_CheckBoxContents
                                     : qobject_cast<QRadioButton*>(widget) ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_PushButtonContents;
        room = button->style()->subElementRect(element, &option, button);
        int width = metrics.horizontalAdvance(text);
        place.fits = width <= room.width();
        place.text = QStyle::alignedRect(Qt::LeftToRight,
                                         qobject_cast<QPushButton*>(widget) ? Qt::AlignCenter : Qt::AlignLeft,
                                         QSize(std::min(width, room.width()), metrics.height()), room);
        if (!place.fits) place.why = std::to_string(width) + " px of text in " + std::to_string(room.width());
    }
    place.text.translate(widget->pos());
    return place;
}

bool Is_Picture(QWidget* widget) {
    return dynamic_cast<PictureWidget*>(widget) || dynamic_cast<ShapeWidget*>(widget);
}

// Every window of the program as it is now: each caption fits its control,
// lies inside the window and is covered by no other control; every box ends
// inside the window; no menu separator carries text.
void Check_Window_Captions(QtFront& front, Form& form, const std::string& setting) {
    FormWindow* window = front.Window_Of(form);
    if (!window) return;
    QWidget* area = window->area;
    std::string where = setting + ", " + form.Name + ": ";
    QList<QWidget*> widgets;
    for (QObject* child : area->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible()) widgets.push_back(w);
    int checked = 0;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        std::string name = w->objectName().toStdString();
        bool box = qobject_cast<PaneEdit*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        if (box)
            Check(w->geometry().right() < area->width(), where + name + " ends inside the window (" +
                                                             std::to_string(w->geometry().right() + 1) +
                                                             " of " + std::to_string(area->width()) + " px)");
        bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
        QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                       : caption                ? static_cast<QAbstractButton*>(w)->text()
                                                : QString();
        if (!caption || text.trimmed().isEmpty()) continue;
        ++checked;
        CaptionPlace place = Place_Of_Caption(w);
        std::string shown = "\"" + text.toStdString() + "\"";
        if (!place.fits) Check(false, where + name + " " + shown + " fits its control: " + place.why);
        if (place.text.left() < 0 || place.text.right() >= area->width())
            Check(false, where + name + " " + shown + " lies inside the window");
        // Controls above it (created later) must not cover its text, nor may
        // another caption's text run into it.
        for (qsizetype j = 0; j < widgets.size(); ++j) {
            QWidget* other = widgets[j];
            if (j == i || Is_Picture(other)) continue;
            bool other_caption = qobject_cast<QLabel*>(other) || qobject_cast<QAbstractButton*>(other);
            QRect covers = other_caption ? Place_Of_Caption(other).text : other->geometry();
            if ((other_caption || j > i) && covers.intersects(place.text))
                Check(false,
                      where + name + " " + shown + " is not covered by " + other->objectName().toStdString());
        }
    }
    Check(checked > 0 || form.Name != "Form1",
          where + "captions were measured (" + std::to_string(checked) + ")");

    // Two labels side by side in a row stay at least a wide letter apart,
    // so that they read as two commands, not one phrase.
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        for (qsizetype j = 0; j < widgets.size(); ++j) {
            QWidget *a = widgets[i], *b = widgets[j];
            auto* la = qobject_cast<QLabel*>(a);
            auto* lb = qobject_cast<QLabel*>(b);
            if (i == j || !la || !lb || la->text().trimmed().isEmpty() || lb->text().trimmed().isEmpty())
                continue;
            QRect ta = Place_Of_Caption(a).text, tb = Place_Of_Caption(b).text;
            int overlap = std::min(ta.bottom(), tb.bottom()) - std::max(ta.top(), tb.top());
            if (overlap <= 0 || ta.right() >= tb.left()) continue;
            int apart = tb.left() - ta.right() - 1;
            int letter = QFontMetrics(a->font()).horizontalAdvance(QLatin1Char('M'));
            if (apart < letter)
                Check(false, where + "\"" + la->text().toStdString() + "\" and \"" +
                                 lb->text().toStdString() + "\" stand apart (" + std::to_string(apart) +
                                 " px)");
        }
    }

    // The command row reads in its designed order at every scale: each
    // visible command stands to the right of the one before it.
    if (&form == &Form1) {
        QWidget* before = nullptr;
        for (auto& label : Form1.Label1) {
            QWidget* w = front.Widget_Of(label);
            if (!w || !w->isVisible() || label.Top != Form1.Label1[0].Top) continue;
            if (before)
                Check(Place_Of_Caption(before).text.right() < Place_Of_Caption(w).text.left(),
                      where + "the command row keeps its order: " +
                          static_cast<QLabel*>(before)->text().toStdString() + " before " +
                          static_cast<QLabel*>(w)->text().toStdString());
            before = w;
        }
    }

    // The window lies on the screen, and every control, picture and box in
    // it lies inside the window.
    if (QScreen* screen = window->screen()) {
        QRect room = screen->availableGeometry();
        QRect outer = window->frameGeometry();
        Check(room.contains(outer), where + "the window lies on the screen (" + std::to_string(outer.x()) +
                                        "," + std::to_string(outer.y()) + " " +
                                        std::to_string(outer.width()) + "x" + std::to_string(outer.height()) +
                                        " on " + std::to_string(room.width()) + "x" +
                                        std::to_string(room.height()) + ")");
    }
    for (QWidget* w : widgets) {
        // Bands drawn under the others may run past the edge; a caption's
        // text is measured above.
        if (dynamic_cast<ShapeWidget*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            continue;
        QRect g = w->geometry();
        if (g.isEmpty()) continue;
        if (!area->rect().contains(g))
            Check(false, where + w->objectName().toStdString() + " lies inside the window (" +
                             std::to_string(g.right() + 1) + "x" + std::to_string(g.bottom() + 1) + " in " +
                             std::to_string(area->width()) + "x" + std::to_string(area->height()) + ")");
    }
    Check(!window->windowIcon().pixmap(32, 32).isNull(), where + "the window has the program's icon");
    if (QMenuBar* bar = window->findChild<QMenuBar*>()) {
        for (QMenu* menu : bar->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->isSeparator() && !action->text().isEmpty())
                    Check(false, where + "a separator of the " + menu->title().toStdString() +
                                     " menu shows text: " + action->text().toStdString());
    }
}

// Shows every window in the current interface language, checks its captions
// and, when asked for, keeps a picture of it for a person to look at.
void Check_All_Windows(QtFront& front, const std::string& language) {
    std::string setting = language + " at " + std::to_string(qRound(qApp->devicePixelRatio() * 100)) + " %";
    const char* pictures = std::getenv("QUORVA_SELF_TEST_PICTURES");
    for (Form* form : All_Forms()) {
        bool was_visible = form->Visible;
        if (form != &Form1) form->Show();
        front.After_Event();
        QApplication::processEvents();
        Check_Window_Captions(front, *form, setting);
        if (pictures) {
            QDir().mkpath(QString::fromLocal8Bit(pictures));
            QString file =
                QString::fromLocal8Bit(pictures) + QStringLiteral("/%1-%2-%3.png")
                                                       .arg(QString::fromStdString(form->Name))
                                                       .arg(QString::fromStdString(language))
                                                       .arg(qRound(qApp->devicePixelRatio() * 100));
            front.Window_Of(*form)->grab().save(file);
            int n = 0;
            for (QMenu* menu : front.Window_Of(*form)->findChildren<QMenu*>()) {
                menu->adjustSize();
                menu->grab().save(
                    QString(file).replace(QStringLiteral(".png"), QStringLiteral("-menu%1.png").arg(++n)));
            }
        }
        if (!was_visible) form->Hide();
        front.After_Event();
    }
}

// Saves a word pair through the user-databases window and checks that it
// lands in the user's folder, not beside the program, and that the next
// translation uses it. Run only when XDG_DATA_HOME names a folder for it, so
// a self-test never writes into a person's own databases.
void Check_User_Entry(QtFront& front) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (!xdg || !*xdg) {
        std::fprintf(stderr, "skipped: saving a user entry (XDG_DATA_HOME is not set)\n");
        return;
    }
    namespace fs = std::filesystem;
    fs::path expected = fs::path(xdg) / "quorva";
    std::error_code ec;
    Check(fs::equivalent(User_Folder(), expected, ec),
          "the user's folder is XDG_DATA_HOME/quorva: " + User_Folder());
    Form2.Show();
    front.After_Event();
    Form2.Text1[0].Text = U"kvorvatti";
    Form2.Text1[1].Text = U"quorvatest";
    front.Sync();
    Click(front.Widget_Of(Form2.Image3));
    QApplication::processEvents();
    Form2.Hide();
    front.After_Event();
    Check(fs::exists(expected / "Finnish.oma"),
          "the entry is saved in " + (expected / "Finnish.oma").string());
    Check(!fs::exists(fs::path(Program_Folder()) / "Finnish.oma"), "nothing is saved beside the program");

    Form1.Text1[0].Text = U"Kvorvatti on suuri.";
    Form1.Text1[1].Text.clear();
    front.Sync();
    Click(front.Widget_Of(Form1.Label1[4]));
    QApplication::processEvents();
    Check(LCase(Form1.Text1[1].Text).find(U"quorvatest") != Text::npos,
          "the translation uses the saved entry: " + To_Utf8(Form1.Text1[1].Text));
}

// ---- editing in the panes ----------------------------------------------------------------

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void Mouse(QWidget* viewport, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Keys, the mouse and undo in the left pane reach the program's text, its
// line breaks (CR LF in the program, one position in the pane) and a
// character beyond 16 bits (two positions in the pane, one in the program)
// included.
void Check_Pane_Editing(QtFront& front, PaneEdit* pane) {
    struct Case {
        const char32_t* text;
        long start, length;
        std::vector<Press> keys;
        const char32_t* expected;
        long expected_start, expected_length;
        const char* what;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {U"abc", 3, 0, {{Qt::Key_Backspace}}, U"ab", 2, 0, "Backspace deletes before the caret"},
        {U"abc", 0, 0, {{Qt::Key_Delete}}, U"bc", 0, 0, "Delete deletes after the caret"},
        {U"abc", 1, 1, {{Qt::Key_Backspace}}, U"ac", 1, 0, "Backspace deletes the selection"},
        {U"ab", 1, 0, {{Qt::Key_Return}}, U"a\r\nb", 3, 0, "Enter breaks the line"},
        {U"ab", 1, 0, {{Qt::Key_Tab}}, U"a\tb", 2, 0, "Tab types a tab"},
        {U"yksi\r\nkaksi",
         11,
         0,
         {{Qt::Key_Backspace},
          {Qt::Key_Left},
          {Qt::Key_Left},
          {Qt::Key_Left},
          {Qt::Key_Left},
          {Qt::Key_Backspace}},
         U"yksikaks",
         4,
         0,
         "a line break is one key's step and goes whole"},
        {U"a\U0001F600b", 2, 0, {{Qt::Key_Backspace}}, U"ab", 1, 0, "Backspace takes a wide character whole"},
        {U"a\U0001F600b",
         0,
         0,
         {{Qt::Key_Right}, {Qt::Key_Right, shift}},
         U"a\U0001F600b",
         1,
         1,
         "Shift+Right selects a wide character whole"},
        {U"abc def",
         0,
         0,
         {{Qt::Key_End, shift}},
         U"abc def",
         0,
         7,
         "Shift+End selects to the end of the line"},
        {U"yksi kaksi",
         10,
         0,
         {{Qt::Key_Left, ctrl}},
         U"yksi kaksi",
         5,
         0,
         "Ctrl+Left goes to the word's start"},
        {U"Hyv\u00e4\u00e4 p\u00e4iv\u00e4\u00e4",
         12,
         0,
         {{Qt::Key_Left, ctrl | shift}},
         U"Hyv\u00e4\u00e4 p\u00e4iv\u00e4\u00e4",
         6,
         6,
         "Ctrl+Shift+Left selects the word"},
        {U"yksi\r\nkaksi\r\nkolme",
         8,
         0,
         {{Qt::Key_Up}},
         U"yksi\r\nkaksi\r\nkolme",
         2,
         0,
         "Up keeps the column"},
        {U"yksi\r\nkaksi\r\nkolme",
         2,
         0,
         {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}},
         U"yksi\r\nkaksi\r\nkolme",
         2,
         13,
         "Shift+Down selects line by line"},
        {U"yksi\r\nkaksi", 0, 0, {{Qt::Key_End, ctrl}}, U"yksi\r\nkaksi", 11, 0, "Ctrl+End goes to the end"},
        {U"abc", 3, 0, {{Qt::Key_A, ctrl}}, U"abc", 0, 3, "Ctrl+A selects all, from a caret at the end too"},
        {U"talo",
         4,
         0,
         {{Qt::Key_S}, {Qt::Key_A}, {Qt::Key_Z, ctrl}},
         U"talo",
         4,
         0,
         "one undo takes back a run of typing"},
        {U"talo",
         4,
         0,
         {{Qt::Key_S}, {Qt::Key_A}, {Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}},
         U"talosa",
         6,
         0,
         "redo types it again"},
    };
    for (const Case& c : cases) {
        Form1.Text1[0].Text = c.text;
        Form1.Text1[0].SelStart = c.start;
        Form1.Text1[0].SelLength = c.length;
        front.Sync();
        pane->setFocus();
        for (const Press& press : c.keys) {
            QString typed;
            if (press.key >= Qt::Key_A && press.key <= Qt::Key_Z && press.modifiers == Qt::NoModifier)
                typed = QChar(u'a' + (press.key - Qt::Key_A));
            QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, typed);
            QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, typed);
            QApplication::sendEvent(pane, &down);
            QApplication::sendEvent(pane, &up);
        }
        const TextBox& box = Form1.Text1[0];
        Check(box.Text == c.expected && box.SelStart == c.expected_start &&
                  box.SelLength == c.expected_length &&
                  QString::fromStdU16String(To_Widget_Text(box.Text)) == pane->toPlainText(),
              std::string(c.what) + ": \"" + To_Utf8(box.Text) + "\" at " + std::to_string(box.SelStart) +
                  "+" + std::to_string(box.SelLength));
    }

    // The mouse: a click puts the caret, a drag selects, a double click
    // selects the word.
    Form1.Text1[0].Text = U"yksi kaksi kolme";
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 0;
    front.Sync();
    QWidget* viewport = pane->viewport();
    auto at = [pane](int position) { return QPointF(pane->Caret_Rect(position).center()); };
    Mouse(viewport, QEvent::MouseButtonPress, at(7), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at(7), Qt::NoButton);
    Check(Form1.Text1[0].SelStart == 7 && Form1.Text1[0].SelLength == 0,
          "a click puts the caret: " + std::to_string(Form1.Text1[0].SelStart));
    Mouse(viewport, QEvent::MouseButtonPress, at(5), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, at(13), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at(13), Qt::NoButton);
    Check(Form1.Text1[0].SelStart == 5 && Form1.Text1[0].SelLength == 8,
          "a drag selects: " + std::to_string(Form1.Text1[0].SelStart) + "+" +
              std::to_string(Form1.Text1[0].SelLength));

    // What an input method commits is typed in place of the selection.
    {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00e4\u00f6"));
        QApplication::sendEvent(pane, &commit);
    }
    Check(Form1.Text1[0].Text == U"yksi \u00e4\u00f6lme" && Form1.Text1[0].SelStart == 7,
          "an input method's text is typed: " + To_Utf8(Form1.Text1[0].Text));

    // Text dropped on the pane goes in where it falls, its line breaks with it.
    {
        QMimeData data;
        data.setText(QStringLiteral("uusi\r\nrivi "));
        QPointF point = at(0);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }
    Check(Form1.Text1[0].Text == U"uusi\r\nrivi yksi \u00e4\u00f6lme",
          "dropped text goes in where it falls: " + To_Utf8(Form1.Text1[0].Text));
}

// A pane of many lines: the end is reached and shown, typing there changes
// the program's text by that piece, and a narrower pane wraps long lines
// into rows that the caret keys walk.
void Check_Long_Pane(QtFront& front, PaneEdit* pane) {
    Text lines;
    for (int i = 0; i < 100000; ++i)
        lines += U"rivi " + Text(1, U'a' + i % 26) + U"\r\n";
    lines += U"loppu";
    Form1.Text1[0].Text = lines;
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 0;
    front.Sync();
    pane->setFocus();
    Key(pane, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    Check(pane->verticalScrollBar()->value() == pane->verticalScrollBar()->maximum() &&
              pane->viewport()->rect().contains(pane->Caret_Rect(pane->Position()).center()),
          "Ctrl+End in a long pane shows its end");
    Type(pane, QStringLiteral("!"));
    Key(pane, Qt::Key_Return, Qt::NoModifier);
    Check(Form1.Text1[0].Text == lines + U"!\r\n" &&
              Form1.Text1[0].SelStart == static_cast<long>(lines.size()) + 3,
          "typing at the end of a long pane reaches the program's text");
    Key(pane, Qt::Key_Home, Qt::ControlModifier);
    Key(pane, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::processEvents();
    Check(pane->verticalScrollBar()->value() > 0 && Form1.Text1[0].SelStart > 0 &&
              pane->viewport()->rect().contains(pane->Caret_Rect(pane->Position()).center()),
          "Page Down moves the view and the caret");

    // One long line wraps at the pane's width.
    Text words;
    for (int i = 0; i < 400; ++i)
        words += U"sana ";
    Form1.Text1[0].Text = words;
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 0;
    front.Sync();
    QApplication::processEvents();
    QRect first = pane->Caret_Rect(0);
    Check(pane->Caret_Rect(2000).top() > first.top() + 10 * first.height() &&
              pane->Caret_Rect(2000).right() < pane->viewport()->width(),
          "a long line wraps into rows inside the pane");
    Key(pane, Qt::Key_End, Qt::NoModifier);
    long row_end = Form1.Text1[0].SelStart;
    Key(pane, Qt::Key_Down, Qt::NoModifier);
    Key(pane, Qt::Key_Home, Qt::NoModifier);
    Check(row_end > 0 && row_end < 2000 && Form1.Text1[0].SelStart == row_end + 1,
          "End stops at the row's end and the next row starts after it: " + std::to_string(row_end) + ", " +
              std::to_string(Form1.Text1[0].SelStart));
    Form1.Text1[0].Text.clear();
    front.Sync();
}

// A read-only pane (the help text) takes no typing, paste or deleting, but
// selects and copies.
void Check_Read_Only_Pane() {
    PaneEdit pane;
    pane.resize(300, 200);
    pane.setReadOnly(true);
    pane.setPlainText(QStringLiteral("ohje\nteksti"));
    pane.show();
    pane.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("liitetty"));
    Type(&pane, QStringLiteral("x"));
    Key(&pane, Qt::Key_Backspace, Qt::NoModifier);
    Key(&pane, Qt::Key_Delete, Qt::NoModifier);
    Key(&pane, Qt::Key_V, Qt::ControlModifier);
    Check(pane.toPlainText() == QStringLiteral("ohje\nteksti"), "a read-only pane keeps its text");
    Key(&pane, Qt::Key_End, Qt::ShiftModifier);
    Key(&pane, Qt::Key_C, Qt::ControlModifier);
    Check(QApplication::clipboard()->text() == QStringLiteral("ohje"), "a read-only pane selects and copies");
}

// The Esc that closes a pane's right-click menu, and the one that answers a
// message box, are not the pane's: no quit question follows. Enter on the
// quit question answers No. Qt's own texts of the menu and of the box
// follow the Finnish interface.
void Check_Popups_Keep_Their_Esc(QtFront& front, ScriptedUi& scripted, PaneEdit* pane) {
    const size_t boxes = scripted.Boxes.size();
    Form1.Text1[0].Text = U"abc";
    front.Sync();
    pane->setFocus();
    QStringList items;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        opened = popup != nullptr;
        if (popup) {
            for (QAction* action : popup->actions())
                if (!action->isSeparator()) items << action->text();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(popup, &press);
        }
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : pane;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &release);
    });
    {
        QPoint at(10, 10);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane->viewport(), &menu);
    }
    QApplication::processEvents();
    Check(opened, "a right click opens the pane's menu");
    Check(scripted.Boxes.size() == boxes, "the Esc that closes the pane's menu asks no quit question");
    const bool finnish = !Form1.Label8[1].Visible;
    Check(!finnish || (!items.isEmpty() && !items.contains(QStringLiteral("&Copy"))),
          "the pane's menu follows the Finnish interface: " + items.join(QStringLiteral(", ")).toStdString());

    // The real message boxes: Enter on the quit question answers No, and the
    // Esc that answers the box does not ask again.
    QtUi real(front);
    Set_Ui_Services(&real);
    Set_End_Handler([] {
        std::fprintf(stderr, "FAILED: Enter on the quit question ended the program\n");
        std::_Exit(1);
    });
    int asked = 0;
    QString no_button;
    QMessageBox* answered = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A later box may take the place in memory of one answered before.
        if (!box || !box->isVisible()) answered = nullptr;
        if (box && box != answered && box->isVisible()) {
            answered = box;
            ++asked;
            if (QAbstractButton* no = box->button(QMessageBox::No)) no_button = no->text();
            // Enter the first time; Esc after that, pressed in the box and
            // let go once it has closed, over the pane.
            QKeyEvent press(QEvent::KeyPress, asked == 1 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            if (asked == 1) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &release);
            }
        }
    });
    poll.start(10);
    for (int round = 0; round < 2; ++round) {
        pane->setFocus();
        Key(pane, Qt::Key_Escape, Qt::NoModifier);
        QApplication::processEvents();
        if (round == 1) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(pane, &release);
        }
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    poll.stop();
    Set_Ui_Services(&scripted);
    Set_End_Handler(nullptr);
    Check(asked == 2, "Esc in the pane asks the quit question, once each time: " + std::to_string(asked));
    Check(!finnish || (!no_button.isEmpty() && no_button != QStringLiteral("&No")),
          "the quit question's buttons follow the Finnish interface: " + no_button.toStdString());
    Form1.Text1[0].Text.clear();
    front.Sync();
}

// The first click into the find window's Replace box, while the main
// window is active, puts the caret there: what is typed next goes into it.
void Check_Find_Window_Click(QtFront& front) {
    Form4.Text1[0].Text = U"haku";
    Form4.Text1[1].Text.clear();
    Form4.Show();
    front.After_Event();
    QApplication::processEvents();
    auto* replace = qobject_cast<QLineEdit*>(front.Widget_Of(Form4.Text1[1]));
    FormWindow* find = front.Window_Of(Form4);
    if (!replace || !find) {
        Check(false, "the find window has its boxes");
        return;
    }
    // The main window is the active one, in the window system and for the
    // program.
    auto settle = [] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    front.Window_Of(Form1)->activateWindow();
    settle();
    Form1.Text1[0].SetFocus();
    front.After_Event();
    settle();
    Check(Active_Form() == &Form1 && QApplication::activeWindow() == front.Window_Of(Form1),
          "the main window is active before the click");
    Click(replace);
    find->activateWindow();
    settle();
    QWidget* focus = QApplication::focusWidget();
    if (focus) Type(focus, QStringLiteral("x"));
    Check(Form4.Text1[1].Text == U"x" && Form4.Text1[0].Text == U"haku",
          "the first click into the Replace box types there: \"" + To_Utf8(Form4.Text1[0].Text) + "\", \"" +
              To_Utf8(Form4.Text1[1].Text) + "\"");
    Form4.Hide();
    front.After_Event();
}
}  // namespace

int Run_Self_Test(QtFront& front) {
    // Message boxes are answered by script: nobody is there to click them.
    ScopedScriptedUi scripted;
    auto* left = qobject_cast<PaneEdit*>(front.Widget_Of(Form1.Text1[0]));
    auto* right = qobject_cast<PaneEdit*>(front.Widget_Of(Form1.Text1[1]));
    QWidget* translate = front.Widget_Of(Form1.Label1[4]);
    FormWindow* window = front.Window_Of(Form1);
    Check(left && right && translate && window, "the main window has its panes and command row");
    if (!left || !right || !translate || !window) return 1;
    QApplication::processEvents();
    Check(window->isVisible() && window->width() > 100 && window->height() > 100, "the main window is shown");
    Check(left->isVisible() && left->width() > 50, "the left pane is shown");

    // Start-up has run: the dictionaries are loaded, the notice is gone and
    // the placeholder waits in the left pane.
    const QString placeholder = QString::fromUtf8("Liit\xC3\xA4 tai kirjoita tekstinne t\xC3\xA4h\xC3\xA4n");
    Check(left->toPlainText() == placeholder,
          "start-up leaves the placeholder: " + Show(left->toPlainText()));
    QWidget* notice = front.Widget_Of(Form1.Text2[0]);
    Check(notice && !notice->isVisible(), "the loading notice is hidden once loading ends");
    Check(window->windowTitle().startsWith(QStringLiteral("(Quorva")),
          "the window system's title starts with the name, not with blanks: " + Show(window->windowTitle()));

    // The model's text, line breaks and a character beyond 16 bits included,
    // reaches the widget.
    Form1.Text1[0].Text = U"Hyv\u00e4\u00e4 p\u00e4iv\u00e4\u00e4\r\nmaailma \U0001F600";
    Form1.Text1[0].SelStart = 14;  // after the line break
    Form1.Text1[0].SelLength = 3;
    front.Sync();
    QString expected = QString::fromUtf8("Hyvää päivää\nmaailma \xF0\x9F\x98\x80");
    Check(left->toPlainText() == expected, "the pane shows the model's text: " + Show(left->toPlainText()));
    Check(left->Selection_Start() == 13 && left->Selected_Text() == QStringLiteral("maa"),
          "the pane shows the model's selection");

    // What the user types reaches the model.
    Form1.Text1[0].Text.clear();
    Form1.Text1[1].Text.clear();
    front.Sync();
    left->setFocus();
    Type(left, QStringLiteral("Talo on suuri."));
    Check(Form1.Text1[0].Text == U"Talo on suuri.",
          "typing reaches the model: " + To_Utf8(Form1.Text1[0].Text));
    Check(Form1.Text1[0].SelStart == 14, "the caret follows the typing");

    // Pasted lines reach the model with their line breaks, replace the
    // selection, and one undo takes the paste back.
    QApplication::clipboard()->setText(QStringLiteral("Talo on suuri.\r\nSe on punainen."));
    Form1.Text1[0].Text = U"Vanha teksti";
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 5;
    front.Sync();
    left->setFocus();
    Key(left, Qt::Key_V, Qt::ControlModifier);
    Check(Form1.Text1[0].Text == U"Talo on suuri.\r\nSe on punainen. teksti",
          "a paste replaces the selection: " + To_Utf8(Form1.Text1[0].Text));
    Check(Form1.Text1[0].SelStart == 31 && Form1.Text1[0].SelLength == 0, "the caret follows the paste");
    Key(left, Qt::Key_Z, Qt::ControlModifier);
    Check(left->toPlainText() == QStringLiteral("Vanha teksti") && Form1.Text1[0].Text == U"Vanha teksti",
          "undo takes the paste back: " + To_Utf8(Form1.Text1[0].Text));
    Check_Pane_Editing(front, left);
    Check_Long_Pane(front, left);
    Check_Read_Only_Pane();
    Form1.Text1[0].Text = U"Talo on suuri.";
    Form1.Text1[0].SelStart = 14;
    Form1.Text1[0].SelLength = 0;
    front.Sync();

    // The Translate command writes the right pane, in the model and the widget.
    Click(translate);
    QApplication::processEvents();
    Check(!Form1.Text1[1].Text.empty(), "Translate fills the right pane");
    Check(right->toPlainText() == QString::fromStdU16String(To_Widget_Text(Form1.Text1[1].Text)),
          "the right pane's widget shows the model's text: " + Show(right->toPlainText()));

    // Ctrl+T in a pane is the Translate command.
    Form1.Text1[1].Text.clear();
    front.Sync();
    left->setFocus();
    Key(left, Qt::Key_T, Qt::ControlModifier);
    Check(!right->toPlainText().isEmpty(), "Ctrl+T in the left pane translates");

    // Ctrl let go a moment before the letter: the release of T comes with no
    // modifier, and still translates.
    Form1.Text1[1].Text.clear();
    front.Sync();
    left->setFocus();
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
        QApplication::sendEvent(left, &press);
        QApplication::sendEvent(left, &release);
    }
    Check(!right->toPlainText().isEmpty() && Form1.Text1[0].Text == U"Talo on suuri.",
          "Ctrl+T whose Ctrl is let go first translates: " + To_Utf8(Form1.Text1[0].Text));

    Check_Popups_Keep_Their_Esc(front, scripted, left);
    Check_Find_Window_Click(front);

    // Ctrl+K swaps the direction and the editor's own Ctrl+K (delete to the
    // end of the line) does not run.
    Form1.Text1[0].Text = U"abc def";
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 0;
    Form1.Text1[1].Text.clear();
    front.Sync();
    bool english_to_finnish = Form1.Menu_6[1].Checked;
    Key(left, Qt::Key_K, Qt::ControlModifier);
    Check(left->toPlainText() == QStringLiteral("abc def"), "Ctrl+K leaves the pane's text alone");
    Check(Form1.Menu_6[1].Checked != english_to_finnish, "Ctrl+K swaps the direction");
    QAction* item = Action_Of(window, QString::fromStdU16String(To_Widget_Text(Form1.Menu_6[1].Caption)));
    Check(item && item->isChecked() == Form1.Menu_6[1].Checked,
          "the Source menu shows the model's check mark");
    if (item) item->trigger();
    QApplication::processEvents();
    Check(Form1.Menu_6[1].Checked == english_to_finnish, "choosing the Source menu item swaps back");
    Check(item && item->isChecked() == english_to_finnish, "the menu's check mark follows the model");

    // Ctrl+D shows the dictionary window and the editor's own Ctrl+D (delete
    // a character) does not run.
    Form1.Text1[0].Text = U"abc def";
    Form1.Text1[0].SelStart = 0;
    Form1.Text1[0].SelLength = 0;
    front.Sync();
    left->setFocus();
    Key(left, Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    FormWindow* dictionary = front.Window_Of(Form13);
    Check(left->toPlainText() == QStringLiteral("abc def"), "Ctrl+D leaves the pane's text alone");
    Check(Form13.Visible && dictionary && dictionary->isVisible(), "Ctrl+D shows the dictionary window");
    Form13.Hide();
    front.Sync();

    // A double click gives the handler the caret where the click fell. (The
    // third click below must come within the double-click time, which a busy
    // machine should not decide.)
    const int double_click_time = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(60000);
    Form1.Text1[0].Text = U"yksi kaksi kolme";
    front.Sync();
    long caret_at_click = -1;
    auto handler = Form1.Text1[0].On_DblClick;
    Form1.Text1[0].On_DblClick = [&caret_at_click] { caret_at_click = Form1.Text1[0].SelStart; };
    {
        QPointF at = left->Caret_Rect(7).center();
        QMouseEvent press(QEvent::MouseButtonDblClick, at, left->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(left->viewport(), &press);
    }
    Form1.Text1[0].On_DblClick = handler;
    Check(caret_at_click == 7,
          "a double click gives the caret at the click: " + std::to_string(caret_at_click));
    Check(Form1.Text1[0].SelStart == 5 && Form1.Text1[0].SelLength == 5,
          "a double click then selects the word: " + std::to_string(Form1.Text1[0].SelStart) + "+" +
              std::to_string(Form1.Text1[0].SelLength));
    {
        QPointF at = left->Caret_Rect(7).center();
        Mouse(left->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(left->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    Check(Form1.Text1[0].SelStart == 0 && Form1.Text1[0].SelLength == 16,
          "a third click selects the line: " + std::to_string(Form1.Text1[0].SelStart) + "+" +
              std::to_string(Form1.Text1[0].SelLength));
    QApplication::setDoubleClickInterval(double_click_time);

    // Long work yields: the window shows the model's state while it runs.
    Form1.Text1[1].Text = U"k\u00e4\u00e4nnet\u00e4\u00e4n";
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 2000 && right->toPlainText() != QStringLiteral("käännetään"))
        Yield_To_Window();
    Check(right->toPlainText() == QStringLiteral("käännetään"), "a yield shows the model's state");

    // A window shown by the program appears; hidden, it goes.
    Form3.Show();
    front.Sync();
    FormWindow* help = front.Window_Of(Form3);
    Check(help && help->isVisible(), "a window shown by the program appears");
    Form3.Hide();
    front.Sync();
    Check(help && !help->isVisible(), "a window hidden by the program goes");

    // Esc closes the user-databases window at its first opening, wherever
    // the window system put the focus.
    Form2.Show();
    front.After_Event();
    FormWindow* databases = front.Window_Of(Form2);
    // The key is pressed once the window system has given the window the
    // focus, as a person sees it; on a loaded machine that may take a
    // while (at most 2 s, after which the window itself gets the key).
    QElapsedTimer focusing;
    focusing.start();
    do
        QApplication::processEvents();
    while (focusing.elapsed() < 2000 && databases &&
           !(QApplication::focusWidget() && databases->isAncestorOf(QApplication::focusWidget())));
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (databases && !databases->isAncestorOf(focused))) focused = databases;
    if (focused) Key(focused, Qt::Key_Escape, Qt::NoModifier);
    QApplication::processEvents();
    Check(!Form2.Visible && databases && !databases->isVisible(),
          "Esc closes the user-databases window at its first opening (focus on " +
              (focused ? focused->objectName().toStdString() : std::string("nothing")) + ")");
    Form2.Hide();
    front.After_Event();
    // With none of its controls focused, the window itself gets the key,
    // which goes to the control the form would focus: Esc still closes it.
    Form2.Show();
    front.After_Event();
    QApplication::processEvents();
    if (databases) {
        if (QWidget* inside = databases->focusWidget()) inside->clearFocus();
        Key(databases, Qt::Key_Escape, Qt::NoModifier);
    }
    QApplication::processEvents();
    Check(!Form2.Visible && databases && !databases->isVisible(),
          "Esc on the user-databases window, no control of it focused, closes it");
    Form2.Hide();
    front.After_Event();

    // A picture of the window for a person to look at, when asked for.
    if (const char* picture = std::getenv("QUORVA_SELF_TEST_PICTURE"))
        window->grab().save(QString::fromLocal8Bit(picture));

    // Every window in both interface languages: no caption clipped, covered
    // or cut off by the window's edge.
    Form1.Text1[0].Text.clear();
    Form1.Text1[1].Text.clear();
    bool english = Form1.Label8[1].Visible;
    Check_All_Windows(front, english ? "English" : "Finnish");
    Click(front.Widget_Of(Form1.Label8[english ? 1 : 0]));
    QApplication::processEvents();
    Check(Form1.Label8[1].Visible != english, "the interface language switches");
    Check_All_Windows(front, english ? "Finnish" : "English");
    Click(front.Widget_Of(Form1.Label8[english ? 0 : 1]));
    QApplication::processEvents();

    Check_User_Entry(front);

    std::fprintf(stderr, "%s\n", g_failures == 0 ? "self-test passed" : "self-test FAILED");
    return g_failures == 0 ? 0 : 1;
}

}  // namespace quorva
