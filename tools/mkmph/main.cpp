// mkmph: writes the messages file "Quorva.mph" from the readable sources
// under data/ (UTF-8):
//   data/wordtables/*.txt        word-table parts 2 to 25, plain lines
//   data/messages/english.txt    numbered messages "N<tab>text"
//   data/messages/finnish.txt
//   data/help/english.txt        help text lines
//   data/help/finnish.txt
// and, when given, the synonym lines of --synonyms (one per line).
//
// Usage: mkmph --data DIR --out FILE [--synonyms FILE]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "lexicon/messages_file_writer.h"
#include "lexicon/word_tables_format.h"

namespace fs = std::filesystem;
using namespace quorva;

namespace {

// Returns false only when the file cannot be opened, and then leaves `lines` as it was; an empty
// file gives true and no lines. Blank lines inside the text stay in place, so a caller that
// doesn't want them has to drop them itself.
bool Read_Lines(const fs::path& path, Lines& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string bytes = buffer.str();
    // A byte order mark left in would become part of the first line's text.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    lines.clear();
    size_t start = 0;
    // A newline ends a line rather than starting another: "a\r\n\r\nb\n" gives "a", "" and "b",
    // with no empty line after the last.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(From_Utf8(line));
        start = end + 1;
    }
    return true;
}

// Gives back the exit code, so that main can report and stop in one return.
int Fail(const std::string& message) {
    std::cerr << "mkmph: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data, out, synonyms;
    // Options come in name and value pairs; if one is repeated, its last value holds.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--data")
            data = argv[i + 1];
        else if (option == "--out")
            out = argv[i + 1];
        else if (option == "--synonyms")
            synonyms = argv[i + 1];
        else
            return Fail("unknown option " + option);
    }
    if (data.empty() || out.empty()) return Fail("usage: mkmph --data DIR --out FILE [--synonyms FILE]");

    MessagesFileSources sources;
    // A part that cannot be opened is passed over and the run goes on, whereas an unreadable
    // message, help or named synonym file ends it.
    for (int part = 2; part <= 25; ++part) {
        Lines lines;
        if (Read_Lines(data / "wordtables" / Word_Table_Source_Name(part), lines)) {
            while (!lines.empty() && lines.back().empty())
                lines.pop_back();  // a final newline
            sources.TableParts[part] = lines;
        }
    }
    if (!synonyms.empty()) {
        if (!Read_Lines(synonyms, sources.Synonyms)) return Fail("cannot read " + synonyms.string());
        // Here blank lines go wherever they stand, not just at the end as in the word tables.
        std::erase_if(sources.Synonyms, [](const Text& line) { return line.empty(); });
    }

    // The pointers lead into `sources`, so parsing fills its message blocks directly.
    const struct {
        const char* file;
        Lines* block;
    } blocks[] = {{"english.txt", &sources.EnglishMessages}, {"finnish.txt", &sources.FinnishMessages}};
    for (const auto& b : blocks) {
        Lines source;
        fs::path path = data / "messages" / b.file;
        if (!Read_Lines(path, source)) return Fail("cannot read " + path.string());
        std::string error;
        if (!Parse_Numbered_Messages(source, U"-", *b.block, error))
            return Fail(path.string() + ": " + error);
    }
    if (!Read_Lines(data / "help" / "english.txt", sources.EnglishHelp) ||
        !Read_Lines(data / "help" / "finnish.txt", sources.FinnishHelp))
        return Fail("cannot read the help texts under " + (data / "help").string());
    // Only the blank lines at the end go; those between help paragraphs stay.
    for (Lines* help : {&sources.EnglishHelp, &sources.FinnishHelp})
        while (!help->empty() && help->back().empty())
            help->pop_back();

    Lines file;
    std::string bytes, error;
    // Encoding runs only if building succeeded, and both come before anything is written, so bad
    // sources leave the existing output untouched.
    if (!Build_Messages_File(sources, file, error) || !Encode_Messages_File(file, bytes, error))
        return Fail(error);

    // Written beside the target and renamed, so a failed run never leaves a
    // half-written file for the program to read.
    fs::path temp = out;
    // Appends to the whole name, "x.mph" becoming "x.mph.tmp", which keeps the file in the
    // target's directory for the rename.
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!o) return Fail("cannot write " + temp.string());
    }
    std::error_code ec;
    fs::rename(temp, out, ec);
    if (ec) return Fail("cannot write " + out.string() + ": " + ec.message());
    return 0;
}
