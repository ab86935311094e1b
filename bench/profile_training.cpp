// The training run of the profile-guided build: translates texts of our own
// in both directions through the headless filter, as `quorva --headless`
// reads standard input, with a core built to count where its time goes. The
// counts then steer the optimisation of the program's core (which branches
// to lay out straight, which calls to inline). Texts: the benchmark's
// made-up sentences and distinct made-up words (bench_texts.h), the source
// sides of the development sets, and plain texts of each language given on
// the command line (the program's help: running prose with the marks,
// numbers, parentheses and paragraphs that the short made-up sentences lack,
// so that the code reading them is not laid out as never run).
//
//   quorva_profile_training DATA_FOLDER [fi-en.tsv en-fi.tsv [finnish.txt english.txt]]
//
// DATA_FOLDER holds the built data files. Exit status 0 when every text was
// translated into something.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_texts.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace {

using namespace quorva;

// The source column of a development set, one sentence a line.
std::string Tsv_Sources(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        const std::string source = line.substr(0, line.find('\t'));
        if (source.find_first_not_of(" \r") != std::string::npos) text += source + "\n";
    }
    return text;
}

// A whole file, as it stands.
std::string File_Text(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text through the headless filter in blocks of standard-input size.
bool Translate(const std::string& utf8, bool english_to_finnish) {
    constexpr size_t kBlock = 65536;
    Headless_Stream stream(english_to_finnish);
    size_t out = 0;
    for (size_t at = 0; at < utf8.size(); at += kBlock) {
        const bool last = at + kBlock >= utf8.size();
        out += stream.Add_Input(std::string_view(utf8).substr(at, kBlock), last).size();
    }
    return out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [fi-en.tsv en-fi.tsv [finnish.txt english.txt]]\n", argv[0]);
        return 2;
    }
    Set_Program_Folder(argv[1]);
    Load_Dictionaries();
    Start_Headless_Forms();

    bool ok = true;
    for (bool english : {false, true}) {
        std::string text = To_Utf8(bench::Varied_Text(english, 20000)) + "\n";
        text += To_Utf8(bench::Distinct_Words(english, 2000));
        if (argc > 2 + static_cast<int>(english)) text += Tsv_Sources(argv[2 + static_cast<int>(english)]);
        if (argc > 4 + static_cast<int>(english)) text += File_Text(argv[4 + static_cast<int>(english)]);
        ok = Translate(text, english) && ok;
    }
    if (!ok) std::fprintf(stderr, "%s: a text gave no translation\n", argv[0]);
    return ok ? 0 : 1;
}
