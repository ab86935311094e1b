// quorva: the translator's window (the program quorva-window beside this
// one), or with --headless a filter from standard input to standard output.
//
//   quorva                      the main window
//   quorva --headless [--en-fi] standard input (UTF-8) into the left pane,
//                               Translate, the right pane to standard output
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/executable_folder.h"
#include "runtime/channels.h"
#include "runtime/folders.h"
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

// The input goes to the translator in pieces of about this many lines, so
// memory stays flat for any size of input. A piece ends where a sentence ends
// (a line ending in a full stop, "!" or "?", or an empty line); a text with
// few such lines is cut at the end of the line that makes the piece large all
// the same (the run carries what the text so far left over to the next
// piece, so the cut does not change the translation). A single line is never
// cut.
constexpr size_t kPieceLines = 400;
constexpr size_t kLargePieceBytes = 64 << 10;

bool Ends_A_Sentence(const std::string& line) {
    size_t end = line.find_last_not_of(" \t\r\"')]\xBB");
    if (end == std::string::npos) return true;  // an empty line ends a paragraph
    // "\xBB" is the last byte of a UTF-8 closing guillemet.
    char c = line[end];
    return c == '.' || c == '!' || c == '?';
}

bool g_noted_encoding = false;

// Translates one piece of whole lines and writes exactly one output line per
// input line.
bool Translate_Piece(std::string& piece, size_t lines, bool english_to_finnish, bool continues) {
    // The encoding is decided line by line: one stray byte makes its own
    // line Windows-1252 (the program's own file encoding, the likeliest
    // other), never the lines around it.
    Text input;
    input.reserve(piece.size());
    for (size_t from = 0; from < piece.size();) {
        size_t lf = piece.find('\n', from);
        size_t end = lf == std::string::npos ? piece.size() : lf + 1;
        std::string_view line(piece.data() + from, end - from);
        if (Is_Valid_Utf8(line)) {
            input += From_Utf8(line);
        } else {
            if (!g_noted_encoding)
                std::fprintf(stderr,
                             "quorva: a line of the input is not valid UTF-8; it is read as Windows-1252\n");
            g_noted_encoding = true;
            input += From_Cp1252(line);
        }
        from = end;
    }
    // The bytes of a large piece are let go before it is translated; a small
    // piece keeps its room for the next.
    if (piece.capacity() > 2 * kLargePieceBytes) std::string().swap(piece);
    // Every piece after the first goes on with the text of the one before.
    Text result = Headless_Translate_Given(std::move(input), english_to_finnish, continues);
    // The pane holds CR LF line breaks; standard output gets plain LF.
    std::string out;
    out.reserve(result.size() + result.size() / 4);
    TextView rest = result;
    for (size_t crlf = rest.find(CRLF); crlf != TextView::npos; crlf = rest.find(CRLF)) {
        out += To_Utf8(rest.substr(0, crlf));
        out += '\n';
        rest.remove_prefix(crlf + 2);
    }
    out += To_Utf8(rest);
    Text().swap(result);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    size_t written = 1;
    for (char c : out)
        if (c == '\n') ++written;
    out += '\n';
    // A line the translation lost still gets its (empty) output line.
    for (; written < lines; ++written)
        out += '\n';
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
}

int Run_Headless(bool english_to_finnish) {
    std::vector<Text> problems = Data_File_Problems();
    if (!problems.empty()) {
        for (const Text& problem : problems)
            std::fprintf(stderr, "quorva: %s\n", To_Utf8(problem).c_str());
        std::fprintf(stderr, "quorva: %s\n", To_Utf8(Data_File_Remedy()).c_str());
        return 1;
    }
    // Standard input is read only through std::cin: unsynchronised with C
    // stdio it reads in blocks instead of a character at a time.
    std::ios::sync_with_stdio(false);
    std::string piece, line;
    size_t lines = 0;
    size_t pieces = 0;
    bool ok = true;
    while (std::getline(std::cin, line)) {
        piece += line;
        piece += '\n';
        // A very long line leaves no room behind it in the line buffer.
        if (line.capacity() > 2 * kLargePieceBytes) std::string().swap(line);
        ++lines;
        if ((lines >= kPieceLines && Ends_A_Sentence(line)) || piece.size() >= kLargePieceBytes) {
            ok = Translate_Piece(piece, lines, english_to_finnish, pieces++ > 0) && ok;
            piece.clear();
            lines = 0;
        }
    }
    if (lines > 0) ok = Translate_Piece(piece, lines, english_to_finnish, pieces > 0) && ok;
    return std::fflush(stdout) == 0 && ok ? 0 : 1;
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
            std::fputs(kUsage, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorva %s\n", QUORVA_VERSION);
            return 0;
        } else {
            std::fprintf(stderr, "quorva: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    if (headless) {
        Set_Up_Folders(Executable_Folder(argc > 0 ? argv[0] : nullptr));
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
