// Text and the string functions every rule uses.
//
// Text is UTF-32: one code unit per character, so positions, lengths and
// column layouts count characters. All positions are 1-based, and every
// function is defined for every argument: a position or length out of range
// gives the empty text or 0, never an exception. The functions take Text, not
// char pointers, so a narrow "..." literal where text is meant does not
// compile: write U"...".
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorva {

using Text = std::u32string;
using TextView = std::u32string_view;
using Char = char32_t;

// A text parameter of the helpers that rules call with string literals
// (`Ends_With(T(0), U"ssa")`, `InList(w, U" me us them ")`). A TextView made
// from a literal of char32_t counts the literal's characters at run time on
// every call, which over thousands of rule tests a word is a share of the
// time worth having back; here a literal's length comes from its array type.
// A pointer and a character buffer that is no literal are counted as a view
// counts them; any other text is viewed as it is. It is a TextView, so the
// helpers read it as one.
struct TextArg : TextView {
    constexpr TextArg() = default;
    template <size_t N>
    constexpr TextArg(const Char (&literal)[N]) : TextView(literal, N - 1) {}
    // A buffer that the caller fills may hold less than its size.
    template <size_t N>
    constexpr TextArg(Char (&buffer)[N]) : TextView(buffer) {}
    // A choice between two literals decays to a pointer: counted.
    template <typename Pointer>
    requires std::is_same_v<Pointer, const Char*> || std::is_same_v<Pointer, Char*>
    constexpr TextArg(Pointer text) : TextView(text) {}
    constexpr TextArg(const Char* text, size_t length) : TextView(text, length) {}
    constexpr TextArg(TextView text) : TextView(text) {}
    TextArg(const Text& text) : TextView(text) {}
    // Anything else that reads as a text (a word list, a safe array's slot).
    template <typename Other>
    requires(!std::is_array_v<Other> && !std::is_pointer_v<Other> && !std::is_same_v<Other, Text> &&
             !std::is_same_v<Other, TextView> && !std::is_base_of_v<TextView, Other> &&
             std::is_convertible_v<const Other&, TextView>) constexpr TextArg(const Other& text)
        : TextView(static_cast<TextView>(text)) {}
};

// ---- length and pieces -------------------------------------------------
// The pieces are taken many times for every word: inline, so that a short
// piece is made in place without a call.
inline long Len(TextView s) {
    return static_cast<long>(s.size());
}
// The first and the last n characters of `s`, for n no more than its
// length: views made in place, without substr's test of the range (which
// the caller has made) and the throw behind it, which can keep substr from
// being inlined into a long rule function.
inline TextView First_Chars(TextView s, size_t n) {
    return TextView(s.data(), n);
}
inline TextView Last_Chars(TextView s, size_t n) {
    return TextView(s.data() + (s.size() - n), n);
}
inline Text Left(TextView s, long n) {
    if (n <= 0) return Text();
    return Text(First_Chars(s, std::min(static_cast<size_t>(n), s.size())));
}
inline Text Right(TextView s, long n) {
    if (n <= 0) return Text();
    if (static_cast<size_t>(n) >= s.size()) return Text(s);
    return Text(Last_Chars(s, static_cast<size_t>(n)));
}
// Characters from 1-based `start`, `length` of them (all the rest when
// length < 0). A start before 1 or past the end gives the empty text.
inline Text Mid(TextView s, long start, long length = -1) {
    if (start < 1 || static_cast<size_t>(start) > s.size() || length == 0) return Text();
    const TextView rest = Last_Chars(s, s.size() - static_cast<size_t>(start - 1));
    if (length < 0) return Text(rest);
    return Text(First_Chars(rest, std::min(static_cast<size_t>(length), rest.size())));
}
// The Mid statement: overwrite characters of `s` from `start` with the first
// characters of `with`, never changing the length of `s`. Out of range: no-op.
void Mid_Set(Text& s, long start, long length, TextView with);
void Mid_Set(Text& s, long start, TextView with);
// One character at a 1-based position, U'\0' outside.
inline Char Char_At(TextView s, long pos) {
    if (pos < 1 || static_cast<size_t>(pos) > s.size()) return U'\0';
    return s[static_cast<size_t>(pos - 1)];
}

// ---- search ---------------------------------------------------------------
// 1-based position of `find` in `s` at or after `start`, 0 when absent. An
// empty `find` is always found (at `start`, or 1).
long InStr(TextView s, TextArg find);
long InStr(long start, TextView s, TextArg find);
// Last occurrence that begins at or before `start` (-1 = end of text).
long InStrRev(TextView s, TextArg find, long start = -1);
bool Contains(TextView s, TextArg find);
// The `n` characters at `a` equal those at `b`. Two characters a step, as
// one 64-bit value, in a loop that the compiler unrolls for a literal's
// known length: a comparison of two views calls the library's compare out
// of line, for every test whose lengths fit.
// Forced inline where a caller needs the loop in its own body (a rule block
// of hundreds of tests is past the compiler's inlining budget).
[[gnu::always_inline]] inline bool Same_Chars_Inline(const Char* a, const Char* b, size_t n) {
    size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) return false;
    }
    return i == n || a[i] == b[i];
}
inline bool Same_Chars(const Char* a, const Char* b, size_t n) {
    return Same_Chars_Inline(a, b, n);
}
// a == b, two characters at a time (a comparison of two views goes one
// character at a time).
inline bool Same_Text(TextView a, TextView b) {
    return a.size() == b.size() && Same_Chars(a.data(), b.data(), a.size());
}
// Asked for many times for every word: inline.
inline bool Starts_With(TextView s, TextArg prefix) {
    return s.size() >= prefix.size() && Same_Chars(s.data(), prefix.data(), prefix.size());
}
inline bool Ends_With(TextView s, TextArg suffix) {
    return s.size() >= suffix.size() &&
           Same_Chars(s.data() + s.size() - suffix.size(), suffix.data(), suffix.size());
}

