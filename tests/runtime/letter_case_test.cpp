#include <gtest/gtest.h>

#include <map>
#include <random>

#include "runtime/text.h"

namespace quorva {
namespace {

// The capitals of Windows-1252 and their small letters, written out: A-Z,
// À-Þ but for ×, and Š Œ Ž Ÿ.
std::map<Char, Char> Capitals() {
    std::map<Char, Char> lower;
    for (Char c = U'A'; c <= U'Z'; ++c)
        lower[c] = c + 32;
    for (Char c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) lower[c] = c + 32;
    }
    lower[0x160] = 0x161;
    lower[0x152] = 0x153;
    lower[0x17D] = 0x17E;
    lower[0x178] = 0xFF;
    return lower;
}

// Every character up to U+02FF and a few far above: a capital turns into
// its small letter and back, every other character stays as it is.
TEST(LetterCase, OneCharacterFollowsTheWindowsLetters) {
    const std::map<Char, Char> lower = Capitals();
    std::map<Char, Char> upper;
    for (const auto& [capital, small] : lower)
        upper[small] = capital;
    std::vector<Char> characters = {0x2013, 0x201C, 0x20AC, 0xFFFD, 0x10FFFF, 0xFFFFFFFF};
    for (Char c = 0; c < 0x300; ++c)
        characters.push_back(c);
    for (Char c : characters) {
        const auto l = lower.find(c);
        const auto u = upper.find(c);
        EXPECT_EQ(LCase_Char(c), l != lower.end() ? l->second : c) << static_cast<uint32_t>(c);
        EXPECT_EQ(UCase_Char(c), u != upper.end() ? u->second : c) << static_cast<uint32_t>(c);
    }
}

// LCase of a text lowers each character as LCase_Char does, whatever the
// length (the texts run past the widths the loop takes at a time) and
// wherever the capitals above 255 stand.
TEST(LetterCase, TextsAreLoweredCharacterByCharacter) {
    std::mt19937 random(17);
    const Text alphabet = U"aAzZ@[`{äÄöÖåÅ×÷ßÞþŠšŒœŽžŸÿ -1\u20AC\u201C";
    for (int round = 0; round < 20000; ++round) {
        Text s;
        const size_t n = random() % 40;
        for (size_t i = 0; i < n; ++i)
            s += alphabet[random() % alphabet.size()];
        Text want = s;
        for (Char& c : want)
            c = LCase_Char(c);
        ASSERT_EQ(LCase(s), want) << To_Utf8(s);
    }
    EXPECT_EQ(LCase(U""), U"");
}

// The word helpers lower as LCase does, in every way they make or read the
// lower-case form: into a kept text, in place, on the stack (a word longer
// than its buffer too), and compared with a prefix, a suffix or a whole
// lower-case word. The words are mostly plain ASCII, which is lowered four
// letters at a time until a wider letter comes, with wide letters anywhere.
TEST(LetterCase, WordHelpersAnswerAsLCase) {
    std::mt19937 random(23);
    const Text plain = U"aAzZ@[`{ -1mM";
    const Text wide = U"\u00C4\u00E4\u00D6\u00F6\u00D7\u0160\u0178\u00DE\u20AC";
    for (int round = 0; round < 20000; ++round) {
        Text s;
        const size_t n = random() % 41;
        for (size_t i = 0; i < n; ++i)
            s += random() % 8 == 0 ? wide[random() % wide.size()] : plain[random() % plain.size()];
        const Text want = LCase(s);
        Text into = U"room";
        Lower_Into(into, s);
        ASSERT_EQ(into, want) << To_Utf8(s);
        Text in_place = s;
        Lower_In_Place(in_place);
        ASSERT_EQ(in_place, want) << To_Utf8(s);
        ASSERT_EQ(TextView(LowerCaseWord(s)), TextView(want)) << To_Utf8(s);
        const size_t cut = n == 0 ? 0 : random() % (n + 1);
        // A lowered piece of the word itself, and the piece as written.
        for (const Text& piece : {want.substr(0, cut), s.substr(0, cut)}) {
            ASSERT_EQ(Starts_With_Lower(s, piece), Starts_With(want, piece)) << To_Utf8(s);
            ASSERT_EQ(Lower_Is(s, piece), want == piece) << To_Utf8(s);
        }
        for (const Text& piece : {want.substr(cut), s.substr(cut)})
            ASSERT_EQ(Ends_With_Lower(s, piece), Ends_With(want, piece)) << To_Utf8(s);
        ASSERT_EQ(Same_Text(s, want), s == want) << To_Utf8(s);
    }
}

// The word helpers lower four characters at a time until a wider one comes:
// every character up to U+02FF and a few far above, at every place of words
// of every length around those steps, lowers as LCase_Char lowers it alone.
TEST(LetterCase, WordHelpersLowerEveryCharacterAtEveryPlace) {
    std::vector<Char> characters = {0x2013, 0x20AC, 0x10FFFF, 0x80000041, 0xFFFFFFFF};
    for (Char c = 0; c < 0x300; ++c)
        characters.push_back(c);
    const Text filler = U"AbÄöZç-ÞiÉu";
    for (size_t n = 1; n <= 9; ++n) {
        for (size_t at = 0; at < n; ++at) {
            for (Char c : characters) {
                Text s = filler.substr(0, n);
                s[at] = c;
                Text want = s;
                for (Char& w : want)
                    w = LCase_Char(w);
                Text into = U"room";
                Lower_Into(into, s);
                ASSERT_EQ(into, want) << n << " " << at << " " << static_cast<uint32_t>(c);
                Text in_place = s;
                Lower_In_Place(in_place);
                ASSERT_EQ(in_place, want) << n << " " << at << " " << static_cast<uint32_t>(c);
                ASSERT_EQ(TextView(LowerCaseWord(s)), TextView(want)) << n << " " << at;
            }
        }
    }
}

}  // namespace
}  // namespace quorva
