#include "postedit/replacement_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "postedit/prepared_replacement_table.h"

namespace quorva {

// The tables that the build prepared, where the program links them (see
// prepared_replacement_table.h); absent elsewhere.
extern const Prepared_Replacement_Table_List Prepared_Replacement_Tables __attribute__((weak));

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

// A find text ending in the sentence: the character where it ends and the
// node whose rows have it as their find text.
struct Row_Hit {
    std::uint32_t end;
    std::uint32_t node;
};

// The first row of `node` at or after `from`, in table order; the number of
// rows when it has none.
std::uint32_t First_Row_Of(const Replacement_Table& table, const Node& node, std::uint32_t from) {
    for (std::uint32_t r = 0; r < node.Row_Count; ++r) {
        const std::uint32_t row = table.Node_Rows[node.First_Row + r];
        if (row >= from) return row;
    }
    return static_cast<std::uint32_t>(table.Rows.size());
}

// Notes the hits of the find texts that end at `end`: those of node `output`
// and of the nodes along its failure links' outputs. Returns the first row
// at or after `from` among them, the number of rows when none. Out of the
// line of the reading loop, which finds a hit at few characters and keeps
// its own values in registers without it.
[[gnu::noinline]] std::uint32_t Note_Hits_At(const Replacement_Table& table, std::uint32_t end,
                                             std::uint32_t output, std::uint32_t from,
                                             std::vector<Row_Hit>& hits) {
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    const Node* nodes = table.Nodes.data();
    for (std::uint32_t o = output; o != kNo_Node; o = nodes[nodes[o].Fail].Output) {
        hits.push_back({end, o});
        best = std::min(best, First_Row_Of(table, nodes[o], from));
    }
    return best;
}

// Reads `sentence` from `start`, with the automaton at its root there, and
// notes in `hits` every find text that ends at `record_from` or later (one
// that starts before `start` is not seen). The first row at or after
// `from`, in table order, among those hits is returned; the number of rows
// when there is none. `Entry` is the type of the table's entries, whose top
// bit marks a state with an output. Once a hit of `from` itself is noted no
// earlier row can be found: the reading ends there.
template <typename Entry>
std::uint32_t Note_Row_Hits(TextView sentence, size_t start, size_t record_from,
                            const Replacement_Table& table, const Entry* dense,
                            const Replacement_Table::Sparse_Word<Entry>* sparse, std::uint32_t from,
                            std::vector<Row_Hit>& hits) {
    constexpr unsigned kOutput_Shift = 8 * sizeof(Entry) - 1;
    constexpr std::uint32_t kHas_Output = std::uint32_t{1} << kOutput_Shift;
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    std::uint32_t state = 0;
    const size_t classes = table.Class_Count;
    const std::uint32_t dense_count = table.Dense_Count;
    const Node* nodes = table.Nodes.data();
    for (size_t i = start; i < sentence.size(); ++i) {
        const std::uint32_t k = Class_Of_Char(table, sentence[i]);
        const std::uint32_t n = state & ~kHas_Output;
        if (n < dense_count) {
            state = dense[n * classes + k];
        } else {
            // A sparse node: its own few next states, listed after its
            // header and (for a state with an output) its Output word, else
            // those of the dense row it follows.
            const Replacement_Table::Sparse_Word<Entry>* record = sparse + (n - dense_count);
            const Replacement_Table::Sparse_Word<Entry>* e = record + 1 + (state >> kOutput_Shift);
            const Replacement_Table::Sparse_Word<Entry>* const end = e + record->Second;
            while (e < end && e->First != k)
                ++e;
            state = e < end ? e->Second : dense[record->First * classes + k];
        }
        if (!(state & kHas_Output) || i < record_from) continue;
        // Every find text that ends here: the node's own and those of its
        // suffixes along the failure links.
        const std::uint32_t m = state & ~kHas_Output;
        const std::uint32_t output = m < dense_count ? nodes[m].Output : sparse[m - dense_count + 1].First;
        best = std::min(best, Note_Hits_At(table, static_cast<std::uint32_t>(i), output, from, hits));
        if (best == from) return best;
    }
    return best;
}

std::uint32_t Note_Row_Hits(TextView sentence, size_t start, size_t record_from,
                            const Replacement_Table& table, std::uint32_t from, std::vector<Row_Hit>& hits) {
    if (table.Dense_Next16)
        return Note_Row_Hits(sentence, start, record_from, table, table.Dense_Next16, table.Sparse_Words16,
                             from, hits);
    return Note_Row_Hits(sentence, start, record_from, table, table.Dense_Next32, table.Sparse_Words32, from,
                         hits);
}

// How the table keeps the next nodes: which nodes are dense, with their rows
// of next nodes; the dense row each sparse node follows, the classes where
// its next nodes differ from that row and its next nodes there; the nodes'
// numbers in the table (the dense nodes first, in breadth-first order, then
// the sparse ones depth first, so that the nodes along one find text follow
// one another) and the state of each. Next nodes are breadth-first numbers,
// with kNext_Output set where the node has an Output.
constexpr std::uint32_t kNext_Output = 0x80000000u;
struct Kept_Layout {
    std::vector<std::uint32_t> follows;     // by breadth-first number
    std::vector<std::uint32_t> dense_rows;  // a row of classes per dense node
    std::vector<std::uint32_t> differ, differ_next, differ_first, differ_count;
    std::vector<std::uint32_t> renumber, old_of;
    std::vector<std::uint32_t> state;  // by the table's number
    std::uint32_t sparse_words = 0;
};

// The failure links and outputs of the nodes in the breadth-first numbering
// `queue` (the trie's node of each number) and `number` (the number of each
// trie node), and the layout of their next nodes, built straight into the
// dense rows and sparse lists without a full row for every node. Where a
// node has no edge, its next node is the one after its failure link; the
// root's is the root there. A node's failure link is shallower, so its next
// nodes, output and layout are known before the node's. The table's nodes,
// failure links and outputs are numbered anew to match the layout, and its
// Dense_Count set.
Kept_Layout Lay_Out_Next(Replacement_Table& table, const std::vector<std::uint32_t>& queue,
                         const std::vector<std::uint32_t>& number,
                         const std::vector<std::uint32_t>& first_child,
                         const std::vector<std::uint32_t>& next_sibling,
                         const std::vector<std::uint32_t>& label) {
    const size_t count = queue.size();
    const size_t classes = table.Class_Count;
    std::vector<Node>& nodes = table.Own.Nodes;
    Kept_Layout layout;

    // A node is dense at depth 2 or less or when its next nodes differ from
    // the row it would follow at more than kMost_Exceptions classes; a sparse
    // node follows the row its failure link follows. Its next nodes differ
    // from that row at its own edges (whose nodes are deeper than any next
    // node of a shallower node) and where those of its failure link differ,
    // if that is sparse, unless an own edge takes the class: the classes are
    // listed by breadth-first number in Differ, the node's own first, with
    // its next nodes there in Differ_Next.
    std::vector<std::uint32_t> depth(count, 0);
    std::vector<std::uint32_t>& follows = layout.follows;
    std::vector<std::uint32_t>& rows = layout.dense_rows;
    std::vector<std::uint32_t>& differ = layout.differ;
    std::vector<std::uint32_t>& differ_next = layout.differ_next;
    std::vector<std::uint32_t>& differ_first = layout.differ_first;
    std::vector<std::uint32_t>& differ_count = layout.differ_count;
    follows.assign(count, 0);
    differ_first.assign(count, 0);
    differ_count.assign(count, 0);
    std::vector<std::uint32_t> dense_row(count, kNo_Node);  // the place of a dense node's row
    constexpr std::uint32_t kMost = Replacement_Table::kMost_Exceptions;
    // The next node of node `q` (already laid out) after class `k`.
    auto next_of = [&](std::uint32_t q, std::uint32_t k) {
        if (dense_row[q] != kNo_Node) return rows[dense_row[q] * classes + k];
        const std::uint32_t end = differ_first[q] + differ_count[q];
        for (std::uint32_t j = differ_first[q]; j < end; ++j)
            if (differ[j] == k) return differ_next[j];
        return rows[dense_row[follows[q]] * classes + k];
    };
    std::uint32_t dense_count = 0;
    for (std::uint32_t q = 0; q < count; ++q) {
        const std::uint32_t fail = nodes[q].Fail;
        const std::uint32_t n = queue[q];
        // A child's failure link is the node after its character in the
        // node's failure link (the root for the root's children); its output
        // its own node when it has rows, else that of its failure link.
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            const std::uint32_t c = number[child];
            Node& node = nodes[c];
            depth[c] = depth[q] + 1;
            node.Fail = q == 0 ? 0 : next_of(fail, label[child]) & ~kNext_Output;
            node.Output = node.Row_Count > 0 ? c : nodes[node.Fail].Output;
        }
        auto child_next = [&](std::uint32_t child) {
            const std::uint32_t c = number[child];
            return c | (nodes[c].Output != kNo_Node ? kNext_Output : 0);
        };
        const std::uint32_t first = static_cast<std::uint32_t>(differ.size());
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child]) {
            differ.push_back(label[child]);
            differ_next.push_back(child_next(child));
        }
        const std::uint32_t own_end = static_cast<std::uint32_t>(differ.size());
        if (q != 0 && dense_row[fail] == kNo_Node && own_end - first <= kMost) {
            for (std::uint32_t j = differ_first[fail]; j < differ_first[fail] + differ_count[fail]; ++j) {
                const std::uint32_t k = differ[j];
                if (std::find(differ.begin() + first, differ.begin() + own_end, k) ==
                    differ.begin() + own_end) {
                    differ.push_back(k);
                    differ_next.push_back(differ_next[j]);
                }
            }
        }
        if (depth[q] <= 2 || differ.size() - first > kMost) {
            differ.resize(first);
            differ_next.resize(first);
            follows[q] = q;
            // The row of the failure link (all root for the root), then the
            // node's own edges.
            rows.resize(size_t{dense_count + 1} * classes);
            std::uint32_t* row = rows.data() + size_t{dense_count} * classes;
            if (q != 0) {
                if (dense_row[fail] != kNo_Node) {
                    std::copy_n(rows.data() + size_t{dense_row[fail]} * classes, classes, row);
                } else {
                    std::copy_n(rows.data() + size_t{dense_row[follows[fail]]} * classes, classes, row);
                    for (std::uint32_t j = differ_first[fail]; j < differ_first[fail] + differ_count[fail];
                         ++j)
                        row[differ[j]] = differ_next[j];
                }
            }
            for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child])
                row[label[child]] = child_next(child);
            dense_row[q] = dense_count++;
        } else {
            follows[q] = follows[fail];
            differ_first[q] = first;
            differ_count[q] = static_cast<std::uint32_t>(differ.size()) - first;
        }
    }

    // The new numbers, and the breadth-first number of each new one: the
    // dense nodes keep their order, so a dense node's new number is the place
    // of its row.
    std::vector<std::uint32_t>& renumber = layout.renumber;
    std::vector<std::uint32_t>& old_of = layout.old_of;
    renumber.assign(count, 0);
    old_of.assign(count, 0);
    for (std::uint32_t q = 0; q < count; ++q)
        if (dense_row[q] != kNo_Node) renumber[q] = dense_row[q];
    std::uint32_t next_number = dense_count;
    table.Dense_Count = dense_count;
    std::vector<std::uint32_t> stack(1, 0);
    while (!stack.empty()) {
        const std::uint32_t n = stack.back();
        stack.pop_back();
        if (dense_row[number[n]] == kNo_Node) renumber[number[n]] = next_number++;
        for (std::uint32_t child = first_child[n]; child != 0; child = next_sibling[child])
            stack.push_back(child);
    }
    for (std::uint32_t q = 0; q < count; ++q)
        old_of[renumber[q]] = q;

    std::vector<Node> renumbered(count);
    for (std::uint32_t q = 0; q < count; ++q) {
        Node node = nodes[q];
        node.Fail = renumber[node.Fail];
        if (node.Output != kNo_Node) node.Output = renumber[node.Output];
        renumbered[renumber[q]] = node;
    }
    nodes = std::move(renumbered);

    // A dense node's state is its number; a sparse node's the place of its
    // record after the dense rows.
    layout.state.assign(count, 0);
    for (std::uint32_t n = 0; n < count; ++n) {
        if (n < table.Dense_Count) {
            layout.state[n] = n;
            continue;
        }
        layout.state[n] = table.Dense_Count + layout.sparse_words;
        layout.sparse_words += 1 + (nodes[n].Output != kNo_Node ? 1 : 0) + differ_count[old_of[n]];
    }
    return layout;
}

