// Whole sentences through the built program: `quorva --headless` run on one
// or more lines with the data the build wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace quorva::testing_support {

// The translation of `lines` by `quorva --headless` (with `--en-fi` for
// English to Finnish), without the last line break; empty when the program
// cannot be run.
inline std::string Headless_Translation(const std::string& lines, bool english_to_finnish) {
    namespace fs = std::filesystem;
    const fs::path program = fs::path(QUORVA_PROGRAM_DIR) / "quorva";
    const fs::path input = fs::temp_directory_path() / ("headless_sentence_" + std::to_string(::getpid()));
    std::ofstream(input) << lines << "\n";
    std::string command = "\"" + program.string() + "\" --headless" + (english_to_finnish ? " --en-fi" : "") +
                          " < \"" + input.string() + "\"";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    fs::remove(input);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// The program and its dictionary have been built.
inline bool Program_Built() {
    namespace fs = std::filesystem;
    const fs::path dir = QUORVA_PROGRAM_DIR;
    return fs::exists(dir / "quorva") && fs::exists(dir / "Finnish.db") && fs::exists(dir / "English.db");
}

// A sentence and what its translation must and must not hold.
struct TranslationCase {
    const char* source;
    const char* wanted;     // must stand in the translation
    const char* forbidden;  // must not
};

inline void Expect_Translation(const TranslationCase& c, bool english_to_finnish = false) {
    const std::string out = Headless_Translation(c.source, english_to_finnish);
    EXPECT_NE(out.find(c.wanted), std::string::npos) << c.source << " -> " << out;
    EXPECT_EQ(out.find(c.forbidden), std::string::npos) << c.source << " -> " << out;
}

// A sentence and the whole of its translation.
struct WholeTranslationCase {
    const char* source;
    const char* wanted;  // the whole translation
};

inline void Check_All(std::initializer_list<WholeTranslationCase> cases, bool english_to_finnish) {
    for (const WholeTranslationCase& c : cases)
        EXPECT_EQ(Headless_Translation(c.source, english_to_finnish), c.wanted) << c.source;
}

}  // namespace quorva::testing_support
