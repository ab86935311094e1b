#include "runtime/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "runtime/fast_find.h"

namespace quorva {

namespace {

// Windows-1252 0x80..0x9F; the five unassigned codes map to the C1 controls
// of the same number, so every byte survives a round trip.
constexpr Char kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

size_t Clamp_Start(long start) {
    return start < 1 ? 0 : static_cast<size_t>(start - 1);
}

}  // namespace

void Mid_Set(Text& s, long start, long length, TextView with) {
    if (start < 1 || static_cast<size_t>(start) > s.size() || length <= 0) return;
    size_t pos = static_cast<size_t>(start - 1);
    size_t n = std::min({static_cast<size_t>(length), with.size(), s.size() - pos});
    for (size_t i = 0; i < n; ++i)
        s[pos + i] = with[i];
}

void Mid_Set(Text& s, long start, TextView with) {
    Mid_Set(s, start, Len(with), with);
}

long InStr(TextView s, TextArg find) {
    return InStr(1, s, find);
}

long InStr(long start, TextView s, TextArg find) {
    if (start < 1) start = 1;
    if (find.empty()) return start;
    if (static_cast<size_t>(start) > s.size()) return 0;
    size_t p = Find_Text(s, find, Clamp_Start(start));
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

long InStrRev(TextView s, TextArg find, long start) {
    if (start == 0 || start < -1) return 0;
    size_t limit = start == -1 ? s.size() : std::min(s.size(), static_cast<size_t>(start));
    if (find.empty()) return static_cast<long>(limit);
    if (find.size() > limit) return 0;
    size_t p = s.substr(0, limit).rfind(find);
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

bool Contains(TextView s, TextArg find) {
    // One character in a word or a short phrase, the commonest question:
    // four characters a step, without the set-up of the search.
    if (find.size() == 1 && s.size() < 64) return Holds_Char(s, find[0]);
    return find.empty() || Find_Text(s, find) != TextView::npos;
}

Text Replace(TextView s, TextArg find, TextArg with) {
    if (find.empty()) return Text(s);
    Text out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        size_t hit = Find_Text(s, find, pos);
        if (hit == TextView::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(with);
        pos = hit + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

void Replace_In_Place(Text& s, TextArg find, TextArg with) {
    if (find.empty()) return;
    size_t hit = Find_Text(s, find);
    if (hit == TextView::npos) return;
    auto inside_s = [&s](TextView t) {
        return !t.empty() && t.data() < s.data() + s.size() && s.data() < t.data() + t.size();
    };
    if (with.size() > find.size() || inside_s(find) || inside_s(with)) {
        s = Replace(s, find, with);
        return;
    }
    // The text shrinks or keeps its length, so what is written never reaches
    // the part still to be searched.
    Char* data = s.data();
    size_t write = hit;
    size_t read = hit;
    while (hit != TextView::npos) {
        std::memmove(data + write, data + read, (hit - read) * sizeof(Char));
        write += hit - read;
        std::memcpy(data + write, with.data(), with.size() * sizeof(Char));
        write += with.size();
        read = hit + find.size();
        hit = Find_Text(s, find, read);
    }
    std::memmove(data + write, data + read, (s.size() - read) * sizeof(Char));
    s.resize(write + s.size() - read);
}

Text LTrim(TextView s) {
    size_t i = 0;
    while (i < s.size() && s[i] == U' ')
        ++i;
    return Text(s.substr(i));
}

Text RTrim(TextView s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == U' ')
        --n;
    return Text(s.substr(0, n));
}

Text Trim(TextView s) {
    return Text(Trimmed(s));
}

Text Space(long n) {
    return n > 0 ? Text(static_cast<size_t>(n), U' ') : Text();
}
Text String_Of(long n, Char c) {
    return n > 0 ? Text(static_cast<size_t>(n), c) : Text();
}
Text Reverse(TextView s) {
    return Text(s.rbegin(), s.rend());
}

Char LCase_Wide_Char(Char c) {
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
        case 0x0160:
            return 0x0161;
        case 0x0152:
            return 0x0153;
        case 0x017D:
            return 0x017E;
        case 0x0178:
            return 0x00FF;
        default:
            return c;
    }
}

Char UCase_Wide_Char(Char c) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0x0161:
            return 0x0160;
        case 0x0153:
            return 0x0152;
        case 0x017E:
            return 0x017D;
        case 0x00FF:
            return 0x0178;
        default:
            return c;
    }
}

Text Fold_Front_Vowels(TextView s) {
    Text out(s);
    for (Char& c : out) {
        if (c == U'ä') c = U'a';
        if (c == U'ö') c = U'o';
        if (c == U'y') c = U'u';
    }
    return out;
}

Text LCase(TextView s) {
    Text out(s);
    // Nearly every character is below 256, where a capital is A-Z or
    // À-Þ but for ×, 32 below its small letter: a test and an add for each,
    // with no branch. The four capitals above 255 are mended after.
    Char high = 0;
    for (auto& c : out) {
        const bool capital = c - U'A' < 26u || (c - 0xC0u < 31u && c != 0xD7);
        high |= c & ~Char{0xFF};
        c += capital ? 32 : 0;
    }
    if (high != 0) {
        for (auto& c : out) {
            if (c > 0xFF) c = LCase_Char(c);
        }
    }
    return out;
}

Text UCase(TextView s) {
    Text out(s);
    for (auto& c : out)
        c = UCase_Char(c);
    return out;
}

bool Is_Lower(Char c) {
    return UCase_Char(c) != c || c == 0xDF;
}
bool Is_Upper(Char c) {
    return LCase_Char(c) != c;
}
bool Is_Wide_Letter(Char c) {
    return Is_Lower(c) || Is_Upper(c);
}
bool Is_Vowel(Char c) {
    Char l = LCase_Char(c);
    return l == U'a' || l == U'e' || l == U'i' || l == U'o' || l == U'u' || l == U'y' || l == 0xE4 ||
           l == 0xF6 || l == 0xE5;
}

namespace {

// Blanks, tabs and line feeds are skipped anywhere in a number, as the
// original's Val does.
inline bool Is_Skipped_In_Number(Char c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

// The number that `s` holds from `i` on, where a character that can start
// one stands (Val's blanks before it passed over).
[[gnu::noinline]] double Number_From(TextView s, size_t i) {
    auto skip = [&] {
        while (i < s.size() && Is_Skipped_In_Number(s[i]))
            ++i;
    };
    std::string digits;
    if (i + 1 < s.size() && s[i] == U'&' && (s[i + 1] == U'H' || s[i + 1] == U'h')) {
        i += 2;
        long v = 0;
        bool any = false;
        while (i < s.size()) {
            Char c = s[i];
            int d = (c >= U'0' && c <= U'9')   ? static_cast<int>(c - U'0')
                    : (c >= U'a' && c <= U'f') ? static_cast<int>(c - U'a' + 10)
                    : (c >= U'A' && c <= U'F') ? static_cast<int>(c - U'A' + 10)
                                               : -1;
            if (d < 0 || v > 0x7FFFFFF) break;
            v = v * 16 + d;
            any = true;
            ++i;
        }
        return any ? static_cast<double>(v) : 0.0;
    }
    if (i < s.size() && (s[i] == U'-' || s[i] == U'+')) {
        if (s[i] == U'-') digits += '-';
        ++i;
    }
    bool point = false, mantissa = false;
    while (true) {
        skip();
        if (i >= s.size()) break;
        Char c = s[i];
        if (Is_Digit(c)) {
            digits += static_cast<char>(c);
            mantissa = true;
        } else if (c == U'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!mantissa) return 0.0;
    if (i < s.size() && (s[i] == U'e' || s[i] == U'E' || s[i] == U'd' || s[i] == U'D')) {
        std::string exp = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == U'-' || s[j] == U'+')) exp += static_cast<char>(s[j++]);
        bool any = false;
        while (j < s.size() && Is_Digit(s[j]) && exp.size() < 6) {
            exp += static_cast<char>(s[j++]);
            any = true;
        }
        if (any) digits += exp;
    }
    double v = std::strtod(digits.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

double Val(TextView s) {
    size_t i = 0;
    while (i < s.size() && Is_Skipped_In_Number(s[i]))
        ++i;
    // Most texts asked about are words: one that opens with a character
    // that starts no number is 0 at once, without the set-up of the reading.
    if (i >= s.size()) return 0.0;
    if (const Char c = s[i]; !Is_Digit(c) && c != U'&' && c != U'-' && c != U'+' && c != U'.') return 0.0;
    return Number_From(s, i);
}

bool Is_Numeric(TextView s) {
    const TextView t = Trimmed(s);
    if (t.empty()) return false;
    size_t i = 0;
    if (t[i] == U'-' || t[i] == U'+') ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (Is_Digit(t[i])) {
            digit = true;
        } else if ((t[i] == U'.' || t[i] == U',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool Parse_Hex(TextView s, long& value) {
    if (s.empty() || s.size() > 15) return false;
    long v = 0;
    for (Char c : s) {
        int d = (c >= U'0' && c <= U'9')   ? static_cast<int>(c - U'0')
                : (c >= U'a' && c <= U'f') ? static_cast<int>(c - U'a' + 10)
                : (c >= U'A' && c <= U'F') ? static_cast<int>(c - U'A' + 10)
                                           : -1;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    value = v;
    return true;
}

Text Hex_Text(long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(value));
    return From_Cp1252(buf);
}

Text CStr(long n) {
    return From_Cp1252(std::to_string(n));
}

Text CStr(double d) {
    if (std::floor(d) == d && std::fabs(d) < 1e15) return CStr(static_cast<long>(d));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return From_Cp1252(buf);
}

Char Cp1252_To_Char(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kCp1252High[b - 0x80];
    return b;
}

int Char_To_Cp1252(Char c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c) return 0x80 + i;
    return -1;
}

Text Chr(int code) {
    if (code < 0 || code > 255) return Text();
    return Text(1, Cp1252_To_Char(static_cast<unsigned char>(code)));
}

int Asc(TextView s) {
    if (s.empty()) return 0;
    int b = Char_To_Cp1252(s[0]);
    return b < 0 ? 63 : b;
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor has AVX2, asked once at first use (a decoding may
// run before the file's other globals are made).
bool Cp1252_Widening_Has_Avx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// Widens the bytes from[0..count) into to[0..count), thirty-two a round, as
// four widenings of eight bytes each; `count` is a multiple of 32. A round
// that holds a byte of 0x80..0x9F has those bytes mended one by one.
__attribute__((target("avx2"))) void Widen_Cp1252_Avx2(const unsigned char* from, size_t count, Char* to) {
    const __m256i high_bits = _mm256_set1_epi8(static_cast<char>(0xE0));
    const __m256i mapped_bits = _mm256_set1_epi8(static_cast<char>(0x80));
    for (size_t i = 0; i < count; i += 32) {
        const __m256i run = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        for (size_t k = 0; k < 32; k += 8) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + i + k));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + k), _mm256_cvtepu8_epi32(eight));
        }
        auto mapped = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(run, high_bits), mapped_bits)));
        for (; mapped != 0; mapped &= mapped - 1) {
            const size_t k = i + static_cast<size_t>(__builtin_ctz(mapped));
            to[k] = kCp1252High[from[k] - 0x80];
        }
    }
}
#endif

}  // namespace

