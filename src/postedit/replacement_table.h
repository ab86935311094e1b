// Ordered tables of fixed replacements, as post-editing applies them to a
// finished sentence.
//
// A row replaces every occurrence of its find text by its replacement,
// case-sensitive, left to right, resuming behind each replaced occurrence (so
// the inserted text is not searched again and overlapping occurrences are
// skipped). Rows run in their order, each on the result of the one before:
// the order of the rows is part of the data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace quorva {

struct Replacement_Row {
    TextView find;
    TextView with;
};

// A table prepared once for fast application: each row carries a few hashed
// character pairs of its find text. A row whose pairs do not all occur in the
// sentence cannot match and is passed over without a search; every other row
// is applied exactly as written, so the result is that of the plain loop.
struct Replacement_Table {
    struct Prepared_Row {
        TextView find;
        TextView with;
        std::array<std::uint16_t, 4> keys{};
        std::uint8_t key_count = 0;
    };
    std::vector<Prepared_Row> Rows;
};

Replacement_Table Prepare_Replacement_Table(std::span<const Replacement_Row> rows);

// Applies every row of the table, in order, to `sentence`.
void Apply_Replacement_Table(Text& sentence, const Replacement_Table& table);

// The same result without the preparation: a plain loop of Replace. The
// reference that the prepared table must agree with.
void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows);

}  // namespace quorva
