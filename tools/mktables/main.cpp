// mktables: writes the headword tables of a dictionary index file into the
// tables file beside it, which the program reads for a bucket used for the
// first time instead of scanning the bucket's lines.
//
// Usage: mktables INDEX_FILE TABLES_FILE
#include <filesystem>
#include <iostream>
#include <string>

#include "dictionary/headword_index.h"
#include "dictionary/index_file.h"
#include "replace_file.h"
#include "sentence/lookup_state.h"

namespace fs = std::filesystem;
using namespace quorva;

namespace quorva {
// The tool loads no index into the program's bucket arrays: the table code
// that asks for a bucket of the loaded index finds none.
const Text& Index_Bucket_Lines(IndexLanguage, long) {
    static const Text none;
    return none;
}
bool Index_Bucket_In_Array(IndexLanguage, long) {
    return false;
}
}  // namespace quorva

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mktables INDEX_FILE TABLES_FILE\n";
        return 2;
    }
    const fs::path from = argv[1];
    const std::string out = argv[2];
    std::string bytes;
    if (!tools::Read_Whole_File(from, bytes, "mktables")) return 1;
    if (bytes.size() >= (1ull << 31)) {
        std::cerr << "mktables: " << from << " is too long for a tables file\n";
        return 1;
    }
    const std::string tables = Headword_Tables_File_Of(Split_Index_Bytes(bytes, kMaxIndexBuckets), bytes);
    if (!tools::Write_File_Replacing(out, tables, "mktables")) return 1;
    return 0;
}
