// quorva-window: the translator's main window, started by quorva (which
// translates headless itself, without loading the window libraries).
//
//   quorva-window [--self-test]
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/executable_folder.h"
#include "app/qt_front.h"
#include "app/qt_services.h"
#include "app/self_test.h"
#include "runtime/channels.h"
#include "runtime/folders.h"
#include "runtime/yield.h"
#include "shell/data_files.h"
#include "shell/direction_data.h"
#include "ui/services.h"

using namespace quorva;

namespace {

// A variable that names a display can be a leftover with nothing behind it
// (a WAYLAND_DISPLAY from another session, a QT_QPA_PLATFORM for a platform
// that cannot start here): Qt then ends the start-up with a fatal message and
// an abort. While the application starts, a fatal message gives the same
// clear message and exit code as a missing display instead; every other
// message goes on to Qt's own handler.
QtMessageHandler g_qt_handler = nullptr;

void Start_Up_Message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt's own text here only advises a reinstall; the warnings before it
        // name what could not be reached.
        std::fputs(
            "quorva: no display could be opened for the window (see DISPLAY, WAYLAND_DISPLAY and "
            "QT_QPA_PLATFORM); use --headless to translate standard input (see --help)\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_qt_handler) g_qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // The options are those of quorva, which has checked them; only the
    // self-test concerns the window.
    bool self_test = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--self-test") == 0) self_test = true;
    Set_Up_Folders(Executable_Folder(argc > 0 ? argv[0] : nullptr));

    g_qt_handler = qInstallMessageHandler(Start_Up_Message);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_qt_handler);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    // The icon the install step installs for the desktop, from the data
    // files, on every window of the program.
    QApplication::setWindowIcon(QIcon(QString::fromStdString(Program_Folder() + "/quorva.svg")));
    QtFront front;
    QtUi services(front);
    Set_Ui_Services(&services);
    Install_Qt_Handlers(front);
    if (self_test) {
        // A self-test that hangs fails instead.
        QTimer::singleShot(120000, [] {
            std::fprintf(stderr, "self-test timed out\n");
            std::_Exit(3);
        });
        front.Start([&front] { QApplication::exit(Run_Self_Test(front)); });
    } else {
        // A missing or damaged data file is named before the window opens;
        // the window still opens, so the user can read the message in it,
        // and a translation in a direction the files leave without data
        // shows the message again.
        // They are named on standard error too, and the program ends with
        // exit code 1, as the headless mode does.
        std::vector<Text> problems = Data_File_Problems();
        Keep_Data_File_Problems(problems);
        if (!problems.empty()) {
            Report_Data_File_Problems(problems);
            Set_End_Code(1);
            MsgBox(Data_Problems_Message(problems), vbOKOnly + vbCritical);
        }
        front.Start();
    }
    const int code = app.exec();
    return code != 0 ? code : End_Code();
}
