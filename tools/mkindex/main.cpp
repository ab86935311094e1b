// mkindex: writes the binary index of a dictionary index file, which the
// program reads at start-up instead of splitting the index file's lines.
//
// Usage: mkindex INDEX_FILE BINARY_INDEX_FILE
#include <filesystem>
#include <iostream>
#include <string>

#include "dictionary/index_file.h"
#include "replace_file.h"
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
    std::string bytes;
    if (!tools::Read_Whole_File(from, bytes, "mkindex")) return 1;
    if (bytes.size() >= (1ull << 31)) {
        std::cerr << "mkindex: " << from << " is too long for a binary index\n";
        return 1;
    }
    const std::string binary = Binary_Index_Of(Split_Index_Bytes(bytes, kMaxIndexBuckets), bytes);
    if (!tools::Write_File_Replacing(out, binary, "mkindex")) return 1;
    return 0;
}
