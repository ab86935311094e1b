// Replacement tables prepared by the build. Preparing the large English table
// takes longer than translating a short text, and the Finnish one as long as
// a few sentences, so the build prepares both once (tools/mkreplacement) and writes its arrays into a source
// file that the program links; Prepare_Replacement_Table takes a prepared table whose rows are the ones asked
// for instead of preparing it again. A program linked without them (the tests, a training build) prepares
// every table itself, with the same result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "postedit/replacement_table.h"

namespace quorva {

// The arrays of a prepared table, as Replacement_Table keeps them, and the
// fingerprint of the rows it was prepared from. Either the 16-bit or the
// 32-bit next states are set, as in the table.
struct Prepared_Replacement_Table {
    std::uint64_t Rows_Fingerprint = 0;
    std::uint32_t Row_Count = 0;
    std::uint32_t Class_Count = 0;
    const std::uint16_t* Class_Of = nullptr;  // 256 entries
    std::span<const Char> Wide_Chars;
    std::span<const std::uint32_t> Wide_Classes;
    std::span<const Replacement_Table::Node> Nodes;
    std::span<const std::uint32_t> Node_Rows;
    std::uint32_t Dense_Count = 0;
    std::span<const std::uint16_t> Dense_Next16;
    std::span<const Replacement_Table::Sparse_Word<std::uint16_t>> Sparse_Words16;
    std::span<const std::uint32_t> Dense_Next32;
    std::span<const Replacement_Table::Sparse_Word<std::uint32_t>> Sparse_Words32;
};

// The prepared tables that the program links (an empty list when none are).
struct Prepared_Replacement_Table_List {
    const Prepared_Replacement_Table* Tables = nullptr;
    std::size_t Count = 0;
};

// A fingerprint of the rows, their order and every character of their texts.
std::uint64_t Replacement_Rows_Fingerprint(std::span<const Replacement_Row> rows);

// The arrays of `table`, prepared from rows with fingerprint `fingerprint`,
// as views into the table.
Prepared_Replacement_Table View_Of_Prepared_Table(const Replacement_Table& table, std::uint64_t fingerprint);

// Fills `table` (whose Rows are set already) from `prepared` when that was
// prepared from these rows; false, and `table` untouched, when not. The
// table reads the arrays of `prepared` in place, so they must outlive it
// (those the program links always do).
bool Take_Prepared_Table(const Prepared_Replacement_Table& prepared, std::span<const Replacement_Row> rows,
                         Replacement_Table& table);

}  // namespace quorva
