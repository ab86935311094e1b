// mkmanifest: writes the manifest of the data files, one line per file with
// its size and checksum, which the program checks at start-up.
//
// Usage: mkmanifest --out FILE DATA_FILE...
// The names in the manifest are the data files' names without their folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "replace_file.h"
#include "runtime/data_checksum.h"

namespace fs = std::filesystem;
using namespace quorva;

namespace {

bool Measure(const fs::path& path, ManifestEntry& entry) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    DataChecksum sum;
    std::vector<char> buffer(1 << 18);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        sum.Add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return false;
    entry.name = path.filename().string();
    entry.size = sum.Length();
    entry.checksum = sum.Value();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            files.emplace_back(arg);
        }
    }
    if (out.empty() || files.empty()) {
        std::cerr << "usage: mkmanifest --out FILE DATA_FILE...\n";
        return 2;
    }
    std::string text = "# The data files of this build: name, size in bytes, checksum.\n";
    for (const fs::path& file : files) {
        ManifestEntry entry;
        if (!Measure(file, entry)) {
            std::cerr << "mkmanifest: cannot read " << file << "\n";
            return 1;
        }
        text += Manifest_Line(entry);
    }
    if (!tools::Write_File_Replacing(out, text, "mkmanifest")) return 1;
    return 0;
}
