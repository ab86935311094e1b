#include "postedit/prepared_replacement_table.h"

#include <algorithm>
#include <memory>

#include "runtime/data_checksum.h"

namespace quorva {

namespace {

// The number of words of the sparse records: each sparse node has a header
// (its count of exceptions in Second), a word for its Output when it has
// one, and its exceptions.
template <typename Entry>
std::size_t Sparse_Word_Count(const Replacement_Table& table,
                              const Replacement_Table::Sparse_Word<Entry>* words) {
    std::size_t w = 0;
    if (words == nullptr) return 0;
    for (std::size_t n = table.Dense_Count; n < table.Nodes.size(); ++n)
        w += 1 + (table.Nodes[n].Output != Replacement_Table::kNo_Node ? 1 : 0) + words[w].Second;
    return w;
}

}  // namespace

std::uint64_t Replacement_Rows_Fingerprint(std::span<const Replacement_Row> rows) {
    // The count of rows, then each text with its length before it, so that
    // no two lists of rows read alike; checked in one piece. The framed text
    // goes into a buffer of its full length at once (not grown piece by
    // piece, nor cleared first): a large table has thousands of rows.
    size_t length = 1;
    for (const Replacement_Row& row : rows)
        length += 2 + row.find.size() + row.with.size();
    const std::unique_ptr<Char[]> framed(new Char[length]);
    Char* out = framed.get();
    *out++ = static_cast<Char>(rows.size());
    for (const Replacement_Row& row : rows) {
        *out++ = static_cast<Char>(row.find.size());
        out = std::copy(row.find.begin(), row.find.end(), out);
        *out++ = static_cast<Char>(row.with.size());
        out = std::copy(row.with.begin(), row.with.end(), out);
    }
    return Checksum_Of(std::string_view(reinterpret_cast<const char*>(framed.get()), length * sizeof(Char)));
}

Prepared_Replacement_Table View_Of_Prepared_Table(const Replacement_Table& table, std::uint64_t fingerprint) {
    Prepared_Replacement_Table view;
    view.Rows_Fingerprint = fingerprint;
    view.Row_Count = static_cast<std::uint32_t>(table.Rows.size());
    view.Class_Count = table.Class_Count;
    view.Class_Of = table.Class_Of;
    view.Wide_Chars = table.Wide_Chars;
    view.Wide_Classes = table.Wide_Classes;
    view.Nodes = table.Nodes;
    view.Node_Rows = table.Node_Rows;
    view.Dense_Count = table.Dense_Count;
    const std::size_t dense = std::size_t{table.Dense_Count} * table.Class_Count;
    if (table.Dense_Next16) {
        view.Dense_Next16 = {table.Dense_Next16, dense};
        view.Sparse_Words16 = {table.Sparse_Words16, Sparse_Word_Count(table, table.Sparse_Words16)};
    } else if (table.Dense_Next32) {
        view.Dense_Next32 = {table.Dense_Next32, dense};
        view.Sparse_Words32 = {table.Sparse_Words32, Sparse_Word_Count(table, table.Sparse_Words32)};
    }
    return view;
}

bool Take_Prepared_Table(const Prepared_Replacement_Table& prepared, std::span<const Replacement_Row> rows,
                         Replacement_Table& table) {
    if (prepared.Row_Count != rows.size() || prepared.Class_Of == nullptr ||
        prepared.Rows_Fingerprint != Replacement_Rows_Fingerprint(rows))
        return false;
    table.Longest_Find = 0;
    for (const Replacement_Row& row : rows)
        table.Longest_Find = std::max(table.Longest_Find, row.find.size());
    // The prepared arrays are constant and live as long as the program:
    // the table reads them where they are.
    table.Class_Count = prepared.Class_Count;
    std::copy_n(prepared.Class_Of, 256, table.Class_Of);
    table.Wide_Chars = prepared.Wide_Chars;
    table.Wide_Classes = prepared.Wide_Classes;
    table.Nodes = prepared.Nodes;
    table.Node_Rows = prepared.Node_Rows;
    table.Dense_Count = prepared.Dense_Count;
    table.Dense_Next16 = prepared.Dense_Next16.empty() ? nullptr : prepared.Dense_Next16.data();
    table.Sparse_Words16 = prepared.Dense_Next16.empty() ? nullptr : prepared.Sparse_Words16.data();
    const bool wide = prepared.Dense_Next16.empty() && !prepared.Dense_Next32.empty();
    table.Dense_Next32 = wide ? prepared.Dense_Next32.data() : nullptr;
    table.Sparse_Words32 = wide ? prepared.Sparse_Words32.data() : nullptr;
    return true;
}

}  // namespace quorva
