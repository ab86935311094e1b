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
// `sentence`; the number of rows when there is none. `Entry` is the type of
// the table's next-node entries, whose top bit marks a node with an output.
template <typename Entry>
std::uint32_t First_Matching_Row(TextView sentence, const Replacement_Table& table, const Entry* next,
                                 std::uint32_t from) {
    constexpr Entry kHas_Output = static_cast<Entry>(Entry{1} << (8 * sizeof(Entry) - 1));
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    Entry state = 0;
    const size_t classes = table.Class_Count;
    const Node* nodes = table.Nodes.data();
    for (size_t i = 0; i < sentence.size() && from < best; ++i) {
        state = next[(state & ~kHas_Output) * classes + Class_Of_Char(table, sentence[i])];
        if (!(state & kHas_Output)) continue;
        // Every find text that ends here: the node's own and those of its
        // suffixes along the failure links.
        for (std::uint32_t o = nodes[state & ~kHas_Output].Output; o != kNo_Node;
             o = nodes[nodes[o].Fail].Output) {
            const Node& node = nodes[o];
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

std::uint32_t First_Matching_Row(TextView sentence, const Replacement_Table& table, std::uint32_t from) {
    if (table.Next16) return First_Matching_Row(sentence, table, table.Next16.get(), from);
    return First_Matching_Row(sentence, table, table.Next32.get(), from);
}

// The next nodes of every node, in the breadth-first numbering `queue` (the
// trie's node of each number) and `number` (the number of each trie node),
// with the failure links and outputs of the nodes in that numbering. Where a
// node has no edge, its next node is the one after its failure link; the
// root's is the root there. A node's failure link is shallower, so its next
// nodes and its output are known before the node's.
template <typename Entry>
std::unique_ptr<Entry[]> Build_Next(const std::vector<std::uint32_t>& queue, const std::vector<std::uint32_t>& number,
                                    const std::vector<std::uint32_t>& first_child,
                                    const std::vector<std::uint32_t>& next_sibling,
                                    const std::vector<std::uint32_t>& label, size_t classes,
                                    std::vector<Node>& nodes) {
    constexpr Entry kHas_Output = static_cast<Entry>(Entry{1} << (8 * sizeof(Entry) - 1));
    // Every entry is written below, so the array starts uninitialised.
    std::unique_ptr<Entry[]> next(new Entry[queue.size() * classes]);
    std::fill_n(next.get(), classes, Entry{0});
    for (size_t q = 0; q < queue.size(); ++q) {
        Entry* row = next.get() + q * classes;
        if (q != 0) std::copy_n(next.get() + nodes[q].Fail * classes, classes, row);
        // A child's failure link is the node after its character in the
        // node's failure link (the root for the root's children), read before
        // the node's own edges go into its next nodes.
        const std::uint32_t n = queue[q];
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            const std::uint32_t c = number[child];
            Node& node = nodes[c];
            node.Fail = q == 0 ? 0 : static_cast<std::uint32_t>(row[label[child]] & ~kHas_Output);
            node.Output = node.Row_Count > 0 ? c : nodes[node.Fail].Output;
        }
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            const std::uint32_t c = number[child];
            row[label[child]] = static_cast<Entry>(c | (nodes[c].Output != kNo_Node ? kHas_Output : 0));
        }
    }
    return next;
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

    const size_t count = label.size();
    // The nodes numbered breadth first.
    std::vector<std::uint32_t> queue(1, 0);
    queue.reserve(count);
    for (size_t q = 0; q < queue.size(); ++q)
        for (std::uint32_t child = first_child[queue[q]]; child != 0; child = next_sibling[child])
            queue.push_back(child);
    std::vector<std::uint32_t> number(count);
    for (size_t q = 0; q < count; ++q)
        number[queue[q]] = static_cast<std::uint32_t>(q);

    // The rows of each node, in table order (the pairs are in table order).
    table.Nodes.resize(count);
    for (const auto& [node, row] : row_nodes)
        ++table.Nodes[number[node]].Row_Count;
    std::uint32_t first = 0;
    for (Node& node : table.Nodes) {
        node.First_Row = first;
        first += node.Row_Count;
    }
    table.Node_Rows.resize(row_nodes.size());
    std::vector<std::uint32_t> filled(count, 0);
    for (const auto& [node, row] : row_nodes) {
        const std::uint32_t n = number[node];
        table.Node_Rows[table.Nodes[n].First_Row + filled[n]++] = row;
    }

    // Failure links, outputs and next nodes.
    if (count <= 0x8000u)
        table.Next16 = Build_Next<std::uint16_t>(queue, number, first_child, next_sibling, label, classes, table.Nodes);
    else
        table.Next32 = Build_Next<std::uint32_t>(queue, number, first_child, next_sibling, label, classes, table.Nodes);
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
