// The entry lines of a user database ("word{d}translation"), as every reader
// and writer of the files sees them: which line is a well-formed entry, the
// file's encoding, and the new bytes of a file with entries added at its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace quorva {

// The length of the word of an entry line "word{d}translation", or npos when
// the line is no well-formed entry. Works on the file's bytes and on text.
// A brace in the word or the translation is markup that a look-up would copy
// out; a comma in the word would cut it short for the look-up.
template <typename View>
size_t Entry_Word_Length(View line) {
    using C = typename View::value_type;
    const size_t n = line.size();
    size_t brace = 0;
    for (; brace < n && line[brace] != C('{'); ++brace) {
        const C c = line[brace];
        if (c == C('}') || c == C(',') || c == C('\r') || c == C('\n')) return View::npos;
    }
    if (brace == 0 || brace + 3 >= n) return View::npos;
    const C digit = line[brace + 1];
    if (digit < C('0') || digit > C('9') || line[brace + 2] != C('}')) return View::npos;
    bool blank = true;
    for (size_t i = brace + 3; i < n; ++i) {
        const C c = line[i];
        if (c == C('{') || c == C('}') || c == C('\r') || c == C('\n')) return View::npos;
        blank = blank && c == C(' ');
    }
    return blank ? View::npos : brace;
}

// The well-formed entry lines of a database file, in its order, decoded as
// the reader decodes them: a byte-order mark dropped, UTF-8 when the rest is
// valid UTF-8, else Windows-1252.
std::vector<Text> User_File_Entries(std::string_view bytes);

// Whether entries added to a file go in as UTF-8: the file is UTF-8 that a
// text editor saved (valid, with a letter outside ASCII); a file of ASCII
// alone takes `ascii_as_utf8`. Otherwise the program's Windows-1252.
bool User_File_Takes_Utf8(std::string_view bytes, bool ascii_as_utf8 = false);

// The new bytes of a database: its old bytes, a line break where the last
// line lacks one (else an entry would be glued to that line), and each line
// of `entries` with its CR LF, in the file's encoding (`utf8`). A missing or
// empty file starts with its opening line break.
std::string With_Entries(std::string bytes, const std::vector<Text>& entries, bool utf8);

}  // namespace quorva