Text From_Cp1252(std::string_view bytes) {
    // Every byte but 0x80..0x9F is its own code point. Sixteen bytes at a
    // time are widened as vectors (interleaved with zeros twice, or with
    // AVX2 eight at a time, thirty-two a round) straight into the text, which
    // grows by a chunk at a time; only a run that holds one of those 32 bytes
    // is mended byte by byte. The growth of a chunk fills it first, by a few
    // vector stores: cheaper than copying the chunk out of a buffer (the
    // fill of the whole text at once would be made byte by byte).
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    using Halves8 = unsigned short __attribute__((vector_size(16)));
    constexpr size_t kChunkChars = 448;
    const auto decode = [](unsigned char b) -> Char {
        return (b & 0xE0) == 0x80 ? kCp1252High[b - 0x80] : b;
    };
    const size_t n = bytes.size();
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    Text out;
    out.reserve(n);
    size_t i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (n - i >= 16) {
        const size_t chunk = std::min(kChunkChars, (n - i) & ~size_t{15});
        const size_t chunk_end = i + chunk;
        const size_t at = out.size();
        out.resize(at + chunk);
        Char* to = out.data() + at;
#if defined(__x86_64__) && defined(__GNUC__)
        if (Cp1252_Widening_Has_Avx2()) {
            const size_t rounds = (chunk_end - i) & ~size_t{31};
            Widen_Cp1252_Avx2(from + i, rounds, to);
            i += rounds;
            to += rounds;
        }
#endif
        for (; i < chunk_end; i += 16, to += 16) {
            Bytes16 run;
            __builtin_memcpy(&run, from + i, 16);
            const Bytes16 zero_bytes = {};
            const Halves8 zero_halves = {};
            const auto low = reinterpret_cast<Halves8>(__builtin_shufflevector(
                run, zero_bytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
            const auto high = reinterpret_cast<Halves8>(__builtin_shufflevector(
                run, zero_bytes, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
            const Halves8 quarters[4] = {
                __builtin_shufflevector(low, zero_halves, 0, 8, 1, 9, 2, 10, 3, 11),
                __builtin_shufflevector(low, zero_halves, 4, 12, 5, 13, 6, 14, 7, 15),
                __builtin_shufflevector(high, zero_halves, 0, 8, 1, 9, 2, 10, 3, 11),
                __builtin_shufflevector(high, zero_halves, 4, 12, 5, 13, 6, 14, 7, 15)};
            __builtin_memcpy(to, quarters, sizeof quarters);
            const auto mapped = (run & 0xE0) == 0x80;
            unsigned long long flags[2];
            __builtin_memcpy(flags, &mapped, sizeof flags);
            if ((flags[0] | flags[1]) != 0)
                for (size_t k = 0; k < 16; ++k)
                    to[k] = decode(from[i + k]);
        }
    }
#endif
    const size_t at = out.size();
    out.resize(at + (n - i));
    for (Char* to = out.data() + at; i < n; ++i, ++to)
        *to = decode(from[i]);
    return out;
}

std::string To_Cp1252(TextView s) {
    std::string out;
    out.reserve(s.size());
    for (Char c : s) {
        int b = Char_To_Cp1252(c);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool Is_Valid_Utf8(std::string_view bytes) {
    size_t i = 0, n = bytes.size();
    while (i < n) {
        // Plain ASCII, the bulk of most text, is passed over eight bytes at a time.
        for (uint64_t word; n - i >= 8; i += 8) {
            std::memcpy(&word, bytes.data() + i, 8);
            if (word & 0x8080808080808080ull) break;
        }
        if (i >= n) break;
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= n) return false;
        uint32_t c = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cb = static_cast<unsigned char>(bytes[i + k]);
            if ((cb & 0xC0) != 0x80) return false;
            c = (c << 6) | (cb & 0x3F);
        }
        static constexpr uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

namespace {

// UTF-8 to text; every byte that does not begin a well-formed sequence (an
// overlong form, a surrogate, a sequence cut short) is given to `stray`.
template <class Stray>
Text Decode_Utf8(std::string_view bytes, Stray stray) {
    // No byte gives more than one character: the text is written into room
    // for as many as there are bytes, and cut to what was written.
    Text out(bytes.size(), U'\0');
    Char* write = out.data();
    size_t i = 0, n = bytes.size();
    while (i < n) {
#ifdef __SSE2__
        // Plain ASCII, the bulk of most text, is widened sixteen bytes at a
        // time, and the run of ASCII that a block begins with is kept when
        // a wider character follows inside it (Finnish has an ä or an ö in
        // most blocks). The room holds a character for every byte, and no
        // more has been written than read, so the sixteen always fit.
        while (n - i >= 16) {
            const __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
            const __m128i zero = _mm_setzero_si128();
            const __m128i low = _mm_unpacklo_epi8(run, zero);
            const __m128i high = _mm_unpackhi_epi8(run, zero);
            auto* to = reinterpret_cast<__m128i*>(write);
            _mm_storeu_si128(to, _mm_unpacklo_epi16(low, zero));
            _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, zero));
            _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high, zero));
            _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high, zero));
            const unsigned wide = static_cast<unsigned>(_mm_movemask_epi8(run));
            const size_t ascii = wide == 0 ? 16 : static_cast<size_t>(__builtin_ctz(wide));
            i += ascii;
            write += ascii;
            if (ascii < 16) break;
        }
        if (i >= n) break;
#endif
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *write++ = b;
            ++i;
            continue;
        }
        int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= n) {
            *write++ = stray(b);
            ++i;
            continue;
        }
        Char c = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cb = static_cast<unsigned char>(bytes[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        static constexpr Char kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            *write++ = stray(b);
            ++i;
            continue;
        }
        *write++ = c;
        i += static_cast<size_t>(extra) + 1;
    }
    out.resize(static_cast<size_t>(write - out.data()));
    return out;
}

}  // namespace

