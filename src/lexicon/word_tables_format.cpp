#include "lexicon/word_tables_format.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace quorva {

bool Is_Storable_Plain_Char(Char c) {
    int code = Char_To_Cp1252(c);
    return code >= kLowestPlainCode && code <= kHighestPlainCode;
}

namespace {

// The character of each Windows-1252 byte.
const std::array<Char, 256>& Decode_Table() {
    static const auto decode = [] {
        std::array<Char, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[static_cast<size_t>(b)] = Cp1252_To_Char(static_cast<unsigned char>(b));
        return table;
    }();
    return decode;
}

}  // namespace

Text Unscramble_Line(TextView stored, int& offset) {
    // The byte of each character and the character of each byte, without a
    // call for the characters that are their own byte (all but 0x80..0x9F).
    const std::array<Char, 256>& decode = Decode_Table();
    Text plain(stored.size(), U'\0');
    size_t kept = 0;
    for (Char c : stored) {
        offset = Next_Scramble_Offset(offset);
        int code = c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? static_cast<int>(c) : Char_To_Cp1252(c);
        if (code < 0) code = 63;  // cannot come from a file read as Windows-1252
        const int plainCode = code - offset;
        if (plainCode < 0) continue;
        plain[kept++] = decode[static_cast<size_t>(plainCode)];
    }
    plain.resize(kept);
    return plain;
}

namespace {

// The offsets in the order they come, kScrambleLow to kScrambleUpper, and
// for each of them the plain character of every stored byte (kDropped where
// the byte less the offset falls below 0).
static_assert((kScrambleUpper - kScrambleLow) % kScrambleStep == 0,
              "a round of offsets ends at the last one");
constexpr int kOffsetCycle = (kScrambleUpper - kScrambleLow) / kScrambleStep + 1;
constexpr Char kDropped = 0xFFFFFFFFu;
constexpr Char kDropped_Mark = 0x80000000u;
using Offset_Decode = std::array<std::array<Char, 256>, kScrambleUpper + 1>;
const Offset_Decode& Decode_By_Offset() {
    static const auto tables = [] {
        const std::array<Char, 256>& decode = Decode_Table();
        Offset_Decode by_offset{};
        for (int offset = 0; offset <= kScrambleUpper; ++offset)
            for (int b = 0; b < 256; ++b)
                by_offset[static_cast<size_t>(offset)][static_cast<size_t>(b)] =
                    b - offset < 0 ? kDropped : decode[static_cast<size_t>(b - offset)];
        return by_offset;
    }();
    return tables;
}

#if defined(__x86_64__) && defined(__GNUC__)
bool Unscramble_Has_Avx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// For each place p in the round of offsets, the start of its table in
// Decode_By_Offset for the place and the seven after it (so that eight
// characters from any place read one run), and the place eight further on.
struct Offset_Round {
    std::array<int32_t, kOffsetCycle + 8> table_starts{};
    std::array<uint8_t, kOffsetCycle> eight_on{};
};
const Offset_Round& Round_Of_Offsets() {
    static const Offset_Round round = [] {
        Offset_Round r;
        for (size_t k = 0; k < r.table_starts.size(); ++k)
            r.table_starts[k] = (kScrambleLow + static_cast<int>(k % kOffsetCycle) * kScrambleStep) * 256;
        for (size_t p = 0; p < r.eight_on.size(); ++p)
            r.eight_on[p] = static_cast<uint8_t>((p + 8) % kOffsetCycle);
        return r;
    }();
    return round;
}

// Unscramble_Bytes of a line of eight bytes or more, eight characters a step
// (each looked up in its offset's table by one gather); the last step takes
// the line's last eight bytes, again where they overlap the step before,
// with the same offsets. Returns how many bytes it took (all, or none for a
// shorter line), with `offset` moved on past them and the top bit of any
// dropped character in `marks`.
__attribute__((target("avx2"))) size_t Unscramble_Eights_Avx2(const Offset_Decode& by_offset,
                                                              std::string_view stored, int& offset, Char* to,
                                                              Char& marks) {
    const size_t eights = stored.size() / 8;
    const int next = Next_Scramble_Offset(offset);
    if (eights == 0 || next < kScrambleLow || (next - kScrambleLow) % kScrambleStep != 0) return 0;
    const int* tables = reinterpret_cast<const int*>(by_offset[0].data());
    const Offset_Round& round = Round_Of_Offsets();
    size_t place = static_cast<size_t>((next - kScrambleLow) / kScrambleStep);
    __m256i seen = _mm256_setzero_si256();
    auto eight = [&](size_t at_byte) __attribute__((target("avx2"))) {
        const __m256i bytes =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(stored.data() + at_byte)));
        const __m256i at = _mm256_add_epi32(
            bytes, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(round.table_starts.data() + place)));
        const __m256i chars = _mm256_i32gather_epi32(tables, at, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at_byte), chars);
        seen = _mm256_or_si256(seen, chars);
        place = round.eight_on[place];
    };
    for (size_t k = 0; k < eights; ++k)
        eight(8 * k);
    if (const size_t rest = stored.size() % 8; rest > 0) {
        // The place of the byte 8 - rest before the next one.
        place = (place + 8 * kOffsetCycle - (8 - rest)) % kOffsetCycle;
        eight(stored.size() - 8);
    }
    if (_mm256_movemask_ps(_mm256_castsi256_ps(seen)) != 0) marks |= kDropped_Mark;
    offset = kScrambleLow + static_cast<int>((place + kOffsetCycle - 1) % kOffsetCycle) * kScrambleStep;
    return stored.size();
}
#endif

}  // namespace

