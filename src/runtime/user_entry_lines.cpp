/*
 * Turns the bytes of a user database into decoded entries, and entries back into bytes to append,
 * all in memory.
 */
#include "runtime/user_entry_lines.h"

#include <algorithm>

#include "runtime/channels.h"

namespace quorva {

std::vector<Text> User_File_Entries(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Decided once for the whole file: one invalid sequence anywhere makes each line read as
    // Windows-1252.
    const bool utf8 = Is_Valid_Utf8(bytes);
    std::vector<Text> entries;
    std::string_view line;
    for (size_t at = 0; Next_Line_Of(bytes, at, line);)
        if (Entry_Word_Length(line) != std::string_view::npos)
            entries.push_back(utf8 ? From_Utf8(line) : From_Cp1252(line));
    return entries;
}

bool User_File_Takes_Utf8(std::string_view bytes, bool ascii_as_utf8) {
    if (!Is_Valid_Utf8(bytes)) return false;
    const bool ascii = std::none_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
    return ascii ? ascii_as_utf8 : true;
}

std::string With_Entries(std::string bytes, const std::vector<Text>& entries, bool utf8) {
    if (bytes.empty()) {
        // With the entry a{1}b, an empty file becomes CR LF, a{1}b, CR LF, so even the first entry
        // has a line break before it.
        bytes = "\r\n";
    } else if (bytes.back() != '\n' && bytes.back() != '\r') {
        bytes += "\r\n";
    }
    for (const Text& line : entries) {
        bytes += utf8 ? To_Utf8(line) : To_Cp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace quorva