Text From_Utf8(std::string_view bytes) {
    return Decode_Utf8(bytes, [](unsigned char) -> Char { return 0xFFFD; });
}

Text From_Utf8_Or_Cp1252(std::string_view bytes) {
    return Decode_Utf8(bytes, [](unsigned char b) { return Cp1252_To_Char(b); });
}

namespace {

// Copies the run of plain ASCII characters of `s` from `i` on to `to`, one
// byte each, and returns where the run ends (the first wider character, or
// the end). Eight characters a step while they are all below 128.
size_t Copy_Ascii_Run(TextView s, size_t i, char*& to) {
    const size_t n = s.size();
    const Char* from = s.data();
    size_t start = i;
#ifdef __SSE2__
    const __m128i wide_bits = _mm_set1_epi32(~0x7F);
    for (; i + 8 <= n; i += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 4));
        const __m128i wide = _mm_and_si128(_mm_or_si128(low, high), wide_bits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(wide, _mm_setzero_si128())) != 0xFFFF) break;
        const __m128i halves = _mm_packs_epi32(low, high);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + (i - start)), _mm_packus_epi16(halves, halves));
    }
#endif
    for (; i < n && from[i] < 0x80; ++i)
        to[i - start] = static_cast<char>(from[i]);
    to += i - start;
    return i;
}

}  // namespace