// The dense rows and the sparse records of the table in `Entry`s, from the
// layout's next nodes.
template <typename Entry>
void Keep_Next(Replacement_Table& table, const Kept_Layout& layout, std::unique_ptr<Entry[]>& rows,
               std::unique_ptr<Replacement_Table::Sparse_Word<Entry>[]>& words) {
    constexpr std::uint32_t kHas_Output = std::uint32_t{1} << (8 * sizeof(Entry) - 1);
    const size_t count = table.Nodes.size();
    const size_t classes = table.Class_Count;
    auto entry = [&](std::uint32_t e) {
        return static_cast<Entry>(layout.state[layout.renumber[e & ~kNext_Output]] |
                                  ((e & kNext_Output) != 0 ? kHas_Output : 0));
    };

    const size_t dense_entries = size_t{table.Dense_Count} * classes;
    rows.reset(new Entry[dense_entries]);
    for (size_t i = 0; i < dense_entries; ++i)
        rows[i] = entry(layout.dense_rows[i]);
    words.reset(new Replacement_Table::Sparse_Word<Entry>[layout.sparse_words]);
    size_t w = 0;
    for (std::uint32_t n = table.Dense_Count; n < count; ++n) {
        const std::uint32_t q = layout.old_of[n];
        const std::uint32_t first = layout.differ_first[q];
        const std::uint32_t end = first + layout.differ_count[q];
        words[w++] = {static_cast<Entry>(layout.renumber[layout.follows[q]]),
                      static_cast<Entry>(end - first)};
        if (table.Nodes[n].Output != kNo_Node) words[w++] = {static_cast<Entry>(table.Nodes[n].Output), 0};
        for (std::uint32_t j = first; j < end; ++j)
            words[w++] = {static_cast<Entry>(layout.differ[j]), entry(layout.differ_next[j])};
    }
}

}  // namespace

