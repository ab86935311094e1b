// bench_window_memory: the peak memory of the real window with a large pane.
// The window opens offscreen, the left pane gets a text (pasted, or set by
// the program), Translate runs, both panes scroll to their end, with
// --resize the window is widened, 200 characters are typed at the end of the
// left pane and the left pane is paged up a thousand times. After each step
// the program prints the time so far, the CPU time and the process's peak
// and current resident memory; the typing also its time a key.
//
//   QT_QPA_PLATFORM=offscreen bench_window_memory [--en-fi] [--set] [--resize] [--save FILE] INPUT
//
// With --save the right pane's text right after Translate is written to FILE
// as UTF-8 with LF line ends, the form the headless filter writes, so that the
// window's translation of a long text can be compared byte for byte with the
// filter's (`quorva --headless < INPUT`).
//
// INPUT is lines:N (N distinct made-up words, one to a line), line:BYTES (one
// line of distinct words of at least BYTES bytes) or a UTF-8 file. Without
// --set the text is pasted into the pane through the clipboard, as a user
// does. Built on request only: cmake --build build --target bench_window_memory.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/qt_front.h"
#include "app/qt_services.h"
#include "app/qt_widgets.h"
#include "bench_texts.h"
#include "runtime/folders.h"
#include "ui/pane_text.h"
#include "windows/forms.h"

using namespace quorva;

namespace {

QElapsedTimer g_clock;

// VmHWM and VmRSS of this process, in MB.
void Report(const char* step) {
    std::ifstream status("/proc/self/status");
    std::string line;
    double peak = 0, now = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmRSS:", 0) == 0) now = std::stod(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%-16s %7.1f s (CPU %6.1f s)   peak %6.1f MB   now %6.1f MB\n", step,
                g_clock.elapsed() / 1000.0, cpu, peak, now);
    std::fflush(stdout);
}

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void Click(QWidget* widget) {
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

Text Input_Text(const std::string& input, bool english) {
    if (input.rfind("lines:", 0) == 0) return bench::Distinct_Words(english, std::stol(input.substr(6)));
    if (input.rfind("line:", 0) == 0)
        return bench::Distinct_Words_On_One_Line(english, std::stoul(input.substr(5)));
    std::ifstream file(input, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return From_Widget_Text(QString::fromUtf8(bytes.str()).toStdU16String());
}

}  // namespace

int main(int argc, char** argv) {
    bool english = false, set = false, resize = false;
    std::string input, save;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--en-fi") == 0)
            english = true;
        else if (std::strcmp(argv[i], "--set") == 0)
            set = true;
        else if (std::strcmp(argv[i], "--resize") == 0)
            resize = true;
        else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            save = argv[++i];
        else
            input = argv[i];
    }
    if (input.empty()) {
        std::fprintf(stderr,
                     "usage: bench_window_memory [--en-fi] [--set] [--resize] [--save FILE] lines:N | line:BYTES | FILE\n");
        return 2;
    }
    Set_Up_Folders(QUORVA_PROGRAM_DIR);
    QApplication app(argc, argv);
    g_clock.start();
    QtFront front;
    QtUi services(front);
    Set_Ui_Services(&services);
    Install_Qt_Handlers(front);
    front.Start([&] {
        auto* left = qobject_cast<PaneEdit*>(front.Widget_Of(Form1.Text1[0]));
        auto* right = qobject_cast<PaneEdit*>(front.Widget_Of(Form1.Text1[1]));
        QApplication::processEvents();
        Report("started");
        if (english != Form1.Menu_6[1].Checked) {
            left->setFocus();
            Key(left, Qt::Key_K, Qt::ControlModifier);
        }
        Form1.Text1[0].Text.clear();
        Form1.Text1[1].Text.clear();
        front.Sync();
        Text text = Input_Text(input, english);
        if (set) {
            Form1.Text1[0].Text = std::move(text);
            front.Sync();
        } else {
            QApplication::clipboard()->setText(QString::fromStdU16String(To_Widget_Text(text)));
            Text().swap(text);
            left->setFocus();
            Key(left, Qt::Key_V, Qt::ControlModifier);
        }
        QApplication::processEvents();
        Report("filled");
        Click(front.Widget_Of(Form1.Label1[4]));
        QApplication::processEvents();
        Report("translated");
        if (!save.empty()) {
            std::string bytes = To_Utf8(Form1.Text1[1].Text);
            std::erase(bytes, '\r');
            std::ofstream(save, std::ios::binary) << bytes;
        }
        for (auto* pane : {left, right})
            pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        QApplication::processEvents();
        Report("scrolled");
        if (resize) {
            QWidget* window = front.Window_Of(Form1);
            window->resize(window->width() + 120, window->height() + 40);
            QApplication::processEvents();
            Report("resized");
        }
        left->setFocus();
        Key(left, Qt::Key_End, Qt::ControlModifier);
        QElapsedTimer typing;
        typing.start();
        constexpr int kKeys = 200;
        for (int i = 0; i < kKeys; ++i) {
            QString ch(QChar(u'a' + i % 26));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, ch);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, ch);
            QApplication::sendEvent(left, &press);
            QApplication::sendEvent(left, &release);
        }
        QApplication::processEvents();
        std::printf("typing: %.2f ms a key\n", typing.nsecsElapsed() / 1e6 / kKeys);
        Report("typed");
        // A thousand pages up through the left pane: the laid-out lines kept
        // stay bounded.
        for (int i = 0; i < 1000; ++i)
            Key(left, Qt::Key_PageUp, Qt::NoModifier);
        QApplication::processEvents();
        Report("paged");
        std::printf("panes: %lld and %lld lines, %zu and %zu characters\n",
                    static_cast<long long>(left->Line_Count()), static_cast<long long>(right->Line_Count()),
                    Form1.Text1[0].Text.size(), Form1.Text1[1].Text.size());
        QApplication::exit(0);
    });
    return app.exec();
}