std::string To_Utf8(TextView s) {
    // Room for one byte a character, which is all that plain ASCII takes;
    // from the first wider character on, the bytes of the rest are counted
    // and the text is sized once more. A character that is no Unicode scalar
    // value is written as U+FFFD, three bytes (a surrogate counts three
    // already).
    const size_t n = s.size();
    std::string out(n, '\0');
    char* to = out.data();
    size_t i = Copy_Ascii_Run(s, 0, to);
    if (i == n) return out;
    size_t bytes = i;
    for (size_t k = i; k < n; ++k) {
        const Char c = s[k];
        bytes += 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000 && c <= 0x10FFFF);
    }
    out.resize(bytes);
    to = out.data() + i;
    while (i < n) {
        Char c = s[i++];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | (c >> 18));
            *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        i = Copy_Ascii_Run(s, i, to);
    }
    return out;
}

// ---- fast search (runtime/fast_find.h) ----

namespace {

bool Matches_At(const Char* at, TextView find) {
    return std::memcmp(at, find.data(), find.size() * sizeof(Char)) == 0;
}

bool Is_Frame_Char(Char c) {
    return c == U' ' || c == U'\n' || c == U'\r';
}

}  // namespace

namespace {

// The two characters of `find` that filter the candidate starts: its first
// and last, or the ones inside a frame of blanks or line breaks (" word ",
// LF word ";"), which would match at almost every separator.
struct Filter {
    size_t a, b;
};

Filter Filter_Of(TextView find) {
    const size_t m = find.size();
    size_t a = 0;
    size_t b = m - 1;
    if (m >= 3 && Is_Frame_Char(find[0])) a = 1;
    if (m >= 3 && Is_Frame_Char(find[m - 1]) && b - 1 > a) b = m - 2;
    return {a, b};
}

// The candidates from `i` on, one at a time.
size_t Find_Rest(TextView s, TextView find, size_t i, Filter f) {
    const Char* data = s.data();
    const Char at_a = find[f.a];
    const Char at_b = find[f.b];
    const size_t last_start = s.size() - find.size();
    for (; i <= last_start; ++i) {
        if (data[i + f.a] == at_a && data[i + f.b] == at_b && Matches_At(data + i, find)) return i;
    }
    return TextView::npos;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The eight starts from `at` whose two filter characters both match, as
// lanes of all ones.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i Filter_Matches_Avx2(const Char* at,
                                                                                          Filter f,
                                                                                          __m256i want_a,
                                                                                          __m256i want_b) {
    const __m256i chars_a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + f.a));
    const __m256i chars_b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + f.b));
    return _mm256_and_si256(_mm256_cmpeq_epi32(chars_a, want_a), _mm256_cmpeq_epi32(chars_b, want_b));
}