Replacement_Table Prepare_Replacement_Table(std::span<const Replacement_Row> rows) {
    Replacement_Table table;
    table.Rows.reserve(rows.size());
    for (const Replacement_Row& row : rows) {
        table.Rows.push_back({row.find, row.with});
        table.Longest_Find = std::max(table.Longest_Find, row.find.size());
    }
    if (&Prepared_Replacement_Tables != nullptr) {
        const Prepared_Replacement_Table_List& prepared = Prepared_Replacement_Tables;
        for (std::size_t t = 0; t < prepared.Count; ++t)
            if (Take_Prepared_Table(prepared.Tables[t], rows, table)) return table;
    }

    // The characters of the find texts and their classes.
    std::vector<Char>& wide_chars = table.Own.Wide_Chars;
    std::vector<std::uint32_t>& wide_classes = table.Own.Wide_Classes;
    bool narrow[256] = {};
    for (const Replacement_Row& row : rows) {
        for (const Char c : row.find) {
            if (c < 256)
                narrow[c] = true;
            else
                wide_chars.push_back(c);
        }
    }
    for (Char c = 0; c < 256; ++c)
        if (narrow[c]) table.Class_Of[c] = static_cast<std::uint16_t>(table.Class_Count++);
    std::sort(wide_chars.begin(), wide_chars.end());
    wide_chars.erase(std::unique(wide_chars.begin(), wide_chars.end()), wide_chars.end());
    for (size_t w = 0; w < wide_chars.size(); ++w)
        wide_classes.push_back(table.Class_Count++);
    table.Wide_Chars = wide_chars;
    table.Wide_Classes = wide_classes;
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
    table.Own.Nodes.resize(count);
    for (const auto& [node, row] : row_nodes)
        ++table.Own.Nodes[number[node]].Row_Count;
    std::uint32_t first = 0;
    for (Node& node : table.Own.Nodes) {
        node.First_Row = first;
        first += node.Row_Count;
    }
    table.Own.Node_Rows.resize(row_nodes.size());
    std::vector<std::uint32_t> filled(count, 0);
    for (const auto& [node, row] : row_nodes) {
        const std::uint32_t n = number[node];
        table.Own.Node_Rows[table.Own.Nodes[n].First_Row + filled[n]++] = row;
    }

    // Failure links, outputs and the next nodes as dense rows and sparse
    // records, in 16 bits where every state and node number fits below the
    // top bit.
    const Kept_Layout layout = Lay_Out_Next(table, queue, number, first_child, next_sibling, label);
    table.Nodes = table.Own.Nodes;
    table.Node_Rows = table.Own.Node_Rows;
    if (table.Dense_Count + size_t{layout.sparse_words} <= 0x8000u)
        Keep_Next<std::uint16_t>(table, layout, table.Own.Dense_Next16, table.Own.Sparse_Words16);
    else
        Keep_Next<std::uint32_t>(table, layout, table.Own.Dense_Next32, table.Own.Sparse_Words32);
    table.Dense_Next16 = table.Own.Dense_Next16.get();
    table.Sparse_Words16 = table.Own.Sparse_Words16.get();
    table.Dense_Next32 = table.Own.Dense_Next32.get();
    table.Sparse_Words32 = table.Own.Sparse_Words32.get();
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
    // The hits of the find texts in the sentence as it stands, in the order
    // of their ends, complete up to the place where the last reading ended.
    // A row replaces nothing before the first place its find text starts:
    // the hits that end before it stay as they were, and only the rest of
    // the sentence is read again, from far enough back that every find
    // text ending there is seen whole. (Kept from call to call, so a
    // sentence makes nothing on the heap.)
    static thread_local std::vector<Row_Hit> hits;
    hits.clear();
    std::uint32_t next = 0;
    size_t kept_to = 0;  // the hits that end before this place are kept
    while (true) {
        // The first row at or after `next` among the kept hits, then among
        // those of the rest of the sentence.
        std::uint32_t r = static_cast<std::uint32_t>(table.Rows.size());
        for (const Row_Hit& hit : hits)
            r = std::min(r, First_Row_Of(table, table.Nodes[hit.node], next));
        if (r != next) {
            const size_t start = kept_to >= table.Longest_Find ? kept_to + 1 - table.Longest_Find : 0;
            r = std::min(r, Note_Row_Hits(sentence, start, kept_to, table, next, hits));
        }
        if (r >= table.Rows.size()) return;
        const Replacement_Table::Prepared_Row& row = table.Rows[r];
        // The first place the row's find text ends is its first hit (the
        // hits are in the order of their ends, and the row is its node's).
        size_t first_start = 0;
        for (const Row_Hit& hit : hits)
            if (First_Row_Of(table, table.Nodes[hit.node], r) == r) {
                first_start = hit.end + 1 - row.find.size();
                break;
            }
        Replace_In_Place(sentence, row.find, row.with);
        std::erase_if(hits, [first_start](const Row_Hit& hit) { return hit.end >= first_start; });
        kept_to = first_start;
        next = r + 1;
    }
}

void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows) {
    for (const Replacement_Row& row : rows)
        sentence = Replace(sentence, row.find, row.with);
}

}  // namespace quorva
