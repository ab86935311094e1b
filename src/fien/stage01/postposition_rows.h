// The rule rows that turn a Finnish postposition's bare English into the full
// preposition. Most rows are a set of literal tests and a rewrite; a row with
// a shape of its own names a routine in `own`.
#pragma once

#include <span>

#include "runtime/text.h"

namespace quorva {

// What the word before the postposition must carry.
enum class Mark {
    Any,
    G1_Tag,    // its tag is "g1"
    Genitive,  // its genitive mark is above 0
    Nu_Tag,    // its tag is "Nu" (a number)
};

// Whether the routine goes on with the next row after a row that fired.
enum class Exit { Next, Stop };

// A row fires when every test that it sets holds (an unset text test is
// nullptr; U"" tests for the empty text). When it fires, T[i] is rewritten as
// `becomes` and `prefix` say, the waiting word is dropped when
// `clear_pending` is set, and the word gets the postposition class 81.
struct Postposition_Rule {
    // Tests.
    const char32_t* code = nullptr;          // the code of the word before
    const char32_t* is = nullptr;            // T[i]
    const char32_t* lower_is = nullptr;      // T[i] in lower case
    const char32_t* begins = nullptr;        // T[i] begins with
    const char32_t* ends = nullptr;          // T[i] ends with
    const char32_t* one_of = nullptr;        // T[i] is a word of this blank-framed list
    const char32_t* word = nullptr;          // SourceWord
    const char32_t* word_ends = nullptr;     // SourceWord ends with
    const char32_t* token = nullptr;         // SourceToken
    const char32_t* token_ends = nullptr;    // SourceToken ends with
    const char32_t* slot = nullptr;          // the current source slot
    const char32_t* slot_ends = nullptr;     // the current source slot ends with
    const char32_t* pending = nullptr;       // PendingWord
    const char32_t* prev_pending = nullptr;  // PrevPendingWord
    long word_class = 0;                     // WordClass (0: not tested)
    bool prev_noun = false;                  // the previous word is noun-like (class below 3)
    bool punctuation_after = false;          // no plain blank follows the source word
    long beyond = 0;                         // TargetIndex above this
    Mark mark = Mark::Any;                   // the word before
    // Effects.
    const char32_t* becomes = nullptr;
    const char32_t* prefix = nullptr;
    bool clear_pending = false;
    Exit exit = Exit::Next;
    // A row with a shape of its own: runs instead of the fields above.
    Exit (*own)() = nullptr;
};

// The four parts of the ordered row list, run in this order.
std::span<const Postposition_Rule> Postposition_Rows_First();
std::span<const Postposition_Rule> Postposition_Rows_Second();
std::span<const Postposition_Rule> Postposition_Rows_Third();
std::span<const Postposition_Rule> Postposition_Rows_Fourth();

}  // namespace quorva