// One bit for each lane of all ones, the lowest lane lowest.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline unsigned Lane_Mask_Avx2(__m256i lanes) {
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

// Sixteen candidate starts at a time, then eight, on processors that have
// AVX2; the same answers as the four-at-a-time search below.
__attribute__((target("avx2"))) size_t Find_Text_Avx2(TextView s, TextView find, size_t from, Filter f) {
    const Char* data = s.data();
    const __m256i want_a = _mm256_set1_epi32(static_cast<int>(find[f.a]));
    const __m256i want_b = _mm256_set1_epi32(static_cast<int>(find[f.b]));
    const size_t last_start = s.size() - find.size();
    // A candidate is compared in place, two characters a step: a call of
    // memcmp would make the wide registers be saved around it.
    auto matches = [&](size_t at) { return Same_Chars_Inline(data + at, find.data(), find.size()); };
    size_t i = from;
    // Thirty-two starts a round, with one test for all four eighths: in a
    // long text most rounds hold no candidate at all. The candidates of a
    // round that has some are compared whole, lowest first. The last load
    // ends at i + 31 + b <= n - 1.
    while (i + 31 <= last_start) {
        const __m256i first = Filter_Matches_Avx2(data + i, f, want_a, want_b);
        const __m256i second = Filter_Matches_Avx2(data + i + 8, f, want_a, want_b);
        const __m256i third = Filter_Matches_Avx2(data + i + 16, f, want_a, want_b);
        const __m256i fourth = Filter_Matches_Avx2(data + i + 24, f, want_a, want_b);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(first, second), _mm256_or_si256(third, fourth));
        if (!_mm256_testz_si256(any, any)) {
            unsigned mask = Lane_Mask_Avx2(first) | (Lane_Mask_Avx2(second) << 8) |
                            (Lane_Mask_Avx2(third) << 16) | (Lane_Mask_Avx2(fourth) << 24);
            while (mask != 0) {
                const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
                if (matches(i + k)) return i + k;
                mask &= mask - 1;
            }
        }
        i += 32;
    }
    // Eight starts more at a time: the last load ends at i + 7 + b <= n - 1.
    while (i + 7 <= last_start) {
        unsigned mask = Lane_Mask_Avx2(Filter_Matches_Avx2(data + i, f, want_a, want_b));
        while (mask != 0) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
            if (matches(i + k)) return i + k;
            mask &= mask - 1;
        }
        i += 8;
    }
    return Find_Rest(s, find, i, f);
}

// Until it is set (a search made while the program's globals are being
// built), the four-at-a-time search answers.
// The framed test eight starts at a time; the same answers as the
// four-at-a-time test in Find_Framed. The last load ends at
// at + 7 + length + 1 <= n - 1.
__attribute__((target("avx2"))) bool Find_Framed_Avx2(TextView list, TextView word, Char separator) {
    const size_t length = word.size();
    const Char* data = list.data();
    const size_t last_start = list.size() - length - 2;
    const Char first = length > 0 ? word[0] : separator;
    const __m256i want_separator = _mm256_set1_epi32(static_cast<int>(separator));
    const __m256i want_first = _mm256_set1_epi32(static_cast<int>(first));
    size_t at = 0;
    for (; at + 7 <= last_start; at += 8) {
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
        const __m256i start = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 1));
        const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + length + 1));
        const __m256i all = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(before, want_separator),
                                                              _mm256_cmpeq_epi32(start, want_first)),
                                             _mm256_cmpeq_epi32(after, want_separator));
        unsigned mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(all)));
        while (mask != 0) {
            const size_t k = at + static_cast<unsigned>(__builtin_ctz(mask));
            if (length == 0 || std::memcmp(data + k + 1, word.data(), length * sizeof(Char)) == 0)
                return true;
            mask &= mask - 1;
        }
    }
    for (; at <= last_start; ++at) {
        if (data[at] == separator && data[at + 1] == first && data[at + length + 1] == separator &&
            (length == 0 || std::memcmp(data + at + 1, word.data(), length * sizeof(Char)) == 0))
            return true;
    }
    return false;
}

const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

// Thirty-two characters a round, in four stores of eight.
__attribute__((target("avx2"))) size_t Fill_Avx2(Char* out, size_t count, Char c) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(c));
    size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 24), v);
    }
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), v);
    return i;
}
#endif

}  // namespace

void Fill_Text(Text& s, size_t count, Char c) {
    s.resize(count);
    Char* out = s.data();
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHasAvx2) i = Fill_Avx2(out, count, c);
#endif
#ifdef __SSE2__
    // Sixteen characters a round, in four stores of four.
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 16 <= count; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), v);
    }
#endif
    for (; i < count; ++i)
        out[i] = c;
}

namespace {

#ifdef __SSE2__
// Which of the four starts at `at` (bits 0 to 3) are candidates for a framed
// word of `length` characters: a separator before the start, the word's
// first character at it and a separator after the word's length. Reads
// at[0] to at[3 + length + 1].
inline unsigned Framed_Starts_Of_Four(const Char* at, size_t length, __m128i want_separator,
                                      __m128i want_first) {
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i start = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + length + 1));
    const __m128i all = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi32(before, want_separator), _mm_cmpeq_epi32(start, want_first)),
        _mm_cmpeq_epi32(after, want_separator));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(all)));
}
#endif

