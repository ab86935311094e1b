// The rule rows that turn a Finnish postposition's bare English into the full
// preposition. Most rows are a set of literal tests and a rewrite; a row with
// a shape of its own names a routine in `own`.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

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

// A row fires when every test that it sets holds (an unset text test is a
// view of nothing, data() == nullptr; U"" tests for the empty text). The
// texts are views so that a row's lengths are known when it is built, not
// counted on every test. When it fires, T[i] is rewritten as
// `becomes` and `prefix` say, the waiting word is dropped when
// `clear_pending` is set, and the word gets the postposition class 81.
struct Postposition_Rule {
    // Tests.
    TextView code = {};              // the code of the word before
    TextView is = {};                // T[i]
    TextView lower_is = {};          // T[i] in lower case
    TextView begins = {};            // T[i] begins with
    TextView ends = {};              // T[i] ends with
    TextView one_of = {};            // T[i] is a word of this blank-framed list
    TextView word = {};              // SourceWord
    TextView word_ends = {};         // SourceWord ends with
    TextView token = {};             // SourceToken
    TextView token_ends = {};        // SourceToken ends with
    TextView slot = {};              // the current source slot
    TextView slot_ends = {};         // the current source slot ends with
    TextView pending = {};           // PendingWord
    TextView prev_pending = {};      // PrevPendingWord
    long word_class = 0;             // WordClass (0: not tested)
    bool prev_noun = false;          // the previous word is noun-like (class below 3)
    bool punctuation_after = false;  // no plain blank follows the source word
    long beyond = 0;                 // TargetIndex above this
    Mark mark = Mark::Any;           // the word before
    // Effects.
    TextView becomes = {};
    TextView prefix = {};
    bool clear_pending = false;
    Exit exit = Exit::Next;
    // A row with a shape of its own: runs instead of the fields above. Its
    // `is`, when set, names the T[i] without which the routine does nothing,
    // so that the routine is tried only while T[i] reads that text.
    Exit (*own)() = nullptr;
};

// The four parts of the ordered row list, run in this order.
std::span<const Postposition_Rule> Postposition_Rows_First();
std::span<const Postposition_Rule> Postposition_Rows_Second();
std::span<const Postposition_Rule> Postposition_Rows_Third();
std::span<const Postposition_Rule> Postposition_Rows_Fourth();

// The four parts as one ordered list, and an index of it made once: a row
// that tests T[i] for a text can fire only while T[i] reads that text, so the
// routine tries the rows for the current text and the rows that do not test
// T[i], in their order, instead of every row.
std::span<const Postposition_Rule* const> Postposition_Rows();
// Positions in Postposition_Rows() of the rows that test T[i] for `english`,
// in order (none for a text that no row tests).
std::span<const uint16_t> Postposition_Rows_Testing(TextView english);
// Positions of the rows that do not test T[i] (and the routines of their own
// that name no `is`).
std::span<const uint16_t> Postposition_Rows_Untested();

}  // namespace quorva
