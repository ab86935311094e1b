// mkreplacement: prepares the post-editing tables (the English one of the
// rows of its two halves and of the final phrase fixes, as Polish_English
// runs them, and the Finnish one of Polish_Finnish) and writes their arrays
// as a C++ source file that the program links, so the program takes each
// table ready instead of preparing it at its first sentence. The program
// checks the rows' fingerprint before it takes a table: a table written for
// other rows is never used.
//
// Usage: mkreplacement OUT_FILE
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/prepared_replacement_table.h"
#include "replace_file.h"
#include "sentence/sentence_state.h"

using namespace quorva;

namespace quorva {
// The final phrase fixes work on the sentence being polished; the tool only
// reads their rows.
Text OutputSentence;
}  // namespace quorva

namespace {

// "name[] = {...}" for the values of `values`, sixteen to a line; one 0 in
// an empty array, which C++ does not allow.
template <typename T, typename Write>
void Write_Array(std::string& out, const char* type, const std::string& name, std::span<const T> values,
                 Write write) {
    out += "constexpr " + std::string(type) + " " + name + "[] = {";
    if (values.empty()) out += "{}";
    for (size_t i = 0; i < values.size(); ++i) {
        out += i % 16 == 0 ? "\n    " : " ";
        write(out, values[i]);
        out += ",";
    }
    out += "\n};\n";
}

void Write_Number(std::string& out, std::uint64_t n) {
    out += std::to_string(n);
}

std::string Span_Of(const std::string& name, size_t size) {
    return "{" + name + ", " + std::to_string(size) + "}";
}

// Writes the arrays of the table prepared from `rows`, their names opening
// with `prefix`, and returns the table's initializer, which names them.
std::string Write_Table(std::string& out, const std::string& prefix, std::span<const Replacement_Row> rows) {
    const Replacement_Table table = Prepare_Replacement_Table(rows);
    const Prepared_Replacement_Table view = View_Of_Prepared_Table(table, Replacement_Rows_Fingerprint(rows));

    auto number = [](std::string& to, auto n) { Write_Number(to, static_cast<std::uint64_t>(n)); };
    auto node = [](std::string& to, const Replacement_Table::Node& n) {
        to += "{" + std::to_string(n.Fail) + "u, " + std::to_string(n.Output) + "u, " +
              std::to_string(n.First_Row) + "u, " + std::to_string(n.Row_Count) + "u}";
    };
    auto word = [](std::string& to, const auto& w) {
        to += "{" + std::to_string(w.First) + ", " + std::to_string(w.Second) + "}";
    };
    Write_Array(out, "std::uint16_t", prefix + "Class_Of", std::span<const std::uint16_t>(view.Class_Of, 256),
                number);
    Write_Array(out, "Char", prefix + "Wide_Chars", view.Wide_Chars, number);
    Write_Array(out, "std::uint32_t", prefix + "Wide_Classes", view.Wide_Classes, number);
    Write_Array(out, "Replacement_Table::Node", prefix + "Nodes", view.Nodes, node);
    Write_Array(out, "std::uint32_t", prefix + "Node_Rows", view.Node_Rows, number);
    Write_Array(out, "std::uint16_t", prefix + "Dense_Next16", view.Dense_Next16, number);
    Write_Array(out, "Replacement_Table::Sparse_Word<std::uint16_t>", prefix + "Sparse_Words16",
                view.Sparse_Words16, word);
    Write_Array(out, "std::uint32_t", prefix + "Dense_Next32", view.Dense_Next32, number);
    Write_Array(out, "Replacement_Table::Sparse_Word<std::uint32_t>", prefix + "Sparse_Words32",
                view.Sparse_Words32, word);
    return "{\n    " + std::to_string(view.Rows_Fingerprint) + "ull,\n    " + std::to_string(view.Row_Count) +
           ",\n    " + std::to_string(view.Class_Count) + ",\n    " + prefix + "Class_Of,\n    " +
           Span_Of(prefix + "Wide_Chars", view.Wide_Chars.size()) + ",\n    " +
           Span_Of(prefix + "Wide_Classes", view.Wide_Classes.size()) + ",\n    " +
           Span_Of(prefix + "Nodes", view.Nodes.size()) + ",\n    " +
           Span_Of(prefix + "Node_Rows", view.Node_Rows.size()) + ",\n    " +
           std::to_string(view.Dense_Count) + ",\n    " +
           Span_Of(prefix + "Dense_Next16", view.Dense_Next16.size()) + ",\n    " +
           Span_Of(prefix + "Sparse_Words16", view.Sparse_Words16.size()) + ",\n    " +
           Span_Of(prefix + "Dense_Next32", view.Dense_Next32.size()) + ",\n    " +
           Span_Of(prefix + "Sparse_Words32", view.Sparse_Words32.size()) + ",\n}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mkreplacement OUT_FILE\n";
        return 2;
    }
    std::vector<Replacement_Row> rows = English_Table_First_Half_Rows();
    const std::vector<Replacement_Row> second = English_Table_Second_Half_Rows();
    rows.insert(rows.end(), second.begin(), second.end());
    const std::span<const Replacement_Row> final_phrases = Final_Phrase_Table_Rows();
    rows.insert(rows.end(), final_phrases.begin(), final_phrases.end());
    std::string out =
        "// Written by tools/mkreplacement: the prepared post-editing tables.\n"
        "#include \"postedit/prepared_replacement_table.h\"\n\n"
        "namespace quorva {\n\nnamespace {\n\n";
    const std::string english = Write_Table(out, "kEnglish_", rows);
    const std::string finnish = Write_Table(out, "kFinnish_", Finnish_Table_Rows());
    out += "\nconst Prepared_Replacement_Table kTables[] = {" + english + ", " + finnish +
           "};\n\n}  // namespace\n\n"
           "extern const Prepared_Replacement_Table_List Prepared_Replacement_Tables;\n"
           "const Prepared_Replacement_Table_List Prepared_Replacement_Tables = {kTables, 2};\n\n"
           "}  // namespace quorva\n";
    if (!tools::Write_File_Replacing(argv[1], out, "mkreplacement")) return 1;
    return 0;
}
