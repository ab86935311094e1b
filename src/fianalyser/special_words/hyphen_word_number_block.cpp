// Hyphenated words with a number (or one character) before the hyphen: road
// numbers, page counts, decades with the words that follow them, ages, and a
// number compound copied as it stands.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

struct AgeRow {
    const char32_t* ending;
    const char32_t* suffix;
    long word_class;
    const char32_t* pending;  // nullptr: PendingWord unchanged
    bool genitive;
};

// Ages and decades, tried in this order on the end of the whole word.
constexpr AgeRow kAgeRows[] = {
    {U"-vuotiaita", U"-year-olds", 2, nullptr, false},
    {U"-vuotiaalle", U"-year-old", 2, U"to", false},
    {U"-vuotisessa", U"-year-old", 2, U"in", false},
    {U"-vuotiaalla", U"-year-old", 2, U"with", false},
    {U"-vuotiaat", U"-year-olds", 2, nullptr, false},
    {U"-vuotiailla", U"-year-olds", 2, U"with", false},
    {U"-vuotialla", U"-year-old", 2, U"with", false},
    {U"-luvulta", U"s", 2, U"from", false},
    {U"-luvulla", U"s", 2, U"in", false},
    {U"-luvun", U"s", 2, nullptr, true},
    {U"-luvuilta", U"s", 2, U"from", false},
    {U"-luvulle", U"s", 2, U"to", false},
    {U"-vuotiaiden", U"-year-old", 2, nullptr, true},
    {U"-kuukautinen", U"-month-old", 2, nullptr, false},
    {U"-vuotiana", U"-year-old", 2, U"as", false},
    {U"-vuotiaaksi", U"-year-old", 2, U"to be", false},
    {U"-vuotias", U"-year-old", 2, nullptr, false},
    {U"-vuotiaana", U"-year-old", 2, U"as", false},
    {U"-vuotiaan", U"-year-old", 5, nullptr, true},
    {U"-vuotiaasta", U"-year-old", 2, U"from", false},
};

bool Number_Slot(TextView text, long word_class) {
    Append_Slot(text);
    WordClass = word_class;
    LookupFound = 1;
    return true;
}

// The word after the current one, when this call is about the current token;
// a word handed over by another routine has no neighbour of its own.
Text Next_Word(const HyphenWork& w) {
    return w.Direct ? S(2) : Text();
}

}  // namespace

bool Hyphen_Number_Block(HyphenWork& w, bool& entered) {
    const Text& W = LookupWord;
    const long p = InStr(W, U"-");
    const long q = p > 0 ? InStr(p + 1, W, U"-") : 0;
    entered = p > 0 && p < Len(W) && (p == 2 || Val(Left(W, p - 1)) > 0);
    if (!entered) return false;

    // Two numbers joined by a hyphen stay together in the number part.
    long s = p;
    if (q > 0 && (Is_Digit(Char_At(W, p + 1)) || Is_Digit(Char_At(W, q + 1)))) s = q;
    w.Split = s;
    w.Second = q;
    const Text tail = Mid(W, s + 1);
    const Text number = Left(W, s - 1);

    if (tail == U"tien"sv) return Number_Slot(U"highway " + number, 4);
    if (tail == U"sivuinen"sv) return Number_Slot(number + U" page", 5);
    if (tail == U"luvun"sv) {
        const Text next = Next_Word(w);
        const char32_t* phrase = next == U"alusta"sv    ? U"from the beginning of the "
                                 : next == U"lopulta"sv ? U"from the end of the "
                                 : next == U"lopussa"sv ? U"at the end of the "
                                                        : nullptr;
        if (phrase) {
            Number_Slot(phrase + number + U"s", 8);
            SourceIndex += 2;
            return true;
        }
    }
    if (Is_Digit(Char_At(W, Len(W)))) return Number_Slot(W, 1);

    for (const AgeRow& row : kAgeRows) {
        const TextView ending = row.ending;
        if (!Ends_With(W, ending)) continue;
        Append_Slot(Left(W, Len(W) - static_cast<long>(ending.size())) + row.suffix);
        if (row.pending) PendingWord = row.pending;
        WordClass = row.word_class;
        if (row.genitive) GenitiveFlags[TargetIndex] = 1;
        if (ending == U"-luvulta"sv) {
            // "since the 1990s" up to a word that closes the span.
            const struct {
                const char32_t* word;
                long word_class;
            } closers[] = {{U"asti", 8}, {U"lähtien", 1}, {U"saakka", 1}};
            for (const auto& closer : closers) {
                if (Next_Word(w) != closer.word) continue;
                T(0) = U"since the " + T(0);
                WordClass = closer.word_class;
                SourceIndex += 2;
                PendingWord.clear();
            }
        }
        if (ending == U"-luvun"sv) {
            if (Next_Word(w) == U"alun"sv) {
                T(0) = U"the beginning of the " + T(0);
                SourceIndex += 2;
            }
            if (TargetIndex > 2 && T(-2) == U"then"sv) T(-2) = U"since the";
        }
        LookupFound = 1;
        return true;
    }

    // The last part looked up; the token up to its second hyphen goes before it.
    LookupWord = q > 0 ? Mid(W, q + 1) : Text(W);
    if (Probe(0)) {
        T(0) = Left(w.Written(), q) + T(0);
        return true;
    }
    return false;
}

}  // namespace quorva
