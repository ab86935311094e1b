#include "postedit/prepared_replacement_table.h"

#include <algorithm>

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

template <typename T>
std::unique_ptr<T[]> Copy_Of(std::span<const T> from) {
    std::unique_ptr<T[]> copy(new T[from.size()]);
    std::copy(from.begin(), from.end(), copy.get());
    return copy;
}

}  // namespace

std::uint64_t Replacement_Rows_Fingerprint(std::span<const Replacement_Row> rows) {
    // The count of rows, then each text with its length before it, so that
    // no two lists of rows read alike; checked in one piece.
    Text framed;
    size_t length = 1;
    for (const Replacement_Row& row : rows)
        length += 2 + row.find.size() + row.with.size();
    framed.reserve(length);
    framed.push_back(static_cast<Char>(rows.size()));
    for (const Replacement_Row& row : rows) {
        framed.push_back(static_cast<Char>(row.find.size()));
        framed += row.find;
        framed.push_back(static_cast<Char>(row.with.size()));
        framed += row.with;
    }
    return Checksum_Of(
        std::string_view(reinterpret_cast<const char*>(framed.data()), framed.size() * sizeof(Char)));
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
        view.Dense_Next16 = {table.Dense_Next16.get(), dense};
        view.Sparse_Words16 = {table.Sparse_Words16.get(),
                               Sparse_Word_Count(table, table.Sparse_Words16.get())};
    } else if (table.Dense_Next32) {
        view.Dense_Next32 = {table.Dense_Next32.get(), dense};
        view.Sparse_Words32 = {table.Sparse_Words32.get(),
                               Sparse_Word_Count(table, table.Sparse_Words32.get())};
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
    table.Class_Count = prepared.Class_Count;
    std::copy_n(prepared.Class_Of, 256, table.Class_Of);
    table.Wide_Chars.assign(prepared.Wide_Chars.begin(), prepared.Wide_Chars.end());
    table.Wide_Classes.assign(prepared.Wide_Classes.begin(), prepared.Wide_Classes.end());
    table.Nodes.assign(prepared.Nodes.begin(), prepared.Nodes.end());
    table.Node_Rows.assign(prepared.Node_Rows.begin(), prepared.Node_Rows.end());
    table.Dense_Count = prepared.Dense_Count;
    table.Dense_Next16.reset();
    table.Sparse_Words16.reset();
    table.Dense_Next32.reset();
    table.Sparse_Words32.reset();
    if (!prepared.Dense_Next16.empty()) {
        table.Dense_Next16 = Copy_Of(prepared.Dense_Next16);
        table.Sparse_Words16 = Copy_Of(prepared.Sparse_Words16);
    } else if (!prepared.Dense_Next32.empty()) {
        table.Dense_Next32 = Copy_Of(prepared.Dense_Next32);
        table.Sparse_Words32 = Copy_Of(prepared.Sparse_Words32);
    }
    return true;
}

}  // namespace quorva
