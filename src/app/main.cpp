// quorva: the translator's window, or with --headless a filter from standard
// input to standard output.
//
//   quorva                      the main window
//   quorva --headless [--en-fi] standard input (UTF-8) into the left pane,
//                               Translate, the right pane to standard output
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "app/qt_front.h"
#include "app/qt_services.h"
#include "app/self_test.h"
#include "runtime/channels.h"
#include "shell/headless.h"

using namespace quorva;

namespace {

// The program's folder is the executable's folder: every data file lies there.
std::string Executable_Folder(const char* argv0) {
    std::string path;
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        path.assign(buffer, static_cast<size_t>(n));
    } else if (argv0) {
        char resolved[4096];
        path = realpath(argv0, resolved) ? resolved : argv0;
    }
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int Run_Headless(bool english_to_finnish) {
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Text result = Headless_Translate(From_Utf8(input), english_to_finnish);
    // The pane holds CR LF line breaks; standard output gets plain LF.
    std::string out = To_Utf8(Replace(result, CRLF, U"\n"));
    if (!out.empty() && out.back() != '\n') out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool english_to_finnish = false;
    bool self_test = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else if (std::strcmp(argv[i], "--en-fi") == 0)
            english_to_finnish = true;
        else if (std::strcmp(argv[i], "--fi-en") == 0)
            english_to_finnish = false;
        else if (std::strcmp(argv[i], "--self-test") == 0)
            self_test = true;
    }
    Set_Program_Folder(Executable_Folder(argc > 0 ? argv[0] : nullptr));
    if (headless) return Run_Headless(english_to_finnish);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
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
        front.Start();
    }
    return app.exec();
}