// ---- rewriting -------------------------------------------------------------
// Every occurrence of `find`, left to right, without rescanning the
// replacement. An empty `find` leaves the text as it is.
Text Replace(TextView s, TextArg find, TextArg with);
// s = Replace(s, find, with), without a copy of `s` when `find` does not occur
// or the replacement is no longer than `find`.
void Replace_In_Place(Text& s, TextArg find, TextArg with);
Text Trim(TextView s);  // blanks only, as the original trims
// The text without its leading and trailing blanks, as Trim gives it, as a
// view of `s` (no copy).
inline TextView Trimmed(TextView s) {
    size_t end = s.size();
    while (end > 0 && s[end - 1] == U' ')
        --end;
    size_t first = 0;
    while (first < end && s[first] == U' ')
        ++first;
    return TextView(s.data() + first, end - first);
}
// s = Trim(s) in the text itself: nothing is copied or freed when there is
// nothing to trim.
inline void Trim_In_Place(Text& s) {
    const TextView kept = Trimmed(s);
    const size_t first = static_cast<size_t>(kept.data() - s.data());
    const size_t end = first + kept.size();
    if (end < s.size()) s.erase(end);
    if (first > 0) s.erase(0, first);
}
Text LTrim(TextView s);
Text RTrim(TextView s);
Text Space(long n);
Text String_Of(long n, Char c);
// s becomes `count` copies of c, exactly as s.assign(count, c), written many
// characters at a store: the sentence reset blanks a grid of thousands of
// characters for every sentence, which one character at a time costs more
// than the rest of the reset together.
void Fill_Text(Text& s, size_t count, Char c);
Text Reverse(TextView s);

// ---- letter case (Windows-1252 letters: a-z, à-þ, š, œ, ž, ÿ) -------------
// Asked for character by character: a plain ASCII letter or sign is
// answered inline, any other character by a call (the Wide functions are
// for characters from 128 up).
Char LCase_Wide_Char(Char c);
Char UCase_Wide_Char(Char c);
inline Char LCase_Char(Char c) {
    if (c >= 0x80) return LCase_Wide_Char(c);
    return c - U'A' < 26u ? c + 32 : c;
}
inline Char UCase_Char(Char c) {
    if (c >= 0x80) return UCase_Wide_Char(c);
    return c - U'a' < 26u ? c - 32 : c;
}
// to[i] = LCase_Char(from[i]) for the `n` characters of a word (`to` may
// be `from`). Four characters at a time while they are all below 128, where
// a capital is A-Z, 32 below its small letter; from the first wider one on,
// one at a time. (The loop that the compiler makes several characters at a
// time from LCase's costs more than it saves on words of a few letters.)
// The text with the front vowels ä, ö and y as their back pairs a, o and u:
// one spelling for both vowel harmonies of a Finnish ending ("ssä": "ssa").
Text Fold_Front_Vowels(TextView s);

inline void Lower_Chars(const Char* from, Char* to, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i before_a = _mm_set1_epi32(U'A' - 1);
    const __m128i after_z = _mm_set1_epi32(U'Z' + 1);
    const __m128i ascii_end = _mm_set1_epi32(0x7F);
    const __m128i to_small = _mm_set1_epi32(32);
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(c, ascii_end)) != 0) break;
        const __m128i capital = _mm_and_si128(_mm_cmpgt_epi32(c, before_a), _mm_cmplt_epi32(c, after_z));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_add_epi32(c, _mm_and_si128(capital, to_small)));
    }
