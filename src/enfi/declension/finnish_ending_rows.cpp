// The row engine of the listed words and the verb-form corrections.
#include "enfi/declension/finnish_ending_rows.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "enfi/declension/finnish_endings.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

bool Row_Holds(const EndingRow& row, const Text& word, const Text& lowerWord, const RowState& state) {
    auto endsIn = [&](std::u32string_view literal) {
        return !literal.empty() && !word.empty() && word.back() == literal.back() && Ends_With(word, literal);
    };
    switch (row.test) {
        case RowTest::EndsIn:
            return endsIn(row.literal) || endsIn(row.literal2);
        case RowTest::LowerIs:
            return lowerWord == row.literal;
        case RowTest::Is:
            return word == row.literal;
        case RowTest::IsWhileNoMatch:
            return state.matchMark == 0 && word == row.literal;
        case RowTest::EndsWhileNoMatch:
            return state.matchMark == 0 && endsIn(row.literal);
        case RowTest::LowerIsPlural:
            return Plural > 0 && lowerWord == row.literal;
        case RowTest::LastFourInList:
            return Len(word) >= 4 && InList(Right(word, 4), row.literal);
        case RowTest::Slot6Is:
            return FinnishEndings[6] == row.literal;
    }
    return false;
}

// The last vowel of `text` that has a harmony is a back vowel. The last part
// of a compound decides ("kansanäänestys"); "e" and "i" alone are front.
bool Last_Harmony_Back(const Text& text) {
    for (long i = Len(text); i >= 1; --i) {
        const Char c = LCase(Mid(text, i, 1)).front();
        if (c == U'a' || c == U'o' || c == U'u') return true;
        if (c == U'ä' || c == U'ö' || c == U'y') return false;
    }
    return false;
}

// The last letter of slots 4 and 7 follows the vowels of `window`: front
// vowels win over back ones. A window with neither leaves it to the last
// vowel with a harmony in `before` (the word before its ending), and a word
// without one is front ("edellinen": edellistä).
void Harmonise_Partitive_Endings(const Text& window, const Text& before) {
    Text vowel;
    if (InStr(window, U"ä") || InStr(window, U"ö") || InStr(window, U"y"))
        vowel = U"ä";
    else if (InStr(window, U"a") || InStr(window, U"o") || InStr(window, U"u"))
        vowel = U"a";
    else
        vowel = Last_Harmony_Back(before) && !Front_Last_Part_Of_Stem(before) ? U"a" : U"ä";
    for (long k : {4L, 7L}) {
        Text& slot = FinnishEndings[k];
        if (!slot.empty()) slot = Left(slot, Len(slot) - 1) + vowel;
    }
}

// The `count` characters that stand before the word's last `tail` characters.
Text Letters_Before(const Text& word, long tail, long count) {
    return Right(Left(word, Len(word) - tail), count);
}