// The search of a framed word itself, over any list.
bool Scan_Framed(TextView list, TextView word, Char separator) {
    const size_t length = word.size();
    const size_t n = list.size();
    if (length + 2 > n) return false;
    const Char* data = list.data();
    const size_t last_start = n - length - 2;
#if defined(__x86_64__) && defined(__GNUC__)
    // Lists long enough for eight starts at a time.
    if (kHasAvx2 && last_start >= 15) return Find_Framed_Avx2(list, word, separator);
#endif
    const Char first = length > 0 ? word[0] : separator;
    auto matches = [&](size_t at) {
        return length == 0 || std::memcmp(data + at + 1, word.data(), length * sizeof(Char)) == 0;
    };
    size_t at = 0;
#ifdef __SSE2__
    // Four starts at a time. The last load ends at at + 3 + length + 1 <= n - 1.
    const __m128i want_separator = _mm_set1_epi32(static_cast<int>(separator));
    const __m128i want_first = _mm_set1_epi32(static_cast<int>(first));
    for (; at + 3 <= last_start; at += 4) {
        unsigned mask = Framed_Starts_Of_Four(data + at, length, want_separator, want_first);
        while (mask != 0) {
            if (matches(at + static_cast<unsigned>(__builtin_ctz(mask)))) return true;
            mask &= mask - 1;
        }
    }
#endif
    for (; at <= last_start; ++at) {
        if (data[at] == separator && data[at + 1] == first && data[at + length + 1] == separator &&
            matches(at))
            return true;
    }
    return false;
}

}  // namespace

// A short list (most lists of the rules are a few short words) is searched
// by a simple scan, four starts at a time: for so few characters it costs
// less than the eight-wide compares or finding the list's set of entries.
// A start is a candidate when a separator stands before it and after the
// word's length and the word's first character stands at it: in a list of
// entries of one length (" ta tä da dä ") the separators alone would let
// every entry through to the comparison.
bool Scan_Short_Framed(TextView list, TextView word, Char separator) {
    const size_t length = word.size();
    if (length + 2 > list.size()) return false;
    const Char* data = list.data();
    const Char* wanted = word.data();
    const size_t last_start = list.size() - length - 2;
    // The first character of an empty word is the closing separator.
    const Char first = length > 0 ? wanted[0] : separator;
    auto rest_matches = [&](size_t at) {
        size_t i = 1;
        while (i < length && data[at + 1 + i] == wanted[i])
            ++i;
        return i >= length;
    };
#ifdef __SSE2__
    if (last_start >= 3) {
        // The last load of a block at `at` ends at at + 3 + length + 1, at
        // most last_start + length + 1, the last character of the list.
        const __m128i want_separator = _mm_set1_epi32(static_cast<int>(separator));
        const __m128i want_first = _mm_set1_epi32(static_cast<int>(first));
        auto block_matches = [&](size_t at) {
            unsigned mask = Framed_Starts_Of_Four(data + at, length, want_separator, want_first);
            while (mask != 0) {
                if (rest_matches(at + static_cast<unsigned>(__builtin_ctz(mask)))) return true;
                mask &= mask - 1;
            }
            return false;
        };
        size_t at = 0;
        for (; at + 3 <= last_start; at += 4)
            if (block_matches(at)) return true;
        // The last starts, fewer than four, in one block ending at the last
        // start: the starts in it before `at` were tested already and fail
        // again.
        return at <= last_start && block_matches(last_start - 3);
    }
#endif
    for (size_t at = 0; at <= last_start; ++at) {
        if (data[at] == separator && data[at + 1] == first && data[at + length + 1] == separator &&
            rest_matches(at))
            return true;
    }
    return false;
}

// ---- the entries of a framed list ----

namespace {

// The lengths of a set's entries as bits: 1 to 63 each its own, longer ones
// share the last.
inline uint64_t Length_Bit(size_t length) {
    return uint64_t{1} << std::min<size_t>(length, 63);
}

}  // namespace

FramedEntrySet::FramedEntrySet(TextView list, Char separator) : list_(list), separator_(separator) {
    // A list too long for 32-bit offsets keeps no entries and is searched.
    if (list.size() >= (size_t{1} << 31)) {
        searched_ = true;
        return;
    }
    size_t entries = 0;
    for (Char c : list)
        entries += c == separator;
    // At most a quarter of the slots used: a probe seldom goes past the first.
    size_t capacity = 8;
    while (capacity < 4 * entries)
        capacity *= 2;
    slots_.assign(capacity, Slot{});
    tags_.assign(capacity, 0);
    mask_ = static_cast<uint32_t>(capacity - 1);
    // Every run between two separators is an entry: a word without a
    // separator in it is framed in the list exactly when it is such a run.
    size_t shortest = list.size();
    bool empty_run = false;
    size_t start = list.find(separator);
    while (start != TextView::npos) {
        const size_t end = list.find(separator, start + 1);
        if (end == TextView::npos) break;
        const size_t length = end - start - 1;
        if (length == 0) {
            empty_run = true;
        } else {
            const TextView entry = list.substr(start + 1, length);
            const uint32_t hash = Key_Of_Word(entry.data(), length);
            size_t i = hash & mask_;
            while (tags_[i] != 0 &&
                   !(slots_[i].length == length && list.substr(slots_[i].offset, length) == entry))
                i = (i + 1) & mask_;
            if (tags_[i] == 0) {
                slots_[i] = Slot{hash, static_cast<uint32_t>(start + 1), static_cast<uint32_t>(length)};
                tags_[i] = Tag_Of_Key(hash);
            }
            shortest = std::min(shortest, length);
            lengths_ |= Length_Bit(length);
        }
        start = end;
    }
    // A framed word holding the separator covers two runs or more and the
    // separators between them: with no empty run, two entries and one
    // separator at the least.
    spanning_length_ = empty_run ? 1 : 2 * shortest + 1;
}

