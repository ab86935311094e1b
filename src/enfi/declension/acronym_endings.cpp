#include "enfi/declension/acronym_endings.h"

#include <array>

namespace quorva {

namespace {

// How Finnish reads a capital letter: the vowel that ends its name (or its
// last vowel), and whether the name ends in a consonant (F "äf", S "äs").
struct LetterName {
    Char vowel = U'a';
    bool consonant_end = false;
};

LetterName Name_Of_Letter(Char letter) {
    switch (UCase_Char(letter)) {
        case U'A':
            return {U'a', false};
        case U'H':
        case U'K':
        case U'O':
        case U'Å':
            return {U'o', false};
        case U'Q':
        case U'U':
            return {U'u', false};
        case U'I':
        case U'J':
            return {U'i', false};
        case U'Y':
            return {U'y', false};
        case U'Ä':
            return {U'ä', false};
        case U'Ö':
            return {U'ö', false};
        case U'F':
        case U'L':
        case U'M':
        case U'N':
        case U'R':
        case U'S':
        case U'X':
        case U'Z':
            return {U'ä', true};
        default:
            return {U'e', false};  // B, C, D, E, G, P, T, V, W: "bee", "cee" ...
    }
}

bool Back_Name(const LetterName& name) {
    return name.vowel == U'a' || name.vowel == U'o' || name.vowel == U'u';
}

// `ending` written with back vowels, turned front for a front name.
Text In_Harmony(TextView ending, const LetterName& name) {
    Text out(ending);
    if (Back_Name(name)) return out;
    for (Char& c : out) {
        if (c == U'a') c = U'ä';
        if (c == U'o') c = U'ö';
        if (c == U'u') c = U'y';
    }
    return out;
}

bool Vowel(Char c) {
    return TextView(U"aeiouyäö").find(c) != TextView::npos;
}

// An illative ending: a long vowel and "n" (aan, een, ään), "h", a vowel and
// "n" (han, hin, hön), or "seen".
bool Illative_Ending(TextView e) {
    if (e == U"seen") return true;
    if (e.size() != 3 || e[2] != U'n') return false;
    return (Vowel(e[0]) && e[0] == e[1]) || (e[0] == U'h' && Vowel(e[1]));
}

}  // namespace

bool Is_Acronym_Word(TextView word) {
    const bool dotted = word.find(U'.') != TextView::npos;
    if (word.size() < 2 || word.size() > (dotted ? 11u : 5u)) return false;
    // Groups of two capitals or more may be joined by a dot ("ASP.NET").
    size_t group = 0;
    for (const Char c : word) {
        if (c == U'.') {
            if (group < 2) return false;
            group = 0;
        } else if (!Is_Letter(c) || LCase_Char(c) == c) {
            return false;
        } else {
            ++group;
        }
    }
    return group >= (dotted ? 2u : 1u);
}

Text Acronym_Slot_Ending(TextView word, long k) {
    if (word.empty()) return Text();
    const LetterName name = Name_Of_Letter(word.back());
    if (name.consonant_end) {
        static constexpr std::array<TextView, 10> kConsonantName = {U"", U"n", U"ien", U"t",   U"iä",
                                                                    U"", U"",  U"ää",  U"ään", U"iin"};
        return k >= 1 && k <= 9 ? Text(kConsonantName[k]) : Text();
    }
    switch (k) {
        case 1:
            return U"n";
        case 2:
            return U"iden";
        case 3:
            return U"t";
        case 4:
            return In_Harmony(U"ita", name);
        case 7:
            return In_Harmony(U"ta", name);
        case 8:
            return Text(U"h") + name.vowel + U"n";
        case 9:
            return U"ihin";
        default:
            return Text();
    }
}

Text Acronym_Case_Form(TextView word, TextView ending) {
    if (!ending.empty() && ending.front() == U':') ending.remove_prefix(1);
    if (ending.empty()) return Text(word);
    const Text e = Fold_Front_Vowels(LCase(ending));
    const Text colon = Text(word) + U":";
    if (e == U"n" || e == U"in") return colon + U"n";
    if (e == U"t") return colon + U"t";
    if (Illative_Ending(e)) return colon + Acronym_Slot_Ending(word, 8);
    if (e == U"a" || e == U"ta" || e == U"aa") return colon + Acronym_Slot_Ending(word, 7);
    // The local cases, the essive and the translative; the linking "i" of
    // a word in a consonant ("BBCille") is no part of an acronym's ending.
    static constexpr TextView kCases[] = {U"ssa", U"sta", U"lla", U"lta", U"lle", U"ksi", U"na"};
    for (const TextView c : kCases) {
        if (e == c || (e.size() == c.size() + 1 && e[0] == U'i' && TextView(e).substr(1) == c))
            return colon + In_Harmony(c, Name_Of_Letter(word.back()));
    }
    return Text();
}

}  // namespace quorva
