#include "app/self_test.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/qt_front.h"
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

}  // namespace

int Run_Self_Test(QtFront& front) {
    // Message boxes are answered by script: nobody is there to click them.
    ScopedScriptedUi scripted;
    auto* left = qobject_cast<QPlainTextEdit*>(front.Widget_Of(Form1.Text1[0]));
    auto* right = qobject_cast<QPlainTextEdit*>(front.Widget_Of(Form1.Text1[1]));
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
    Check(window->windowTitle().contains(QStringLiteral("(Quorva")),
          "the caption: " + Show(window->windowTitle()));

    // The model's text, line breaks and a character beyond 16 bits included,
    // reaches the widget.
    Form1.Text1[0].Text = U"Hyv\u00e4\u00e4 p\u00e4iv\u00e4\u00e4\r\nmaailma \U0001F600";
    Form1.Text1[0].SelStart = 14;  // after the line break
    Form1.Text1[0].SelLength = 3;
    front.Sync();
    QString expected = QString::fromUtf8("Hyvää päivää\nmaailma \xF0\x9F\x98\x80");
    Check(left->toPlainText() == expected, "the pane shows the model's text: " + Show(left->toPlainText()));
    Check(left->textCursor().selectionStart() == 13 &&
              left->textCursor().selectedText() == QStringLiteral("maa"),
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

    // A double click gives the handler the caret where the click fell.
    Form1.Text1[0].Text = U"yksi kaksi kolme";
    front.Sync();
    long caret_at_click = -1;
    auto handler = Form1.Text1[0].On_DblClick;
    Form1.Text1[0].On_DblClick = [&caret_at_click] { caret_at_click = Form1.Text1[0].SelStart; };
    {
        QTextCursor cursor(left->document());
        cursor.setPosition(7);
        QPointF at = left->cursorRect(cursor).center();
        QMouseEvent press(QEvent::MouseButtonDblClick, at, left->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(left->viewport(), &press);
    }
    Form1.Text1[0].On_DblClick = handler;
    Check(caret_at_click == 7,
          "a double click gives the caret at the click: " + std::to_string(caret_at_click));

    // Long work yields: the window shows the model's state while it runs.
    Form1.Text1[1].Text = U"k\u00e4\u00e4nnet\u00e4\u00e4n";
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 100)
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

    // A picture of the window for a person to look at, when asked for.
    if (const char* picture = std::getenv("QUORVA_SELF_TEST_PICTURE"))
        window->grab().save(QString::fromLocal8Bit(picture));

    std::fprintf(stderr, "%s\n", g_failures == 0 ? "self-test passed" : "self-test FAILED");
    return g_failures == 0 ? 0 : 1;
}

}  // namespace quorva
