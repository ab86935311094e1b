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

}  // namespace
}  // namespace quorva
