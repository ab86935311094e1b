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
#include <memory>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace quorva {

struct Replacement_Row {
    TextView find;
    TextView with;
};

// A table prepared once for fast application: the find texts of the rows form
// one automaton (a trie of the texts with failure links, resolved in advance
// into one next node for every node and character) that reads the sentence
// once, one table step a character, and meets every occurrence of every row.
// One pass finds the first row, in table order, that occurs anywhere in the
// sentence; the rows before it cannot match and are passed over, that row is
// applied as written, and the search goes on from the next row over the new
// sentence. The sentence is as it was before the first place that row
// replaced: the hits of the find texts there are kept, and only the rest is
// read again. So the result is that of the plain loop, with about one pass
// over the sentence instead of one search per row.
struct Replacement_Table {
    struct Prepared_Row {
        TextView find;
        TextView with;
    };
    std::vector<Prepared_Row> Rows;
    // The length of the longest find text.
    size_t Longest_Find = 0;
    // A node of the automaton stands for the text read along the trie from
    // the root (node 0). Fail is the node of the longest proper suffix of its
    // text that is also in the trie. The rows whose find text is exactly the
    // node's text are Node_Rows[First_Row .. First_Row + Row_Count), in table
    // order; Output is the node itself when it has rows, else the nearest
    // node along the failure links that has (kNo_Node when none).
    static constexpr std::uint32_t kNo_Node = 0xFFFFFFFFu;
    struct Node {
        std::uint32_t Fail = 0;
        std::uint32_t Output = kNo_Node;
        std::uint32_t First_Row = 0;
        std::uint32_t Row_Count = 0;
    };
    std::span<const Node> Nodes;
    std::span<const std::uint32_t> Node_Rows;
    // The characters of the find texts, numbered from 1 in order of value;
    // every other character is class 0 and leads back to the root from any
    // node. Class_Of holds the classes of the characters below 256,
    // Wide_Chars/Wide_Classes those of the others, by ascending character.
    std::uint32_t Class_Count = 1;
    std::uint16_t Class_Of[256] = {};
    std::span<const Char> Wide_Chars;
    std::span<const std::uint32_t> Wide_Classes;
    // The pass walks states, not nodes: the state after reading a character
    // of class k, the failure links already followed, with the top bit of
    // the entry set when its node has an Output (so the pass reads a node
    // only where a find text ends). The shallow nodes, where the pass spends
    // most of its steps and whose next states differ by class, are dense:
    // nodes 0 .. Dense_Count - 1 (the root and the nodes of depth 1 and 2,
    // and any deeper node with more than kMost_Exceptions next states of its
    // own), whose state is their number, each with a row of next states,
    // Dense_Next[n * Class_Count + k]. Any other node is sparse: the row of a
    // dense node along its failure links gives its next states but for the
    // few classes it lists as exceptions. A sparse node's state is
    // Dense_Count plus the place of its record in Sparse_Words: one header
    // word (First: the dense row it follows, Second: the count of its
    // exceptions), then for a node with an Output one word whose First is
    // that Output, then its exceptions (First: the class, Second: the next
    // state). So one step in a sparse node reads one record, mostly one
    // cache line. A long find text is mostly sparse nodes with one exception
    // each, their records one after the other along the text. A table of up
    // to 32,768 states keeps its entries in 16 bits (Dense_Next16 and
    // Sparse_Words16), a larger one in 32; the other arrays are empty.
    static constexpr std::uint32_t kMost_Exceptions = 6;
    template <typename Entry>
    struct Sparse_Word {
        Entry First = 0;
        Entry Second = 0;
    };
    std::uint32_t Dense_Count = 0;
    const std::uint16_t* Dense_Next16 = nullptr;
    const std::uint32_t* Dense_Next32 = nullptr;
    const Sparse_Word<std::uint16_t>* Sparse_Words16 = nullptr;
    const Sparse_Word<std::uint32_t>* Sparse_Words32 = nullptr;
    // The arrays above are views: into these, for a table prepared at run
    // time, or into the program's constant data, for one the build prepared
    // (then these stay empty and nothing is copied). Moving the table keeps
    // the views valid; it is not copied.
    struct Own_Arrays {
        std::vector<Node> Nodes;
        std::vector<std::uint32_t> Node_Rows;
        std::vector<Char> Wide_Chars;
        std::vector<std::uint32_t> Wide_Classes;
        std::unique_ptr<std::uint16_t[]> Dense_Next16;
        std::unique_ptr<std::uint32_t[]> Dense_Next32;
        std::unique_ptr<Sparse_Word<std::uint16_t>[]> Sparse_Words16;
        std::unique_ptr<Sparse_Word<std::uint32_t>[]> Sparse_Words32;
    };
    Own_Arrays Own;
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
