#include "lexicon/messages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "lexicon/word_tables.h"
#include "runtime/channels.h"

namespace quorva {

SafeArray<Text> MessageTable(kMessageTableTop);
Text HelpText1;
Text HelpText2;

namespace {

// A terminator is known by its first five characters alone. The marks are
// ASCII, which Windows-1252 stores as the same bytes, and no other byte
// decodes to an ASCII character: the test reads a line's bytes as well as
// its text.
bool Is_Terminator(TextView line, TextView mark) {
    return line.substr(0, 5) == mark;
}
bool Is_Terminator(std::string_view line, std::string_view mark) {
    return line.substr(0, 5) == mark;
}

// Reads lines up to and including the next terminator, or to the end of the
// file, handing the bytes of each line that is no terminator to `keep`.
// False when the file ended before a terminator.
template <class Keep>
bool Read_Block(std::string_view mark, Keep keep) {
    std::string_view line;
    while (Line_Input_Bytes(kMessagesChannel, line)) {
        if (Is_Terminator(line, mark)) return true;
        keep(line);
    }
    return false;
}

// Reads a message block into MessageTable from slot 1; the terminator is
// stored in the slot after the last message. Slots past the table's end are
// dropped.
void Read_Message_Block() {
    Text line;
    long slot = 1;
    while (Line_Input(kMessagesChannel, line)) {
        MessageTable[slot++] = line;
        if (Is_Terminator(line, U"xxxxx")) break;
    }
}

// Where `mark` (two bytes or more) first stands at or after `from` where a
// line begins: at `from` itself, or after a CR or LF. npos when nowhere.
size_t Find_Mark_Starting_Line_From(std::string_view bytes, size_t from, size_t start,
                                    std::string_view mark) {
    for (size_t at = bytes.find(mark, start); at != std::string_view::npos; at = bytes.find(mark, at + 1))
        if (at == from || bytes[at - 1] == '\r' || bytes[at - 1] == '\n') return at;
    return std::string_view::npos;
}

#if defined(__x86_64__) && defined(__GNUC__)
bool Messages_Have_Avx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// The places among the 32 from `at` where the mark's first and last bytes
// both stand, as bits.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i Mark_Ends_Avx2(const char* at,
                                                                                     size_t last,
                                                                                     __m256i first_byte,
                                                                                     __m256i last_byte) {
    return _mm256_and_si256(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), first_byte),
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + last)), last_byte));
}

// Find_Mark_Starting_Line with 128 places a step tested for the mark's first
// and last bytes, and only the few places that have both compared whole.
__attribute__((target("avx2"))) size_t Find_Mark_Starting_Line_Avx2(std::string_view bytes, size_t from,
                                                                    std::string_view mark) {
    const size_t last = mark.size() - 1;
    const __m256i first_byte = _mm256_set1_epi8(mark.front());
    const __m256i last_byte = _mm256_set1_epi8(mark.back());
    const char* data = bytes.data();
    size_t at = from;
    // Every byte that a step reads lies inside the bytes.
    for (; bytes.size() - at >= 128 + last; at += 128) {
        const __m256i a = Mark_Ends_Avx2(data + at, last, first_byte, last_byte);
        const __m256i b = Mark_Ends_Avx2(data + at + 32, last, first_byte, last_byte);
        const __m256i c = Mark_Ends_Avx2(data + at + 64, last, first_byte, last_byte);
        const __m256i d = Mark_Ends_Avx2(data + at + 96, last, first_byte, last_byte);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
        if (_mm256_testz_si256(any, any)) continue;
        const __m256i quarters[4] = {a, b, c, d};
        for (size_t q = 0; q < 4; ++q)
            for (uint32_t hits = static_cast<uint32_t>(_mm256_movemask_epi8(quarters[q])); hits != 0;
                 hits &= hits - 1) {
                const size_t place = at + 32 * q + static_cast<size_t>(__builtin_ctz(hits));
                if (bytes.compare(place, mark.size(), mark) == 0 &&
                    (place == from || data[place - 1] == '\r' || data[place - 1] == '\n'))
                    return place;
            }
    }
    return Find_Mark_Starting_Line_From(bytes, from, at, mark);
}
#endif

size_t Find_Mark_Starting_Line(std::string_view bytes, size_t from, std::string_view mark) {
    if (from > bytes.size()) return std::string_view::npos;
#if defined(__x86_64__) && defined(__GNUC__)
    if (mark.size() >= 2 && Messages_Have_Avx2()) return Find_Mark_Starting_Line_Avx2(bytes, from, mark);
#endif
    return Find_Mark_Starting_Line_From(bytes, from, from, mark);
}

// Moves past the next line that begins with `mark`, or to the end of the
// file, as Read_Block does without keeping a line: the mark is searched for
// in the file's bytes, and a hit counts where a line begins (right after
// the lines read so far, or after a CR or LF), instead of splitting every line
// of the long sections before it.
void Skip_Past_Line_Starting(std::string_view mark) {
    size_t from = 0;
    const std::shared_ptr<const FileBytes> contents = Take_Rest_Of_Channel(kMessagesChannel, from);
    if (!contents) return;
    const size_t at = Find_Mark_Starting_Line(*contents, from, mark);
    if (at == std::string_view::npos) return;
    std::string_view line;
    Seek_Channel(kMessagesChannel, static_cast<long>(at) + 1);
    Line_Input_Bytes(kMessagesChannel, line);
}

void Skip_Block() {
    Read_Block("xxxxx", [](std::string_view) {});
}

// Reads a block of help text: its lines, each with CR LF, decoded at once.
Text Read_Help_Block() {
    std::string bytes;
    Read_Block("xxxxx", [&bytes](std::string_view line) {
        bytes += line;
        bytes += "\r\n";
    });
    return From_Cp1252(bytes);
}

}  // namespace

void Read_Messages_File(bool englishUi) {
    MessageTable.ReDim(kMessageTableTop);
    HelpText1.clear();
    HelpText2.clear();
    // A missing file reads as an empty one: every step below finds no line.
    Open_Channel(kMessagesChannel, MessagesFile, ChannelMode::Input);

    Skip_Past_Line_Starting("zzzzz");  // the word tables and synonyms
    if (englishUi) {
        Read_Message_Block();
        Skip_Block();
    } else {
        Skip_Block();
        Read_Message_Block();
    }
    HelpText1 = Read_Help_Block();
    HelpText2 = Read_Help_Block();

    Close_Channel(kMessagesChannel);
}

}  // namespace quorva