#endif
    for (; i < n; ++i)
        to[i] = LCase_Char(from[i]);
}
Text LCase(TextView s);
Text UCase(TextView s);
// s = LCase(s), done in the text itself (Trim_In_Place is its companion for
// blanks).
inline void Lower_In_Place(Text& s) {
    Lower_Chars(s.data(), s.data(), s.size());
}
// out = LCase(s), in the room `out` already holds (no new text for a word
// lowered again and again). `s` must not be `out`.
inline void Lower_Into(Text& out, TextView s) {
    out.resize(s.size());
    Lower_Chars(s.data(), out.data(), s.size());
}
// LCase(word) as a view, lowered into a buffer on the stack for a word of
// ordinary length (a longer one into a text of its own): a rule that reads
// the lower-case form of a word makes no new text for it.
class LowerCaseWord {
  public:
    explicit LowerCaseWord(TextView word) {
        if (word.size() > kOnStack) {
            long_ = LCase(word);
            view_ = long_;
            return;
        }
        Lower_Chars(word.data(), buffer_, word.size());
        view_ = TextView(buffer_, word.size());
    }
    LowerCaseWord(const LowerCaseWord&) = delete;
    LowerCaseWord& operator=(const LowerCaseWord&) = delete;
    operator TextView() const { return view_; }
    TextView view() const { return view_; }

  private:
    static constexpr size_t kOnStack = 32;
    Char buffer_[kOnStack];
    Text long_;
    TextView view_;
};
// LCase(s) == lower (`lower` written in lower case), compared letter by
// letter without making the lower-case copy.
inline bool Lower_Is(TextView s, TextArg lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (LCase_Char(s[i]) != lower[i]) return false;
    return true;
}
// Starts_With(LCase(s), lower) (`lower` written in lower case), without
// the lower-case copy.
inline bool Starts_With_Lower(TextView s, TextArg lower) {
    return s.size() >= lower.size() && Lower_Is(First_Chars(s, lower.size()), lower);
}
// Ends_With(LCase(s), lower), without the lower-case copy.
inline bool Ends_With_Lower(TextView s, TextArg lower) {
    return s.size() >= lower.size() && Lower_Is(Last_Chars(s, lower.size()), lower);
}
// LCase(a) == LCase(b), compared letter by letter.
inline bool Same_Lower(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && LCase_Char(a[i]) != LCase_Char(b[i])) return false;
    return true;
}
// A letter of Windows-1252 (upper or lower case). Asked for nearly every
// character of a sentence, most of them below 128: those are answered inline.
bool Is_Wide_Letter(Char c);
inline bool Is_Letter(Char c) {
    if (c < 0x80) return (c | 32) - U'a' < 26u;
    return Is_Wide_Letter(c);
}
bool Is_Upper(Char c);
bool Is_Lower(Char c);
inline bool Is_Digit(Char c) {  // 0-9
    return c >= U'0' && c <= U'9';
}
bool Is_Vowel(Char c);  // Finnish and English vowels, either case: aeiouyäöå

// ---- numbers -------------------------------------------------------------
// The leading number of a text: blanks are skipped, an optional sign, digits,
// a decimal point and an exponent; parsing stops at the first other
// character. "&H" introduces hexadecimal. No number gives 0.
double Val(TextView s);
// Whether the whole (trimmed) text reads as a number.
bool Is_Numeric(TextView s);
// Hexadecimal digits (either case) to a value; false for an empty text or a
// character that is not a hexadecimal digit.
bool Parse_Hex(TextView s, long& value);
Text Hex_Text(long value);  // upper-case digits, no prefix
// Integer and decimal numbers written as the original writes them: no leading
// blank, shortest form ("12", "1.5").
Text CStr(long n);
Text CStr(double d);

// ---- characters by their Windows-1252 number -------------------------------
// Chr(147) is the left double quote U+201C; Asc is the inverse (63 "?" for a
// character that Windows-1252 cannot hold, 0 for the empty text).
Text Chr(int code);
int Asc(TextView s);
Char Cp1252_To_Char(unsigned char b);
// -1 when the character has no Windows-1252 code.
int Char_To_Cp1252(Char c);

// ---- conversions at the edges ------------------------------------------------
Text From_Cp1252(std::string_view bytes);
// A character with no Windows-1252 code becomes "?".
std::string To_Cp1252(TextView s);
// Invalid UTF-8 is replaced by U+FFFD, never an error.
Text From_Utf8(std::string_view bytes);
// UTF-8 where it is well-formed, and each byte that is not read as
// Windows-1252 on its own: one stray byte leaves the rest of its text as
// written.
Text From_Utf8_Or_Cp1252(std::string_view bytes);
// Every byte sequence is well-formed UTF-8 (no overlong form, no surrogate).
bool Is_Valid_Utf8(std::string_view bytes);
std::string To_Utf8(TextView s);

// Line breaks in the panes are CR LF, as the original's text boxes hold them.
inline const Text CRLF = U"\r\n";

}  // namespace quorva
