#include "postedit/replacement_table.h"

#include <algorithm>
#include <utility>

namespace quorva {

namespace {

using Node = Replacement_Table::Node;
constexpr std::uint32_t kNo_Node = Replacement_Table::kNo_Node;

// The class of `c` in the table's numbering of the find texts' characters.
std::uint32_t Class_Of_Char(const Replacement_Table& table, Char c) {
    if (c < 256) return table.Class_Of[c];
    const auto wide = std::lower_bound(table.Wide_Chars.begin(), table.Wide_Chars.end(), c);
    if (wide == table.Wide_Chars.end() || *wide != c) return 0;
    return table.Wide_Classes[wide - table.Wide_Chars.begin()];
}

// The first row at or after `from`, in table order, whose find text occurs in
// `sentence`; the number of rows when there is none.
std::uint32_t First_Matching_Row(TextView sentence, const Replacement_Table& table, std::uint32_t from) {
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    std::uint32_t state = 0;
    const std::uint32_t* next = table.Next.get();
    const size_t classes = table.Class_Count;
    for (size_t i = 0; i < sentence.size() && from < best; ++i) {
        state = next[state * classes + Class_Of_Char(table, sentence[i])];
        // Every find text that ends here: the node's own and those of its
        // suffixes along the failure links.
        for (std::uint32_t o = table.Nodes[state].Output; o != kNo_Node;
             o = table.Nodes[table.Nodes[o].Fail].Output) {
            const Node& node = table.Nodes[o];
            for (std::uint32_t k = 0; k < node.Row_Count; ++k) {
                const std::uint32_t r = table.Node_Rows[node.First_Row + k];
                if (r >= from) {
                    if (r < best) best = r;
                    break;
                }
            }
        }
    }
    return best;
}

}  // namespace

Replacement_Table Prepare_Replacement_Table(std::span<const Replacement_Row> rows) {
    Replacement_Table table;
    table.Rows.reserve(rows.size());
    for (const Replacement_Row& row : rows)
        table.Rows.push_back({row.find, row.with});

    // The characters of the find texts and their classes.
    bool narrow[256] = {};
    for (const Replacement_Row& row : rows) {
        for (const Char c : row.find) {
            if (c < 256)
                narrow[c] = true;
            else
                table.Wide_Chars.push_back(c);
        }
    }
    for (Char c = 0; c < 256; ++c)
        if (narrow[c]) table.Class_Of[c] = static_cast<std::uint16_t>(table.Class_Count++);
    std::sort(table.Wide_Chars.begin(), table.Wide_Chars.end());
    table.Wide_Chars.erase(std::unique(table.Wide_Chars.begin(), table.Wide_Chars.end()),
                           table.Wide_Chars.end());
    for (size_t w = 0; w < table.Wide_Chars.size(); ++w)
        table.Wide_Classes.push_back(table.Class_Count++);
    const size_t classes = table.Class_Count;

    // The trie as it grows: the children of a node are a list through
    // First_Child and Next_Sibling, each child with the class of the
    // character that leads to it (the root, which has a child for most
    // classes, finds them by class in Root_Child); the rows of a node go into
    // a list of (node, row) pairs.
    std::vector<std::uint32_t> first_child(1, 0), next_sibling(1, 0), label(1, 0);
    std::vector<std::uint32_t> root_child(classes, 0);
    size_t most_nodes = 1;
    for (const Replacement_Row& row : rows)
        most_nodes += row.find.size();
    first_child.reserve(most_nodes);
    next_sibling.reserve(most_nodes);
    label.reserve(most_nodes);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> row_nodes;
    row_nodes.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // An empty find text changes nothing and is never looked for.
        std::uint32_t node = 0;
        for (const Char c : rows[r].find) {
            const std::uint32_t k = Class_Of_Char(table, c);
            std::uint32_t child = root_child[k];
            if (node != 0) {
                child = first_child[node];
                while (child != 0 && label[child] != k)
                    child = next_sibling[child];
            }
            if (child == 0) {
                child = static_cast<std::uint32_t>(label.size());
                label.push_back(k);
                first_child.push_back(0);
                next_sibling.push_back(first_child[node]);
                first_child[node] = child;
                if (node == 0) root_child[k] = child;
            }
            node = child;
        }
        if (node != 0) row_nodes.push_back({node, static_cast<std::uint32_t>(r)});
    }
    // By node, each node's rows in table order.
    std::stable_sort(row_nodes.begin(), row_nodes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const size_t count = label.size();
    table.Nodes.resize(count);
    table.Node_Rows.reserve(row_nodes.size());
    size_t next_row = 0;
    for (size_t n = 0; n < count; ++n) {
        Node& node = table.Nodes[n];
        node.First_Row = static_cast<std::uint32_t>(table.Node_Rows.size());
        for (; next_row < row_nodes.size() && row_nodes[next_row].first == n; ++next_row)
            table.Node_Rows.push_back(row_nodes[next_row].second);
        node.Row_Count = static_cast<std::uint32_t>(table.Node_Rows.size()) - node.First_Row;
    }

    // Failure links, outputs and next nodes, breadth first: a node's failure
    // link is shallower, so its next nodes are all known before the node's.
    // Where a node has no edge, its next node is the one after its failure
    // link; the root's is the root there.
    table.Next.reset(new std::uint32_t[count * classes]);
    std::fill_n(table.Next.get(), classes, 0);
    std::vector<std::uint32_t> queue(1, 0);
    queue.reserve(count);
    for (size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t n = queue[q];
        Node& node = table.Nodes[n];
        std::uint32_t* next = table.Next.get() + n * classes;
        if (n != 0) {
            node.Output = node.Row_Count > 0 ? n : table.Nodes[node.Fail].Output;
            std::copy_n(table.Next.get() + node.Fail * classes, classes, next);
        }
        // A child's failure link is the node after its character in the
        // node's failure link (the root for the root's children), read before
        // the node's own edges go into its next nodes.
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            table.Nodes[child].Fail = n == 0 ? 0 : next[label[child]];
            queue.push_back(child);
        }
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child])
            next[label[child]] = child;
    }
    return table;
}

Replacement_Table Prepare_Replacement_Table(std::initializer_list<std::span<const Replacement_Row>> lists) {
    std::vector<Replacement_Row> rows;
    for (const auto& list : lists)
        rows.insert(rows.end(), list.begin(), list.end());
    return Prepare_Replacement_Table(rows);
}

void Apply_Replacement_Table(Text& sentence, const Replacement_Table& table) {
    if (table.Rows.empty() || table.Nodes.empty()) return;
    std::uint32_t next = 0;
    while (true) {
        const std::uint32_t r = First_Matching_Row(sentence, table, next);
        if (r >= table.Rows.size()) return;
        Replace_In_Place(sentence, table.Rows[r].find, table.Rows[r].with);
        next = r + 1;
    }
}

void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows) {
    for (const Replacement_Row& row : rows)
        sentence = Replace(sentence, row.find, row.with);
}

}  // namespace quorva