bool FramedEntrySet::Holds(TextView word) const {
    const size_t length = word.size();
    if (length == 0 || searched_) return Scan_Framed(list_, word, separator_);
    // Most words tested have the length of no entry.
    if (lengths_ & Length_Bit(length)) {
        const uint32_t hash = Key_Of_Word(word.data(), length);
        const Char* data = list_.data();
        const uint8_t tag = Tag_Of_Key(hash);
        for (size_t i = hash & mask_; tags_[i] != 0; i = (i + 1) & mask_) {
            if (tags_[i] != tag) continue;
            const Slot& slot = slots_[i];
            if (slot.hash != hash || slot.length != length) continue;
            const Char* entry = data + slot.offset;
            size_t k = 0;
            while (k < length && entry[k] == word[k])
                ++k;
            if (k == length) return true;
        }
    }
    // No entry is the word. Entries hold no separator, so a word that holds
    // one may still be framed across several of them: searched for.
    if (length >= spanning_length_ && Holds_Char(word, separator_))
        return Scan_Framed(list_, word, separator_);
    return false;
}

namespace {

// The word lists that rules test against are nearly all written into the
// program as constants, and most words tested are in none of them. For a
// constant list the set of its entries is made once, at its first test, and
// kept for the whole run, found by the list's address, length and separator:
// a test is then one hash of the word and a probe or two, hit or miss. A list
// counts as constant only when its characters lie in the program's read-only
// data, where nothing can change them; any other text is searched every time.
extern "C" const char etext[];
extern "C" const char __data_start[];

bool Is_Constant_Text(const Char* p) {
    const char* at = reinterpret_cast<const char*>(p);
    return at >= etext && at < __data_start;
}

struct ConstantList {
    const Char* list;
    size_t size;
    Char separator;
    const FramedEntrySet* entries;
};

// Open addressing by the list's address; plain pointers and counts, so the
// table is usable from the first search, even one made while the program's
// globals are being built. The sets stay for the whole run, as the lists do.
ConstantList* constant_lists = nullptr;
size_t constant_list_capacity = 0;
size_t constant_list_count = 0;

inline size_t Constant_List_Slot(const Char* list, size_t size, Char separator) {
    uint64_t h = (reinterpret_cast<uintptr_t>(list) ^ (static_cast<uint64_t>(size) << 40) ^ separator) *
                 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32);
}

void Grow_Constant_Lists() {
    const size_t capacity = constant_list_capacity == 0 ? 4096 : 2 * constant_list_capacity;
    ConstantList* table = new ConstantList[capacity]();
    for (size_t k = 0; k < constant_list_capacity; ++k) {
        const ConstantList& old = constant_lists[k];
        if (old.list == nullptr) continue;
        size_t i = Constant_List_Slot(old.list, old.size, old.separator) & (capacity - 1);
        while (table[i].list != nullptr)
            i = (i + 1) & (capacity - 1);
        table[i] = old;
    }
    delete[] constant_lists;
    constant_lists = table;
    constant_list_capacity = capacity;
}

[[gnu::noinline]] const FramedEntrySet* Add_Constant_List(TextView list, Char separator) {
    if (2 * (constant_list_count + 1) > constant_list_capacity) Grow_Constant_Lists();
    const size_t mask = constant_list_capacity - 1;
    size_t i = Constant_List_Slot(list.data(), list.size(), separator) & mask;
    while (constant_lists[i].list != nullptr)
        i = (i + 1) & mask;
    const FramedEntrySet* entries = new FramedEntrySet(list, separator);
    constant_lists[i] = ConstantList{list.data(), list.size(), separator, entries};
    ++constant_list_count;
    return entries;
}

inline const FramedEntrySet* Entries_Of_Constant_List(TextView list, Char separator) {
    if (constant_list_capacity != 0) {
        const size_t mask = constant_list_capacity - 1;
        for (size_t i = Constant_List_Slot(list.data(), list.size(), separator) & mask;
             constant_lists[i].list != nullptr; i = (i + 1) & mask) {
            const ConstantList& at = constant_lists[i];
            if (at.list == list.data() && at.size == list.size() && at.separator == separator)
                return at.entries;
        }
    }
    return Add_Constant_List(list, separator);
}

// A list that is no constant (a word list the program fills at start-up, a
// list built while it runs) may change at any time, so its set is made over a
// copy of its characters and used only while the list compares equal to that
// copy: a comparison of the whole list, which costs a fraction of the search.
// The set is made when a list is met a second time unchanged, so a list built
// afresh for each test costs a copy, not a set. A few slots, chosen by the
// list's address, hold the lists met last.
struct VariableList {
    const Char* list = nullptr;
    size_t size = 0;
    Char separator = 0;
    Text copy;
    std::unique_ptr<FramedEntrySet> entries;  // made over `copy`
};

constexpr size_t kVariableListSlots = 256;
VariableList* variable_lists = nullptr;

