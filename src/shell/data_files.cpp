#include "shell/data_files.h"

#include <fstream>
#include <string>

#include "runtime/channels.h"

namespace quorva {

namespace {

struct DataFile {
    const char32_t* name;
    bool lines;  // a text of lines: it must hold line breaks
};

// The dictionary indexes and entry files are texts of lines; the messages
// file is scrambled and only has to be there.
constexpr DataFile kDataFiles[] = {
    {U"Finnish.db", true},  {U"English.db", true},  {U"English.wds", true},
    {U"finnish.wds", true}, {U"Quorva.mph", false},
};

// How much of a file is read to judge it.
constexpr std::streamsize kProbeBytes = 1 << 16;

}  // namespace

std::vector<Text> Data_File_Problems() {
    std::vector<Text> problems;
    for (const DataFile& file : kDataFiles) {
        Text name = file.name;
        std::string path = Resolve_File(name);
        if (!File_Exists(name)) {
            problems.push_back(U"missing data file: " + From_Utf8(path));
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string head(static_cast<size_t>(kProbeBytes), '\0');
        in.read(head.data(), kProbeBytes);
        head.resize(static_cast<size_t>(in.gcount()));
        if (!in && !in.eof()) {
            problems.push_back(U"unreadable data file: " + From_Utf8(path));
        } else if (head.empty()) {
            problems.push_back(U"empty data file: " + From_Utf8(path));
        } else if (file.lines && (head.find('\0') != std::string::npos ||
                                  head.find_first_of("\r\n") == std::string::npos)) {
            // A file of lines without a line break in its first part (or with
            // binary zeros) would have every look-up read a whole file as one
            // entry.
            problems.push_back(U"damaged data file (not a text of lines): " + From_Utf8(path));
        }
    }
    return problems;
}

Text Data_File_Remedy() {
    return U"The data files are made when Quorva is built: run ./quorva.sh start in Quorva's source folder "
           U"to build them (into build/bin/), or install Quorva again (cmake --install build --prefix ...).";
}

}  // namespace quorva
