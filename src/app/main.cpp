// quorva: the translator's window (the program quorva-window beside this
// one), or with --headless a filter from standard input to standard output.
//
//   quorva                      the main window
//   quorva --headless [--en-fi] standard input (UTF-8) into the left pane,
//                               Translate, the right pane to standard output
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/executable_folder.h"
#include "runtime/channels.h"
#include "runtime/folders.h"
#include "runtime/heap_pages.h"
#include "shell/data_files.h"
#include "shell/headless.h"

using namespace quorva;

namespace {

constexpr const char* kUsage =
    "usage: quorva [--headless [--en-fi | --fi-en]]\n"
    "  (no option)   the main window\n"
    "  --headless    translate standard input (UTF-8 text) to standard output,\n"
    "                Finnish to English\n"
    "  --en-fi       with --headless: English to Finnish\n"
    "  --fi-en       with --headless: Finnish to English (the default)\n"
    "  --help        this text\n"
    "  --version     the program's version\n";

// Standard input is read in blocks of this many bytes.
constexpr size_t kReadBlock = 64 << 10;

// The translation of standard input, piece by piece as it is read: one
// output line for every input line.
class Output {
  public:
    // Writes a translation (CR LF line breaks) as UTF-8 with plain LF. With
    // `last`, the output is closed after exactly `lines` lines, a line the
    // translation lost still getting its (empty) line.
    bool Write(const Text& translation, bool last, size_t lines) {
        std::string out;
        out.reserve(translation.size() + translation.size() / 4);
        TextView rest = translation;
        for (size_t crlf = rest.find(CRLF); crlf != TextView::npos; crlf = rest.find(CRLF)) {
            out += To_Utf8(rest.substr(0, crlf));
            out += '\n';
            rest.remove_prefix(crlf + 2);
        }
        out += To_Utf8(rest);
        if (last && lines > 0) {
            if (!out.empty()) {
                if (out.back() == '\n') out.pop_back();
                out += '\n';
            }
            size_t written = written_;
            for (char c : out)
                if (c == '\n') ++written;
            for (; written < lines; ++written)
                out += '\n';
        }
        for (char c : out)
            if (c == '\n') ++written_;
        if (error_ == 0) Put(out);
        return error_ == 0;
    }
    // The error of the first write that failed; 0 when none did.
    int Error() const { return error_; }

  private:
    void Put(const std::string& out) {
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return;
            }
            done += static_cast<size_t>(n);
        }
    }
    size_t written_ = 0;
    int error_ = 0;
};

// Reads standard input into `block` until it is full or the input ends;
// false, with `error` set, when the input cannot be read (a folder, a
// closed descriptor).
bool Read_Input(std::vector<char>& block, size_t& got, int& error) {
    got = 0;
    while (got < block.size()) {
        const ssize_t n = ::read(STDIN_FILENO, block.data() + got, block.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return true;
}

int Run_Headless(bool english_to_finnish) {
    Use_Large_Heap_Pages();
    std::vector<Text> problems = Data_File_Problems();
    if (!problems.empty()) {
        Report_Data_File_Problems(problems);
        return 1;
    }
    Headless_Stream stream(english_to_finnish);
    Output output;
    std::vector<char> block(kReadBlock);
    bool noted_encoding = false;
    for (bool at_end = false; !at_end;) {
        size_t got = 0;
        int error = 0;
        if (!Read_Input(block, got, error)) {
            std::fprintf(stderr, "quorva: cannot read standard input (%s)\n", std::strerror(error));
            return 1;
        }
        at_end = got < block.size();
        const Text translation = stream.Add_Input(std::string_view(block.data(), got), at_end);
        if (stream.Met_Other_Encoding() && !noted_encoding) {
            std::fprintf(stderr,
                         "quorva: the input is not all valid UTF-8; stray bytes are read as Windows-1252\n");
            noted_encoding = true;
        }
        if (!output.Write(translation, at_end, stream.Lines())) {
            std::fprintf(stderr, "quorva: cannot write the translation to standard output (%s)\n",
                         std::strerror(output.Error()));
            return 1;
        }
    }
    return 0;
}

// The window program's file name, in the folder of this program.
constexpr const char* kWindowProgram = "quorva-window";

constexpr const char* kNoDisplay =
    "quorva: no display to open the window on; use --headless to translate "
    "standard input (see --help)\n";

// The window needs a display; without one Qt would abort.
bool Display_Available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && *platform;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool english_to_finnish = false;
    bool help = false;
    bool version = false;
    // Every option is checked before any is acted on: an unknown option is an
    // error wherever it stands, also after --help or --version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--en-fi") == 0) {
            english_to_finnish = true;
        } else if (std::strcmp(argv[i], "--fi-en") == 0) {
            english_to_finnish = false;
        } else if (std::strcmp(argv[i], "--self-test") == 0) {
            // Read by the window program.
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            help = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            version = true;
        } else {
            std::fprintf(stderr, "quorva: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (version) {
        std::printf("quorva %s\n", QUORVA_VERSION);
        return 0;
    }
    if (headless) {
        // A closed standard input or output is told at once: a file that the
        // program opens would take its number, and be read as the input or
        // written with the translation.
        if (::fcntl(STDIN_FILENO, F_GETFD) < 0) {
            std::fprintf(stderr, "quorva: cannot read standard input (%s)\n", std::strerror(errno));
            return 1;
        }
        if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
            std::fprintf(stderr, "quorva: cannot write the translation to standard output (%s)\n",
                         std::strerror(errno));
            return 1;
        }
        Set_Up_Folders(Executable_Folder(argc > 0 ? argv[0] : nullptr));
        // Standard error has told of the take-over; there is no window to show it.
        Take_Over_Notes().clear();
        return Run_Headless(english_to_finnish);
    }
    if (!Display_Available()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    // The window is a program of its own beside this one, so that a headless
    // run does not load the window libraries at all.
    const std::string window = Executable_Folder(argc > 0 ? argv[0] : nullptr) + "/" + kWindowProgram;
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    args[0] = const_cast<char*>(window.c_str());
    ::execv(window.c_str(), args.data());
    std::fprintf(stderr, "quorva: cannot start the window program %s: %s\n", window.c_str(),
                 std::strerror(errno));
    return 1;
}
