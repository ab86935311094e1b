#include "runtime/text.h"

#include <gtest/gtest.h>

#include <random>

#include "runtime/list_text.h"

namespace quorva {
namespace {

TEST(TextPieces, OneBasedAndSafeAtEveryBound) {
    const Text s = U"kissa";
    struct Case {
        Text got, want;
    } cases[] = {
        {Left(s, 2), U"ki"},     {Left(s, 0), U""},
        {Left(s, -3), U""},      {Left(s, 99), U"kissa"},
        {Right(s, 2), U"sa"},    {Right(s, 99), U"kissa"},
        {Right(s, -1), U""},     {Mid(s, 2, 3), U"iss"},
        {Mid(s, 2), U"issa"},    {Mid(s, 5, 9), U"a"},
        {Mid(s, 6, 1), U""},     {Mid(s, 0, 2), U""},
        {Mid(s, -4), U""},       {Mid(s, 1, 0), U""},
        {Mid(U"", 1, 1), U""},   {Trim(U"  a b  "), U"a b"},
        {LTrim(U"  a "), U"a "}, {RTrim(U" a  "), U" a"},
        {Space(-2), U""},        {String_Of(3, U'x'), U"xxx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(TextPieces, MidStatementNeverChangesTheLength) {
    Text s = U"abcdef";
    Mid_Set(s, 2, 2, U"XYZ");
    EXPECT_EQ(s, U"aXYdef");
    Mid_Set(s, 5, U"123");  // runs past the end: only what fits is written
    EXPECT_EQ(s, U"aXYd12");
    Mid_Set(s, 0, 1, U"!");
    Mid_Set(s, 7, 1, U"!");
    EXPECT_EQ(s, U"aXYd12");
}

TEST(TextSearch, InStrAndInStrRev) {
    struct Case {
        long got, want;
    } cases[] = {
        {InStr(U"talo talo", U"talo"), 1},
        {InStr(2, U"talo talo", U"talo"), 6},
        {InStr(7, U"talo talo", U"talo"), 0},
        {InStr(U"talo", U""), 1},  // an empty text is always found
        {InStr(3, U"talo", U""), 3},
        {InStr(U"", U""), 1},
        {InStr(U"", U"a"), 0},
        {InStr(99, U"talo", U"a"), 0},
        {InStr(-5, U"talo", U"a"), 2},
        {InStrRev(U"a b a b", U"a"), 5},
        {InStrRev(U"a b a b", U"a", 4), 1},
        {InStrRev(U"a b a b", U"x"), 0},
        {InStrRev(U"ab", U"abc"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Ends_With(U"talossa", U"ssa"));
    EXPECT_FALSE(Ends_With(U"sa", U"ssa"));
}

// The prefix and suffix tests compare two characters a step: a difference
// at every place, odd or even, of parts of every length up to the whole text.
TEST(TextCompare, PrefixAndSuffixTestsSeeADifferenceAtEveryPlace) {
    const Text text = U"abcdefghij";
    for (size_t n = 0; n <= text.size(); ++n) {
        const Text head = text.substr(0, n);
        const Text tail = text.substr(text.size() - n);
        EXPECT_TRUE(Starts_With(text, head)) << n;
        EXPECT_TRUE(Ends_With(text, tail)) << n;
        for (size_t k = 0; k < n; ++k) {
            Text other_head = head;
            Text other_tail = tail;
            other_head[k] = U'x';
            other_tail[k] = U'x';
            EXPECT_FALSE(Starts_With(text, other_head)) << To_Utf8(other_head);
            EXPECT_FALSE(Ends_With(text, other_tail)) << To_Utf8(other_tail);
        }
    }
}

TEST(TextRewrite, ReplaceDoesNotRescanItsOwnOutput) {
    EXPECT_EQ(Replace(U"aaa", U"a", U"aa"), U"aaaaaa");
    EXPECT_EQ(Replace(U"  x  ", U"  ", U" "), U" x ");
    EXPECT_EQ(Replace(U"abc", U"", U"z"), U"abc");
    EXPECT_EQ(Replace(U"", U"a", U"z"), U"");
}

TEST(TextCase, WindowsLettersChangeCaseOthersStay) {
    EXPECT_EQ(UCase(U"äöåéšœžÿ abc"), U"ÄÖÅÉŠŒŽŸ ABC");
    EXPECT_EQ(LCase(U"ÄÖÅÉŠŒŽŸ ABC"), U"äöåéšœžÿ abc");
    EXPECT_EQ(UCase(U"ß÷×1-"), U"ß÷×1-");
    EXPECT_TRUE(Is_Upper(U'Ä'));
    EXPECT_FALSE(Is_Letter(U'÷'));
    EXPECT_TRUE(Is_Vowel(U'Ö'));
}

TEST(TextNumbers, ValReadsTheLeadingNumber) {
    struct Case {
        Text in;
        double want;
    } cases[] = {
        {U"12abc", 12}, {U"  -3.5x", -3.5}, {U"1 2 3", 123}, {U"abc", 0}, {U"", 0},         {U".5", 0.5},
        {U"&H1F", 31},  {U"2e3", 2000},     {U"1.2.3", 1.2}, {U"-", 0},   {U"1e999999", 0},  // a number too
                                                                                             // large to hold
                                                                                             // reads as no
                                                                                             // number
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.in), c.want) << To_Utf8(c.in);
    long v = 0;
    EXPECT_TRUE(Parse_Hex(U"1aF", v));
    EXPECT_EQ(v, 0x1AF);
    EXPECT_FALSE(Parse_Hex(U"", v));
    EXPECT_FALSE(Parse_Hex(U"12G", v));
    EXPECT_EQ(Hex_Text(0x2AF), U"2AF");
    EXPECT_EQ(CStr(42L), U"42");
    EXPECT_EQ(CStr(1.5), U"1.5");
    EXPECT_TRUE(Is_Numeric(U" 12,5 "));
    EXPECT_FALSE(Is_Numeric(U""));
    EXPECT_FALSE(Is_Numeric(U"12a"));
}

TEST(TextConversion, Windows1252WholeRangeRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    Text t = From_Cp1252(all);
    EXPECT_EQ(t[0x93], U'\u201C');
    EXPECT_EQ(t[0x94], U'\u201D');
    EXPECT_EQ(t[0x96], U'\u2013');
    EXPECT_EQ(t[0x80], U'\u20AC');
    EXPECT_EQ(t[0xE4], U'ä');
    EXPECT_EQ(To_Cp1252(t), all);
    EXPECT_EQ(Chr(147), U"\u201C");
    EXPECT_EQ(Asc(U"\u201D"), 148);
    EXPECT_EQ(To_Cp1252(U"a\u4E2Db"), "a?b");  // no Windows-1252 code: "?"
    EXPECT_EQ(Asc(U"\u4E2D"), 63);
    EXPECT_EQ(Chr(300), U"");
}

// Rewriting in place gives what Replace gives: random texts, replacements
// shorter, as long and longer than what they replace, and a sought text or a
// replacement that is a piece of the text itself.
TEST(TextRewrite, ReplaceInPlaceAgreesWithReplace) {
    std::mt19937 random(3);
    const Text alphabet = U"ab .";
    auto random_text = [&](size_t most) {
        Text t;
        for (size_t n = random() % (most + 1); n > 0; --n)
            t += alphabet[random() % alphabet.size()];
        return t;
    };
    for (int round = 0; round < 50000; ++round) {
        const Text original = random_text(30);
        const Text find = random_text(3);
        const Text with = random_text(4);
        Text rewritten = original;
        Replace_In_Place(rewritten, find, with);
        ASSERT_EQ(rewritten, Replace(original, find, with))
            << To_Utf8(original) << "|" << To_Utf8(find) << "|" << To_Utf8(with);
        if (original.size() >= 4) {
            Text own = original;
            Replace_In_Place(own, TextView(own).substr(1, 2), TextView(own).substr(0, 1));
            ASSERT_EQ(own, Replace(original, original.substr(1, 2), original.substr(0, 1)))
                << To_Utf8(original);
        }
    }
}

// Invalid UTF-8 is replaced by U+FFFD, or with From_Utf8_Or_Cp1252 read as
// Windows-1252 byte by byte, while the well-formed characters around it are
// read as UTF-8 either way.
TEST(TextConversion, Utf8RoundTripAndInvalidInputIsReplaced) {
    Text t = U"käsi – “x” \U0001F600";
    EXPECT_EQ(From_Utf8(To_Utf8(t)), t);
    EXPECT_EQ(From_Utf8_Or_Cp1252(To_Utf8(t)), t);
    struct Case {
        std::string in;
        Text want;
        Text as_cp1252;
    } cases[] = {
        {"a\xff"
         "b",
         U"a\uFFFDb", U"a\u00FFb"},                            // a byte that never starts a character
        {"a\xc3", U"a\uFFFD", U"a\u00C3"},                     // cut off at the end
        {"\xc3(", U"\uFFFD(", U"\u00C3("},                     // bad continuation byte
        {"\xc0\xaf", U"\uFFFD\uFFFD", U"\u00C0\u00AF"},        // over-long form
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD", U"í\u00A0€"},  // a surrogate
        // One sequence cut short among UTF-8 words.
        {"Lintu \xe2\x82 lent\xc3\xa4\xc3\xa4.", U"Lintu \uFFFD\uFFFD lentää.", U"Lintu â‚ lentää."},
        {"P\xe4iv\xe4 \xe2\x80\x93 y\xf6", U"P\uFFFDiv\uFFFD – y\uFFFD", U"Päivä – yö"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(From_Utf8(c.in), c.want) << c.in;
        EXPECT_EQ(From_Utf8_Or_Cp1252(c.in), c.as_cp1252) << c.in;
    }
}

// To_Utf8 writes each character as the encoding rules give it, one at a time
// (the reference below), for every character width at every place around the
// eight-character steps of its ASCII runs; a value that is no Unicode scalar
// (a surrogate, one past U+10FFFF, one with the top bit set) becomes U+FFFD.
TEST(TextConversion, Utf8WritesEveryCharacterWhereverItStands) {
    const auto reference = [](TextView s) {
        std::string out;
        for (Char c : s) {
            if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
            } else if (c < 0x10000) {
                out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F))};
            } else {
                out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                        static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
            }
        }
        return out;
    };
    const Char odd[] = {U'\x7F', U'\x80',   U'ä',          U'\x7FF',      U'\x800',
                        U'–',    U'\xFFFF', U'\U00010000', U'\U0010FFFF', 0xD800,
                        0xDFFF,  0x110000,  0x80000041,    0xFFFFFFFF,    U'\0'};
    for (size_t length : {0, 1, 7, 8, 9, 16, 17, 40}) {
        const Text plain = Text(U"Plain ASCII text, one byte each.. ").substr(0, length);
        EXPECT_EQ(To_Utf8(plain), reference(plain));
        for (size_t at = 0; at < length; ++at) {
            for (Char c : odd) {
                Text text = plain;
                text[at] = c;
                ASSERT_EQ(To_Utf8(text), reference(text))
                    << length << " " << at << " " << static_cast<uint32_t>(c);
                text[length - 1 - at] = U'ö';
                ASSERT_EQ(To_Utf8(text), reference(text))
                    << length << " " << at << " " << static_cast<uint32_t>(c);
            }
        }
    }
}

// From_Utf8 reads plain ASCII sixteen bytes at a step: a wider character or
// a byte that starts none, at every place around those steps, reads as it
// does alone, and the characters around it are all kept.
TEST(TextConversion, Utf8ReadsEveryCharacterWhereverItStands) {
    const Char wide[] = {U'ä', U'\x7FF', U'–', U'\U0001F600'};
    for (size_t length : {1, 15, 16, 17, 31, 32, 33, 40}) {
        const Text plain = Text(U"Plain ASCII text, one byte each, and more. ").substr(0, length);
        EXPECT_EQ(From_Utf8(To_Utf8(plain)), plain);
        for (size_t at = 0; at < length; ++at) {
            for (Char c : wide) {
                Text text = plain;
                text[at] = c;
                ASSERT_EQ(From_Utf8(To_Utf8(text)), text)
                    << length << " " << at << " " << static_cast<uint32_t>(c);
            }
            std::string bytes = To_Utf8(plain);
            bytes[at] = '\xff';
            Text want = plain;
            want[at] = U'\uFFFD';
            ASSERT_EQ(From_Utf8(bytes), want) << length << " " << at;
        }
    }
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A text parameter reads every kind of text the helpers are called with as
// the same characters a plain view reads: a literal by its array's length, a
// buffer and a pointer up to their first null, anything else as it stands.
TEST(TextArgument, ReadsEveryKindOfTextAsAViewDoes) {
    EXPECT_EQ(TextView(TextArg(U"ssa")), U"ssa");
    EXPECT_EQ(TextArg(U"").size(), 0u);
    Char buffer[8] = {U'a', U'b'};
    EXPECT_EQ(TextView(TextArg(buffer)), U"ab");
    const bool first = Len(CRLF) == 2;
    const Char* chosen = first ? U"lla" : U"llä";
    EXPECT_EQ(TextView(TextArg(chosen)), U"lla");
    const Text text = U"talossa";
    EXPECT_EQ(TextArg(text).data(), text.data());
    const ListText list(U" me us ");
    EXPECT_EQ(TextView(TextArg(list)), U" me us ");
    // The helpers that take one answer as they do for a view.
    EXPECT_TRUE(Ends_With(text, U"ssa"));
    EXPECT_FALSE(Ends_With(U"sa", U"ssa"));
    EXPECT_TRUE(Starts_With(text, buffer + 2));  // an empty text begins every text
    EXPECT_EQ(InStr(text, U"ss"), 5);
    EXPECT_EQ(InStr(text, chosen), 0);
    EXPECT_TRUE(Contains(list, U"us"));
    EXPECT_EQ(Replace(text, U"ssa", U"lla"), U"talolla");
}

}  // namespace
}  // namespace quorva
