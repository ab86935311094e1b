// The whole-file reading and writing of the data generators: a file is read
// in one piece, and written beside its place and renamed into it, so that a
// build stopped half-way leaves no half-written data file.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace quorva::tools {

// The bytes of `from`; false, with `tool` naming the file on standard error,
// when it cannot be read.
inline bool Read_Whole_File(const std::filesystem::path& from, std::string& bytes, const char* tool) {
    std::ifstream in(from, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::cerr << tool << ": cannot read " << from << "\n";
        return false;
    }
    return true;
}

// Writes `bytes` to "`out`.new" and renames it to `out`; false, with `tool`
// saying what failed on standard error, when either step fails.
inline bool Write_File_Replacing(const std::string& out, std::string_view bytes, const char* tool) {
    const std::string temp = out + ".new";
    {
        std::ofstream to(temp, std::ios::binary | std::ios::trunc);
        to << bytes;
        if (!to.flush()) {
            std::cerr << tool << ": cannot write " << temp << "\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, out, ec);
    if (ec) {
        std::cerr << tool << ": cannot write " << out << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace quorva::tools