void Apply_Action(const EndingRow& row, const Text& word, RowState& state) {
    switch (row.action) {
        case RowAction::Write:
        case RowAction::WholeTable:
            for (const SlotEnding& e : row.endings)
                if (e.slot > 0) FinnishEndings[e.slot] = Text(e.ending);
            if (row.setsCut > 0) EndingCut = row.setsCut;
            if (row.action == RowAction::WholeTable) state.matchMark = 1;
            break;
        case RowAction::FirstFrontToBack:
            for (long k = 1; k <= 9; ++k) {
                Text& slot = FinnishEndings[k];
                long at = InStr(slot, U"ä");
                if (at) Mid_Set(slot, at, 1, U"a");
            }
            break;
        case RowAction::ComparativeStems: {
            // A comparative in -mpi: -mman, -mpaa, -mpaan in the singular in
            // the word's harmony (isomman, pienempää), not the endings of a
            // noun such as "lampi" (lammen, lampea).
            const Text& first = FinnishEndings[1];
            if (Len(first) < 2) break;
            Text stem = Left(first, Len(first) - 2);
            const Text a = Last_Harmony_Back(Left(word, Len(word) - 3)) ? U"a" : U"ä";
            FinnishEndings[5] = stem + a;
            FinnishEndings[6] = stem + U"i";
            if (Ends_With_Lower(word, U"lampi") || Ends_With_Lower(word, U"sampi")) break;
            const Text& partitive_plural = FinnishEndings[4];
            FinnishEndings[1] = stem + a + U"n";
            FinnishEndings[3] = stem + a + U"t";
            if (Len(partitive_plural) >= 2) {
                const Text strong = Left(partitive_plural, Len(partitive_plural) - 2);
                FinnishEndings[7] = strong + a + a;
                FinnishEndings[8] = strong + a + a + U"n";
            }
            break;
        }
        case RowAction::PartitiveByVowels: {
            const bool back = Last_Harmony_Back(word);
            FinnishEndings[4] = back ? U"sia" : U"siä";
            FinnishEndings[7] = back ? U"sta" : U"stä";
            break;
        }
        case RowAction::WeakGradeD: {
            Text& stem = FinnishEndings[5];
            if (Ends_With(FinnishEndings[1], U"dan") && Len(stem) >= 2) Mid_Set(stem, Len(stem) - 1, 1, U"d");
            break;
        }
        case RowAction::HarmonyBeforeLinen:
            Harmonise_Partitive_Endings(Letters_Before(word, 5, 3), Left(word, Len(word) - 5));
            state.harmonyMark = 1;
            break;
        case RowAction::HarmonyBeforeNen:
            if (state.harmonyMark == 0)
                Harmonise_Partitive_Endings(Letters_Before(word, 3, 4), Left(word, Len(word) - 3));
            break;
        case RowAction::ParticipleU:
        case RowAction::ParticipleY: {
            const Text& passivePast = FinnishEndings[6];
            if (Len(passivePast) < 3) break;
            FinnishEndings[3] = Left(passivePast, Len(passivePast) - 3) +
                                (row.action == RowAction::ParticipleU ? U"u" : U"y");
            break;
        }
    }
}

// For each last letter, the rows that a word ending in it can pass, in their
// order: the rows on final letters ending in that letter and every row of
// another test. Built once per row list.
struct RowsByLastLetter {
    const EndingRow* rows = nullptr;
    std::unordered_map<Char, std::vector<unsigned short>> byLetter;
    std::vector<unsigned short> otherTests;
};

const RowsByLastLetter& Rows_By_Last_Letter(std::span<const EndingRow> rows) {
    static std::vector<std::unique_ptr<RowsByLastLetter>> built;
    for (const auto& b : built)
        if (b->rows == rows.data()) return *b;
    auto b = std::make_unique<RowsByLastLetter>();
    b->rows = rows.data();
    auto onFinalLetters = [](const EndingRow& row) {
        return row.test == RowTest::EndsIn || row.test == RowTest::EndsWhileNoMatch;
    };
    for (const EndingRow& row : rows)
        if (onFinalLetters(row))
            for (std::u32string_view literal : {row.literal, row.literal2})
                if (!literal.empty()) b->byLetter.try_emplace(literal.back());
    for (size_t i = 0; i < rows.size(); ++i) {
        const EndingRow& row = rows[i];
        const auto index = static_cast<unsigned short>(i);
        if (!onFinalLetters(row)) {
            b->otherTests.push_back(index);
            for (auto& [letter, list] : b->byLetter)
                list.push_back(index);
            continue;
        }
        for (auto& [letter, list] : b->byLetter)
            if ((!row.literal.empty() && row.literal.back() == letter) ||
                (!row.literal2.empty() && row.literal2.back() == letter))
                list.push_back(index);
    }
    built.push_back(std::move(b));
    return *built.back();
}

}  // namespace

void Apply_Ending_Rows(std::span<const EndingRow> rows, const Text& word, const Text& lowerWord,
                       RowState& state) {
    const RowsByLastLetter& index = Rows_By_Last_Letter(rows);
    const std::vector<unsigned short>* candidates = &index.otherTests;
    if (!word.empty()) {
        auto it = index.byLetter.find(word.back());
        if (it != index.byLetter.end()) candidates = &it->second;
    }
    for (unsigned short i : *candidates) {
        const EndingRow& row = rows[i];
        if (Row_Holds(row, word, lowerWord, state)) Apply_Action(row, word, state);
    }
}

}  // namespace quorva
