// The listed-word rows of the ending table and the verb-form corrections:
// each row a test on the word and the endings that it writes. Rows never end
// the list; every row is tested and the last one that writes a slot decides
// it. Used only inside Get_Finnish_Endings.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

enum class RowTest : unsigned char {
    EndsIn,            // the word's last characters, as written
    LowerIs,           // the lower-cased word
    Is,                // the whole word, as written
    IsWhileNoMatch,    // the whole word, and nothing matched the word yet
    EndsWhileNoMatch,  // ends in, and nothing matched the word yet
    LowerIsPlural,     // the lower-cased word, and the current word is plural
    LastFourInList,    // the word's last four letters occur in the blank-framed list
    Slot6Is,           // slot 6 holds the literal
};

enum class RowAction : unsigned char {
    Write,               // write the endings (and the cut, when the row sets one)
    WholeTable,          // the same, and mark the word as matched
    FirstFrontToBack,    // in every slot the first "ä" becomes "a"
    ComparativeStems,    // slots 5 and 6 from slot 1 less two letters, + "a" / "i"
    PartitiveByVowels,   // slots 4 and 7: "sia"/"sta" for a back-vowel word, else "siä"/"stä"
    WeakGradeD,          // slot 1 in "dan": the second-to-last letter of slot 5 becomes "d"
    HarmonyBeforeLinen,  // last letter of slots 4 and 7 by the 3 letters before -linen/-ginen
    HarmonyBeforeNen,    // the same by the 4 letters before -nen/-mpi, unless the first held
    ParticipleU,         // slot 3 from slot 6 less three letters, + "u"
    ParticipleY,         // the same with "y"
};

struct SlotEnding {
    int slot = 0;  // 0 ends the list of endings
    std::u32string_view ending;
};

struct EndingRow {
    RowTest test;
    std::u32string_view literal;
    std::array<SlotEnding, 9> endings = {};
    long setsCut = 0;  // 0: the row leaves the cut in force
    RowAction action = RowAction::Write;
    std::u32string_view literal2 = {};  // a second literal of the same test, either may hold
};

// What the rows read and change besides the table and the cut.
struct RowState {
    long matchMark = 0;    // above 0 once a paradigm or a whole-table row matched
    long harmonyMark = 0;  // 1 once the -linen/-ginen harmony row held
};

void Apply_Ending_Rows(std::span<const EndingRow> rows, const Text& word, const Text& lowerWord,
                       RowState& state);

// The listed words of the declension, in the order they run.
std::span<const EndingRow> Listed_Word_Rows_First();
std::span<const EndingRow> Listed_Word_Rows_Second();
// The corrections of the verb forms, in the order they run.
std::span<const EndingRow> Verb_Form_Corrections();

// Mode 2 of Get_Finnish_Endings after the early exits: the verb's forms.
void Fill_Finnish_Verb_Forms(const Text& word, const Text& lowerWord);

}  // namespace quorva