void Unscramble_Bytes(std::string_view stored, int& offset, Text& plain) {
    const Offset_Decode& by_offset = Decode_By_Offset();
    plain.resize(stored.size());
    Char* to = plain.data();
    size_t i = 0;
    // Every character is written in its place, and the marks of dropped
    // ones (whose top bit no character has) are gathered; a line with one
    // (a byte below its offset, which no table line holds) closes up after.
    Char marks = 0;
    auto take = [&](int at_offset, size_t at) {
        const Char c = by_offset[static_cast<size_t>(at_offset)][static_cast<unsigned char>(stored[at])];
        to[at] = c;
        marks |= c;
    };
#if defined(__x86_64__) && defined(__GNUC__)
    if (Unscramble_Has_Avx2()) i = Unscramble_Eights_Avx2(by_offset, stored, offset, to, marks);
#endif
    // One byte at a time until the offset comes round to its last value,
    // then whole rounds of the offsets with their tables fixed.
    for (; i < stored.size() && offset != kScrambleUpper; ++i) {
        offset = Next_Scramble_Offset(offset);
        take(offset, i);
    }
    if (offset == kScrambleUpper) {
        for (; i + kOffsetCycle <= stored.size(); i += kOffsetCycle)
            for (int k = 0; k < kOffsetCycle; ++k)
                take(kScrambleLow + k * kScrambleStep, i + static_cast<size_t>(k));
    }
    for (; i < stored.size(); ++i) {
        offset = Next_Scramble_Offset(offset);
        take(offset, i);
    }
    if ((marks & kDropped_Mark) != 0)
        plain.erase(std::remove(plain.begin(), plain.end(), kDropped), plain.end());
}

bool Scramble_Line(TextView plain, int& offset, Text& stored) {
    stored.clear();
    stored.reserve(plain.size());
    for (Char c : plain) {
        if (!Is_Storable_Plain_Char(c)) return false;
        offset = Next_Scramble_Offset(offset);
        stored.push_back(Cp1252_To_Char(static_cast<unsigned char>(Char_To_Cp1252(c) + offset)));
    }
    return true;
}

const char* Word_Table_Source_Name(int part) {
    static const char* const kNames[] = {"noun_paradigms.txt",    "noun_paradigms_five_letters.txt",
                                         "verb_paradigms.txt",    "unused.txt",
                                         "irregular_verbs.txt",   "postpositions.txt",
                                         "noun_endings.txt",      "noun_endings_five_letters.txt",
                                         "noun_stems_mode01.txt", "noun_stems_mode02.txt",
                                         "noun_stems_mode03.txt", "noun_stems_mode04.txt",
                                         "noun_stems_mode05.txt", "noun_stems_mode06.txt",
                                         "noun_stems_mode07.txt", "noun_stems_mode08.txt",
                                         "noun_stems_mode09.txt", "noun_stems_mode10.txt",
                                         "verb_stems_mode01.txt", "verb_stems_mode02.txt",
                                         "verb_stems_mode03.txt", "verb_stems_mode04.txt",
                                         "verb_stems_mode05.txt", "verb_stems_mode06.txt"};
    return part >= 2 && part <= 25 ? kNames[part - 2] : "";
}

}  // namespace quorva