// The set of a list that is no constant, or nullptr when the list is met
// for the first time or has changed since (it is then recorded as it is now).
const FramedEntrySet* Entries_Of_Variable_List(TextView list, Char separator) {
    if (variable_lists == nullptr) variable_lists = new VariableList[kVariableListSlots];
    VariableList& at =
        variable_lists[Constant_List_Slot(list.data(), list.size(), separator) % kVariableListSlots];
    if (at.list == list.data() && at.size == list.size() && at.separator == separator &&
        std::memcmp(at.copy.data(), list.data(), list.size() * sizeof(Char)) == 0) {
        if (!at.entries) at.entries = std::make_unique<FramedEntrySet>(at.copy, separator);
        return at.entries.get();
    }
    at.list = list.data();
    at.size = list.size();
    at.separator = separator;
    at.copy.assign(list);
    at.entries.reset();
    return nullptr;
}

}  // namespace

namespace {

[[gnu::noinline]] bool Find_Framed_In_Variable_List(TextView list, TextView word, Char separator) {
    const FramedEntrySet* entries = Entries_Of_Variable_List(list, separator);
    return entries != nullptr ? entries->Holds(word) : Scan_Framed(list, word, separator);
}

}  // namespace

// The variable lists are kept apart, so that the path of a constant list is
// a look-up and a jump.
bool Find_Framed_By_Entries(TextView list, TextView word, Char separator) {
    if (!Is_Constant_Text(list.data())) return Find_Framed_In_Variable_List(list, word, separator);
    return Entries_Of_Constant_List(list, separator)->Holds(word);
}

namespace {

// Below this many candidate starts a text is searched by Find_Short
// (measured: it costs less than the filtered wide search up to about 32).
constexpr size_t kShortSearchStarts = 32;

// The first occurrence at or after `from`, found by the first character of
// `find` alone, with no set-up; `find` is not empty and fits in `s` from
// `from` on.
inline size_t Find_Short(TextView s, TextView find, size_t from) {
    const Char* data = s.data();
    const Char* wanted = find.data();
    const Char first = wanted[0];
    const size_t m = find.size();
    const size_t last_start = s.size() - m;
    auto matches = [&](size_t i) {
        size_t k = 1;
        while (k < m && data[i + k] == wanted[k])
            ++k;
        return k == m;
    };
    size_t i = from;
#ifdef __SSE2__
    // The first character at four starts at a time; the last load ends at
    // i + 3 <= last_start.
    const __m128i want = _mm_set1_epi32(static_cast<int>(first));
    auto first_in_block = [&](size_t block) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block));
        unsigned mask =
            static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(chars, want))));
        while (mask != 0) {
            const size_t at = block + static_cast<unsigned>(__builtin_ctz(mask));
            if (matches(at)) return at;
            mask &= mask - 1;
        }
        return TextView::npos;
    };
    if (last_start - from >= 3) {
        for (; i + 3 <= last_start; i += 4) {
            const size_t at = first_in_block(i);
            if (at != TextView::npos) return at;
        }
        // The last starts, fewer than four, in one block ending at the last
        // start (not before `from`: a block was searched): the starts in it
        // before `i` fail again, so its first match is the first from `i` on.
        return i <= last_start ? first_in_block(last_start - 3) : TextView::npos;
    }
#endif
    for (; i <= last_start; ++i) {
        if (data[i] == first && matches(i)) return i;
    }
    return TextView::npos;
}

}  // namespace

namespace {

// The search of a text with kShortSearchStarts candidate starts or more, kept
// out of line: the wide compares need many registers, and a call of
// Find_Text for a word or a short code should not save them all.
[[gnu::noinline]] size_t Find_Long(TextView s, TextView find, size_t from) {
    const Filter f = Filter_Of(find);
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHasAvx2) return Find_Text_Avx2(s, find, from, f);
#endif
    size_t i = from;
#ifdef __SSE2__
    // Four candidate starts at a time: those whose two filter characters
    // both match are compared whole, lowest first. The loads stay inside `s`:
    // the last one ends at i + 3 + b <= last_start + m - 1 = n - 1.
    const Char* data = s.data();
    const size_t last_start = s.size() - find.size();
    const __m128i want_a = _mm_set1_epi32(static_cast<int>(find[f.a]));
    const __m128i want_b = _mm_set1_epi32(static_cast<int>(find[f.b]));
    while (i + 3 <= last_start) {
        const __m128i chars_a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + f.a));
        const __m128i chars_b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + f.b));
        const __m128i both =
            _mm_and_si128(_mm_cmpeq_epi32(chars_a, want_a), _mm_cmpeq_epi32(chars_b, want_b));
        unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(both)));
        while (mask != 0) {
            const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
            if (Matches_At(data + i + k, find)) return i + k;
            mask &= mask - 1;
        }
        i += 4;
    }
#endif
    return Find_Rest(s, find, i, f);
}

}  // namespace

size_t Find_Text(TextView s, TextArg find, size_t from) {
    const size_t n = s.size();
    const size_t m = find.size();
    if (m == 0) return from <= n ? from : TextView::npos;
    if (from >= n || m > n - from) return TextView::npos;

    // Most texts searched are a word or a short code: for a few candidate
    // starts a plain scan costs less than setting up the wide compares.
    if (n - m - from < kShortSearchStarts) return Find_Short(s, find, from);
    return Find_Long(s, find, from);
}

}  // namespace quorva
