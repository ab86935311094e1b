// Unscrambling a stored line of the word-table section against the plain
// way, character by character through the Windows-1252 conversions.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/word_tables_format.h"

namespace quorva {
namespace {

Text Plain_Unscramble(TextView stored, int& offset) {
    Text plain;
    for (Char c : stored) {
        offset = Next_Scramble_Offset(offset);
        int code = Char_To_Cp1252(c);
        if (code < 0) code = 63;
        if (code - offset < 0) continue;
        plain.push_back(Cp1252_To_Char(static_cast<unsigned char>(code - offset)));
    }
    return plain;
}

TEST(UnscrambleLine, AnswersAsThePlainWayFromEveryOffset) {
    // Every character a file can give (bytes 0x80..0x9F read as their
    // letters), characters no file gives, bytes below the offset (dropped),
    // and the empty line.
    Text stored;
    for (int b = 0; b < 256; ++b)
        stored.push_back(Cp1252_To_Char(static_cast<unsigned char>(b)));
    stored += U"\u4E2D\u0080\u009Fäö";
    for (int start = kScrambleLow - 1; start <= kScrambleUpper; ++start)
        for (size_t from = 0; from < stored.size(); from += 37)
            for (size_t length : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15},
                                  size_t{16}, size_t{23}, size_t{64}, size_t{100}}) {
                const TextView part = TextView(stored).substr(from, length);
                int offset = start;
                int plain_offset = start;
                EXPECT_EQ(Unscramble_Line(part, offset), Plain_Unscramble(part, plain_offset))
                    << start << " " << from << " " << length;
                EXPECT_EQ(offset, plain_offset);
                // The bytes as the file stores them, into a buffer that
                // held a longer line before.
                std::string bytes;
                for (Char c : part)
                    bytes.push_back(static_cast<char>(Char_To_Cp1252(c) < 0 ? 63 : Char_To_Cp1252(c)));
                int bytes_offset = start;
                plain_offset = start;
                Text plain(100, U'x');
                Unscramble_Bytes(bytes, bytes_offset, plain);
                EXPECT_EQ(plain, Plain_Unscramble(part, plain_offset))
                    << start << " " << from << " " << length;
                EXPECT_EQ(bytes_offset, plain_offset);
            }
}

}  // namespace
}  // namespace quorva
