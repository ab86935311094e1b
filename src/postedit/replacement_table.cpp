#include "postedit/replacement_table.h"

#include <utility>

namespace quorva {

namespace {

using Node = Replacement_Table::Node;
constexpr std::uint32_t kNo_Node = Replacement_Table::kNo_Node;

// A node with more edges than this gets a direct table for the characters
// below 256: the root and the nodes after a blank, which the sentence passes
// at every word.
constexpr std::uint32_t kDense_Edges = 6;

// The node reached from `node` by `c`, or 0 when it has no such edge.
std::uint32_t Edge(const Replacement_Table& table, const Node& node, Char c) {
    if (c < 256 && node.Dense != kNo_Node) return table.Dense_Next[node.Dense + c];
    const Char* chars = table.Edge_Chars.data() + node.First_Edge;
    for (std::uint32_t e = 0; e < node.Edge_Count; ++e)
        if (chars[e] == c) return table.Edge_Targets[node.First_Edge + e];
    return 0;
}

// The node after reading `c` in `state`: the longest suffix of the text read
// so far that is in the trie.
std::uint32_t Next_State(const Replacement_Table& table, std::uint32_t state, Char c) {
    while (true) {
        const Node& node = table.Nodes[state];
        if (const std::uint32_t next = Edge(table, node, c); next != 0) return next;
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

    // The trie, with edges and rows kept per node while it grows.
    std::vector<std::vector<std::pair<Char, std::uint32_t>>> edges(1);
    std::vector<std::vector<std::uint32_t>> node_rows(1);
    for (size_t r = 0; r < rows.size(); ++r) {
        // An empty find text changes nothing and is never looked for.
        std::uint32_t node = 0;
        for (const Char c : rows[r].find) {
            std::uint32_t next = 0;
            for (const auto& [ch, target] : edges[node])
                if (ch == c) next = target;
            if (next == 0) {
                next = static_cast<std::uint32_t>(edges.size());
                edges[node].push_back({c, next});
                edges.emplace_back();
                node_rows.emplace_back();
            }
            node = next;
        }
        if (node != 0) node_rows[node].push_back(static_cast<std::uint32_t>(r));
    }

    const size_t count = edges.size();
    table.Nodes.resize(count);
    for (size_t n = 0; n < count; ++n) {
        Node& node = table.Nodes[n];
        node.First_Edge = static_cast<std::uint32_t>(table.Edge_Chars.size());
        node.Edge_Count = static_cast<std::uint32_t>(edges[n].size());
        for (const auto& [ch, target] : edges[n]) {
            table.Edge_Chars.push_back(ch);
            table.Edge_Targets.push_back(target);
        }
        if (n == 0 || node.Edge_Count > kDense_Edges) {
            node.Dense = static_cast<std::uint32_t>(table.Dense_Next.size());
            table.Dense_Next.resize(table.Dense_Next.size() + 256, 0);
            for (const auto& [ch, target] : edges[n])
                if (ch < 256) table.Dense_Next[node.Dense + ch] = target;
        }
        node.First_Row = static_cast<std::uint32_t>(table.Node_Rows.size());
        node.Row_Count = static_cast<std::uint32_t>(node_rows[n].size());
        table.Node_Rows.insert(table.Node_Rows.end(), node_rows[n].begin(), node_rows[n].end());
    }

    // Failure links and outputs, breadth first, so that every shorter text is
    // done before the longer ones that fall back on it.
    std::vector<std::uint32_t> queue;
    for (const auto& [ch, target] : edges[0]) {
        table.Nodes[target].Fail = 0;
        queue.push_back(target);
    }
    for (size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t n = queue[q];
        Node& node = table.Nodes[n];
        node.Output = node.Row_Count > 0 ? n : table.Nodes[node.Fail].Output;
        for (const auto& [ch, target] : edges[n]) {
            std::uint32_t fail = node.Fail;
            while (true) {
                const std::uint32_t next = Edge(table, table.Nodes[fail], ch);
                if (next != 0) {
                    fail = next;
                    break;
                }
                if (fail == 0) break;
                fail = table.Nodes[fail].Fail;
            }
            table.Nodes[target].Fail = fail;
            queue.push_back(target);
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
