#include "postedit/replacement_table.h"

#include <algorithm>
#include <utility>

namespace quorva {

namespace {

using Node = Replacement_Table::Node;
constexpr std::uint32_t kNo_Node = Replacement_Table::kNo_Node;

// The root, the nodes right below it and every node with more edges than
// this get a direct table for the characters below 256 that holds the next
// node whatever the character (the failure links already followed), so the
// search of a next node stops at the first of them on its way: most positions
// of a sentence lie near the root of the trie.
constexpr std::uint32_t kDense_Edges = 6;

// The node after reading `c` in `state`: the longest suffix of the text read
// so far that is in the trie.
std::uint32_t Next_State(const Replacement_Table& table, std::uint32_t state, Char c) {
    while (true) {
        const Node& node = table.Nodes[state];
        if (c < 256 && node.Dense != kNo_Node) return table.Dense_Next[node.Dense + c];
        const Char* chars = table.Edge_Chars.data() + node.First_Edge;
        for (std::uint32_t e = 0; e < node.Edge_Count; ++e)
            if (chars[e] == c) return table.Edge_Targets[node.First_Edge + e];
        if (state == 0) return 0;
        state = node.Fail;
    }
}

// The first row at or after `from`, in table order, whose find text occurs in
// `sentence`; the number of rows when there is none.
std::uint32_t First_Matching_Row(TextView sentence, const Replacement_Table& table, std::uint32_t from) {
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    std::uint32_t state = 0;
    for (size_t i = 0; i < sentence.size() && from < best; ++i) {
        state = Next_State(table, state, sentence[i]);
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

    // The trie as it grows: the children of a node are a list through
    // First_Child and Next_Sibling, each child with the character that leads
    // to it; the rows of a node go into a list of (node, row) pairs.
    std::vector<std::uint32_t> first_child(1, 0), next_sibling(1, 0), depth(1, 0);
    std::vector<Char> label(1, 0);
    size_t most_nodes = 1;
    for (const Replacement_Row& row : rows)
        most_nodes += row.find.size();
    first_child.reserve(most_nodes);
    next_sibling.reserve(most_nodes);
    depth.reserve(most_nodes);
    label.reserve(most_nodes);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> row_nodes;
    row_nodes.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // An empty find text changes nothing and is never looked for.
        std::uint32_t node = 0;
        for (const Char c : rows[r].find) {
            std::uint32_t child = first_child[node];
            while (child != 0 && label[child] != c)
                child = next_sibling[child];
            if (child == 0) {
                child = static_cast<std::uint32_t>(label.size());
                label.push_back(c);
                depth.push_back(depth[node] + 1);
                first_child.push_back(0);
                next_sibling.push_back(first_child[node]);
                first_child[node] = child;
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
    table.Edge_Chars.reserve(count);
    table.Edge_Targets.reserve(count);
    table.Node_Rows.reserve(row_nodes.size());
    size_t next_row = 0;
    std::uint32_t dense_count = 0;
    for (size_t n = 0; n < count; ++n) {
        Node& node = table.Nodes[n];
        node.First_Edge = static_cast<std::uint32_t>(table.Edge_Chars.size());
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            table.Edge_Chars.push_back(label[child]);
            table.Edge_Targets.push_back(child);
        }
        node.Edge_Count = static_cast<std::uint32_t>(table.Edge_Chars.size()) - node.First_Edge;
        if (depth[n] <= 1 || node.Edge_Count > kDense_Edges) node.Dense = 256 * dense_count++;
        node.First_Row = static_cast<std::uint32_t>(table.Node_Rows.size());
        for (; next_row < row_nodes.size() && row_nodes[next_row].first == n; ++next_row)
            table.Node_Rows.push_back(row_nodes[next_row].second);
        node.Row_Count = static_cast<std::uint32_t>(table.Node_Rows.size()) - node.First_Row;
    }

    table.Dense_Next.assign(256 * size_t{dense_count}, 0);

    // Failure links, outputs and direct tables, breadth first: a node's
    // failure link and the nodes along it are shallower, so they are done
    // before it.
    std::vector<std::uint32_t> queue(1, 0);
    queue.reserve(count);
    for (size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t n = queue[q];
        Node& node = table.Nodes[n];
        if (n != 0) node.Output = node.Row_Count > 0 ? n : table.Nodes[node.Fail].Output;
        if (node.Dense != kNo_Node) {
            // Where the node has no edge, the next node is the one after its
            // failure link; the root's table stays 0 there.
            const Node& fail = table.Nodes[node.Fail];
            if (n != 0 && fail.Dense != kNo_Node) {
                std::copy_n(table.Dense_Next.begin() + fail.Dense, 256,
                            table.Dense_Next.begin() + node.Dense);
            } else if (n != 0) {
                for (Char c = 0; c < 256; ++c)
                    table.Dense_Next[node.Dense + c] = Next_State(table, node.Fail, c);
            }
            for (std::uint32_t e = 0; e < node.Edge_Count; ++e)
                if (table.Edge_Chars[node.First_Edge + e] < 256)
                    table.Dense_Next[node.Dense + table.Edge_Chars[node.First_Edge + e]] =
                        table.Edge_Targets[node.First_Edge + e];
        }
        for (std::uint32_t e = 0; e < node.Edge_Count; ++e) {
            const std::uint32_t child = table.Edge_Targets[node.First_Edge + e];
            table.Nodes[child].Fail =
                n == 0 ? 0 : Next_State(table, node.Fail, table.Edge_Chars[node.First_Edge + e]);
            queue.push_back(child);
        }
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
        sentence = Replace(sentence, table.Rows[r].find, table.Rows[r].with);
        next = r + 1;
    }
}

void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows) {
    for (const Replacement_Row& row : rows)
        sentence = Replace(sentence, row.find, row.with);
}

}  // namespace quorva
