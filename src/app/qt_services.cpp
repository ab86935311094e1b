#include "app/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/qt_front.h"
#include "app/qt_widgets.h"
#include "runtime/yield.h"
#include "ui/pane_text.h"

namespace quorva {

namespace {
QString To_QString(TextView text) {
    return QString::fromStdU16String(To_Widget_Text(text));
}

QtFront* g_front = nullptr;
}  // namespace

void Set_Up_Message_Box(QMessageBox& box, TextView prompt, int buttons, TextView title) {
    box.setWindowTitle(To_QString(title));
    box.setText(To_QString(prompt));
    switch (buttons & 0x70) {
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
    }
    const bool second_default = (buttons & vbDefaultButton2) != 0;
    switch (buttons & 7) {
        case vbYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(second_default ? QMessageBox::No : QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        case vbOKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(second_default ? QMessageBox::Cancel : QMessageBox::Ok);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
    }
}

int QtUi::Message_Box(TextView prompt, int buttons, TextView title) {
    front_.Sync();
    QMessageBox box(QApplication::activeWindow());
    Set_Up_Message_Box(box, prompt, buttons, title);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        case QMessageBox::Cancel:
            return vbCancel;
        default:
            return (buttons & 7) == vbYesNo ? vbNo : vbOK;
    }
}

void QtUi::Clipboard_Clear() {
    QGuiApplication::clipboard()->clear();
}

void QtUi::Clipboard_SetText(TextView text) {
    QGuiApplication::clipboard()->setText(To_QString(text));
}

Text QtUi::Clipboard_GetText() {
    return From_Widget_Text(QGuiApplication::clipboard()->text().toStdU16String());
}

// The screen's room for windows: less the desktop's panels.
long QtUi::Screen_Width() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() * kTwipsPerPixel : 1920 * kTwipsPerPixel;
}

long QtUi::Screen_Height() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() * kTwipsPerPixel : 1080 * kTwipsPerPixel;
}

void QtUi::Screen_MousePointer(int pointer) {
    if (override_cursor_) {
        QApplication::restoreOverrideCursor();
        override_cursor_ = false;
    }
    if (pointer == vbHourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        override_cursor_ = true;
    } else if (pointer == vbCustom) {
        QApplication::setOverrideCursor(Program_Pointer());
        override_cursor_ = true;
    }
}

void QtUi::Cut_Focused() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* multi = qobject_cast<PaneEdit*>(focus))
        multi->cut();
    else if (auto* single = qobject_cast<QLineEdit*>(focus))
        single->cut();
}

void QtUi::Paste_Focused() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* multi = qobject_cast<PaneEdit*>(focus))
        multi->paste();
    else if (auto* single = qobject_cast<QLineEdit*>(focus))
        single->paste();
}

void QtUi::Refresh_Windows() {
    front_.Sync();
    // Paints what is pending; the user's input waits for the next yield.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->repaint();
}

void Install_Qt_Handlers(QtFront& front) {
    g_front = &front;
    Set_Yield_Handler([] {
        // Cheap when called often: the window system is served at most every
        // 30 ms, and after a serving at least four times as long as it took
        // passes before the next (the panes' check for a changed text reads
        // all of a long pane's text), so that serving the window never takes
        // more than a fifth of a run.
        static QElapsedTimer since;
        static qint64 interval = 30;
        if (since.isValid() && since.elapsed() < interval) return;
        QElapsedTimer serving;
        serving.start();
        if (g_front) g_front->Sync();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (g_front) g_front->Sync();
        interval = std::max<qint64>(30, 4 * serving.elapsed());
        since.restart();
    });
    Set_End_Handler([] {
        // Nothing is pending: every file the program writes is flushed line
        // by line. End at once, without the windows' close questions.
        std::fflush(nullptr);
        std::_Exit(End_Code());
    });
}

}  // namespace quorva
