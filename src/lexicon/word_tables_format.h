// The scrambling of the word-table section of "Quorva.mph" and the shape of
// that section, shared by the reader at start-up and by the file writer, so
// the two can never disagree.
//
// Each stored character is the plain character's Windows-1252 code plus a
// rolling offset. The offset starts at kScrambleStart when the file is opened
// and, before every character, grows by kScrambleStep and falls back to
// kScrambleLow once it passes kScrambleUpper. It runs on across lines and is
// never reset inside the section; line ends are not counted.
#pragma once

#include "runtime/text.h"

namespace quorva {

inline constexpr int kScrambleStart = 0;
inline constexpr int kScrambleStep = 1;
inline constexpr int kScrambleUpper = 7;
inline constexpr int kScrambleLow = 1;

// Pads an ending shorter than its slot in ParadigmEndings and
// ParadigmEndings5; it occurs in no word, so a padded slot never matches
// more than its letters.
inline constexpr Char kEndingFiller = U'_';

// Plain characters that the section may hold: printable Windows-1252 codes
// whose stored form stays within one byte and is never a line end.
inline constexpr int kLowestPlainCode = 32;
inline constexpr int kHighestPlainCode = 255 - kScrambleUpper;

// The offset for the next character.
constexpr int Next_Scramble_Offset(int offset) {
    offset += kScrambleStep;
    return offset > kScrambleUpper ? kScrambleLow : offset;
}

// Whether `c` may stand in a plain line of the section.
bool Is_Storable_Plain_Char(Char c);

// The plain text of one stored line; `offset` runs on. A stored character
// whose code less the offset falls below 0 is dropped (the offset still moves).
Text Unscramble_Line(TextView stored, int& offset);
// The same for the line's bytes as the file stores them (Windows-1252), into
// `plain`'s own buffer; `offset` is one that Next_Scramble_Offset gives (or
// kScrambleStart).
void Unscramble_Bytes(std::string_view stored, int& offset, Text& plain);

// The stored form of one plain line; `offset` runs on. False (and `stored`
// incomplete) when a character cannot be stored.
bool Scramble_Line(TextView plain, int& offset, Text& stored);

// ---- the parts of the section -------------------------------------------
// Part 1 is two opening lines, parts 2 to 25 end at their terminator lines
// (each followed by one filler line that the reader passes over), part 26
// runs to the first line whose stored text begins with kSectionEnd.
inline constexpr int kFirstTablePart = 2;
inline constexpr int kLastTablePart = 25;
inline const Text kParadigmTerminator = U"**";  // part 2
inline const Text kPartTerminator = U"***";     // parts 3 to 25
inline const Text kSectionEnd = U"xxxxx";       // stored, not scrambled

// Part 8 fills ParadigmEndings slots 1 to 1711, its terminator line being the
// last slot; four endings appended in code take slots 1712 to 1715. Part 2
// holds one paradigm line per slot, its terminator being element 1711.
inline constexpr long kParadigmSlotWidth = 5;
inline constexpr long kParadigm5SlotWidth = 6;
inline constexpr long kParadigmSlotsFromFile = 1711;
inline const Text kParadigmEndingsTerminator = U"****/";
inline const Text kParadigmEndings5Terminator = U"*****/";
inline constexpr long kFirstParadigm5Element = 1951;
inline constexpr long kMaxParadigm5Lines = 1050;
inline constexpr long kInflectionParadigmsTop = 3000;
// Slots whose paradigms are set in code, and the endings they belong to.
inline constexpr long kInesSlot = 1277;
inline constexpr long kLupaSlot = 1431;

// The readable source of word-table part `part` (2 to 25) under
// data/wordtables/, named for what it holds; empty outside that range.
const char* Word_Table_Source_Name(int part);

}  // namespace quorva
