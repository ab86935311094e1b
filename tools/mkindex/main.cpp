// mkindex: writes the binary index of a dictionary index file, which the
// program reads at start-up instead of splitting the index file's lines.
//
// Usage: mkindex INDEX_FILE BINARY_INDEX_FILE
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "dictionary/index_file.h"
#include "sentence/lookup_state.h"

namespace fs = std::filesystem;
using namespace quorva;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkindex INDEX_FILE BINARY_INDEX_FILE\n";
        return 2;
    }
    const fs::path from = argv[1];
    const std::string out = argv[2];
    std::ifstream in(from, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::cerr << "mkindex: cannot read " << from << "\n";
        return 1;
    }
    if (bytes.size() >= (1ull << 31)) {
        std::cerr << "mkindex: " << from << " is too long for a binary index\n";
        return 1;
    }
    const std::string binary = Binary_Index_Of(Split_Index_Bytes(bytes, kMaxIndexBuckets), bytes);
    // Written beside and renamed, so a build stopped half-way leaves no
    // half-written file.
    const std::string temp = out + ".new";
    {
        std::ofstream to(temp, std::ios::binary | std::ios::trunc);
        to << binary;
        if (!to.flush()) {
            std::cerr << "mkindex: cannot write " << temp << "\n";
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, out, ec);
    if (ec) {
        std::cerr << "mkindex: cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
