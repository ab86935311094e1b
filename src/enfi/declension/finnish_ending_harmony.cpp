// Vowel harmony of a suffix: the word's partitive plural ending (slot 4 of
// its ending table) ends in "ä" for a front-vowel word and in "a" otherwise;
// a few rules correct that key before the suffix is rewritten.
#include <array>

#include "enfi/declension/finnish_endings.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

bool Has_Back_Vowel(const Text& s) {
    return InStr(s, U"a") || InStr(s, U"o") || InStr(s, U"u");
}
bool Has_Front_Vowel(const Text& s) {
    return InStr(s, U"ä") || InStr(s, U"ö") || InStr(s, U"y");
}

// The last vowel of the word that has a harmony: the last part of a compound
// decides ("kansanäänestys" is front). A word of "e" and "i" alone is front.
bool Last_Harmony_Vowel_Back(const Text& word) {
    for (long i = Len(word); i >= 1; --i) {
        const Char c = word[i - 1];
        if (c == U'a' || c == U'o' || c == U'u' || c == U'A' || c == U'O' || c == U'U') return true;
        if (c == U'ä' || c == U'ö' || c == U'y' || c == U'Ä' || c == U'Ö' || c == U'Y') return false;
    }
    return false;
}

// The harmony of a word in -nen or -linen follows the three letters before
// that ending; front vowels win. When they hold neither kind, the last vowel
// with a harmony before them decides, and a word without one is front
// ("edellinen": edellistä).
Text Harmony_Before(const Text& word, long tail) {
    const Text before = Left(word, Len(word) - tail);
    const Text h = Right(before, 3);
    if (Has_Front_Vowel(h)) return U"ä";
    if (Has_Back_Vowel(h)) return U"a";
    return Last_Harmony_Vowel_Back(before) ? U"a" : U"ä";
}

void Set_Key(Char vowel) {
    Text& slot = FinnishEndings[4];
    if (!slot.empty()) slot.back() = vowel;
}

}  // namespace

void Harmonise_Endings(long index, Text& suffix, long mode) {
    std::array<Text, 10> saved;
    for (long k = 1; k <= 9; ++k)
        saved[k] = FinnishEndings[k];
    Text& w = TargetWords[index];

    // Words in -linen and -nen are settled by the letters before the ending,
    // without a table of their own.
    Text settled;
    if (mode == 1 && Ends_With(w, U"linen")) settled = Harmony_Before(w, 5);
    if (mode == 1 && settled.empty() && Ends_With(w, U"nen")) settled = Harmony_Before(w, 3);

    bool front;
    if (!settled.empty()) {
        front = settled == U"ä";
    } else {
        if (mode == 1) {
            Get_Finnish_Endings(1, w);
            // A back-vowel word whose table gives a front partitive.
            if (Ends_With(FinnishEndings[4], U"ä") &&
                (Has_Back_Vowel(Right(w, 4)) || LCase(w) == U"kongressi"))
                Set_Key(U'a');
        }
        if (mode == 2) Get_Finnish_Endings(2, w);
        // Comparatives of front-vowel words.
        if (Ends_With(FinnishEndings[4], U"mpia") && !Has_Back_Vowel(w)) Set_Key(U'ä');
        if (FinnishEndings[3] == FinnishEndings[4]) Set_Key(Last_Harmony_Vowel_Back(w) ? U'a' : U'ä');
        // A verb's active past participle: -nyt is front, -nut back.
        const Text& participle = FinnishEndings[4];
        if (mode == 2 && Len(participle) >= 2 && Mid(participle, Len(participle) - 1, 1) == U"y")
            Set_Key(U'ä');
        front = Ends_With(FinnishEndings[4], U"ä");
    }

    static constexpr Char kBack[] = {U'a', U'o', U'u'};
    static constexpr Char kFront[] = {U'ä', U'ö', U'y'};
    for (Char& c : suffix) {
        for (int i = 0; i < 3; ++i) {
            if (front && c == kBack[i]) {
                c = kFront[i];
                break;
            }
            if (!front && c == kFront[i]) {
                c = kBack[i];
                break;
            }
        }
    }

    for (long k = 1; k <= 9; ++k)
        FinnishEndings[k] = saved[k];
}

}  // namespace quorva
