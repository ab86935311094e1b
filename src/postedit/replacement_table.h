// Ordered tables of fixed replacements, as post-editing applies them to a
// finished sentence.
//
// A row replaces every occurrence of its find text by its replacement,
// case-sensitive, left to right, resuming behind each replaced occurrence (so
// the inserted text is not searched again and overlapping occurrences are
// skipped). Rows run in their order, each on the result of the one before:
// the order of the rows is part of the data.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace quorva {

struct Replacement_Row {
    TextView find;
    TextView with;
};

// A table prepared once for fast application: the rows are indexed by the
// first (up to three) characters of their find text. One pass over the
// sentence finds the first row, in table order, that occurs anywhere in it;
// the rows before it cannot match and are passed over, that row is applied as
// written, and the search goes on from the next row over the new sentence. So
// the result is that of the plain loop, with one pass per row that applies
// instead of one search per row.
struct Replacement_Table {
    struct Prepared_Row {
        TextView find;
        TextView with;
    };
    std::vector<Prepared_Row> Rows;
    // Rows by the hash of their leading characters: the rows of bucket b are
    // Bucket_Rows[Bucket_Start[b] .. Bucket_Start[b + 1]), in table order.
    std::vector<std::uint32_t> Bucket_Start;
    std::vector<std::uint32_t> Bucket_Rows;
    std::uint32_t Bucket_Mask = 0;
    // Which lengths of leading characters (1, 2, 3) some row is keyed by.
    bool Keyed_By[4] = {};
    // A quick test before the buckets: bit h of Single_Filter is set when a
    // row keyed by one character has a character hashing to h, bit h of
    // Pair_Filter when a longer row has its first two characters hashing to
    // h. A position whose characters hit neither starts no row.
    std::vector<std::uint64_t> Single_Filter;
    std::vector<std::uint64_t> Pair_Filter;
};

Replacement_Table Prepare_Replacement_Table(std::span<const Replacement_Row> rows);
// One table for several lists run one after the other: the same result as
// applying a table of each list in turn.
Replacement_Table Prepare_Replacement_Table(std::initializer_list<std::span<const Replacement_Row>> lists);

// Applies every row of the table, in order, to `sentence`.
void Apply_Replacement_Table(Text& sentence, const Replacement_Table& table);

// The same result without the preparation: a plain loop of Replace. The
// reference that the prepared table must agree with.
void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows);

}  // namespace quorva
