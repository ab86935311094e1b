// The literal gates of stage 1, read from the sources: a gate holds copies of
// the texts that the rules of its run compare T[i] with, and the run is
// passed over when T[i] is none of them. A rule added to a gated run with a
// text of its own (or a text edited) without its gate would never fire. For
// every `if (kName.May_Be(T(0))) { ... }` this reads the gate's texts and the
// run, checks that every statement of the run asks for T[i] to equal a text,
// and that every such text is one of the gate's. A rule block that takes the
// slot once (`Text& english = T(0);`) asks the gate and the rules by that name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The file with its comments removed (string literals kept as they stand).
std::string Code_Of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::string code;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            code.append(text, i, close - i + 1);
            i = close;
        } else if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i) - 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i) + 1;
        } else {
            code += text[i];
        }
    }
    return code;
}

std::vector<std::string> Literals_In(const std::string& text) {
    static const std::regex literal(R"re(U"([^"]*)")re");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// The text from `open` (a "{") to its closing brace, both left out.
std::string Braced(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '"')
            i = code.find('"', i + 1);
        else if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth == 0)
            return code.substr(open + 1, i - open - 1);
    }
    return {};
}

// The statements of a block at its own level: an `if` or `for` with its
// body, or a plain statement up to its semicolon.
std::vector<std::string> Statements_Of(const std::string& block) {
    std::vector<std::string> statements;
    std::string current;
    int parens = 0;
    int braces = 0;
    for (size_t i = 0; i < block.size(); ++i) {
        const char c = block[i];
        if (c == '"') {
            const size_t close = block.find('"', i + 1);
            current.append(block, i, close - i + 1);
            i = close;
            continue;
        }
        current += c;
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (c == '{') ++braces;
        if (c == '}' && --braces == 0 && parens == 0) {
            statements.push_back(current);
            current.clear();
        }
        if (c == ';' && braces == 0 && parens == 0) {
            statements.push_back(current);
            current.clear();
        }
    }
    return statements;
}

struct GatedRun {
    std::string file;
    std::string gate;
    std::set<std::string> texts;
    std::string run;
    std::string slot;  // "T(0)", or the name the block gave it
    bool slot_is_current_word = true;
};

std::vector<GatedRun> Gated_Runs() {
    static const std::regex gate_definition(R"re(constexpr Literal_Gate (k\w+) = \{([^;]*)\};)re");
    static const std::regex gate_use(R"re(if \((k\w+)\.May_Be\((T\(0\)|\w+)\)\) \{)re");
    std::vector<GatedRun> runs;
    for (const auto& entry : fs::directory_iterator(fs::path(QUORVA_SOURCE_DIR) / "src/fien/stage01")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string code = Code_Of(entry.path());
        std::map<std::string, std::set<std::string>> gates;
        for (std::sregex_iterator it(code.begin(), code.end(), gate_definition), end; it != end; ++it) {
            for (const std::string& text : Literals_In((*it)[2]))
                gates[(*it)[1]].insert(text);
        }
        for (std::sregex_iterator it(code.begin(), code.end(), gate_use), end; it != end; ++it) {
            GatedRun run{entry.path().filename().string(), (*it)[1], gates[(*it)[1]], "", (*it)[2]};
            run.run = Braced(code, static_cast<size_t>(it->position() + it->length() - 1));
            if (run.slot != "T(0)")
                run.slot_is_current_word =
                    code.find("Text& " + run.slot + " = T(0);") < static_cast<size_t>(it->position());
            runs.push_back(run);
        }
    }
    return runs;
}

// The first texts of the rows of a table such as kYearPhrases, which a run
// compares T[i] with as `T(0) == row.translation`.
std::set<std::string> First_Texts_Of_Table(const std::string& file, const std::string& table) {
    const std::string code = Code_Of(fs::path(QUORVA_SOURCE_DIR) / "src/fien/stage01" / file);
    const std::regex rows("\\b" + table + R"re(\[\] = \{((?:\s*\{[^}]*\},?)*)\s*\};)re");
    std::smatch match;
    std::set<std::string> firsts;
    if (!std::regex_search(code, match, rows)) return firsts;
    static const std::regex row(R"re(\{\s*U"([^"]*)")re");
    const std::string body = match[1];
    for (std::sregex_iterator it(body.begin(), body.end(), row), end; it != end; ++it)
        firsts.insert((*it)[1]);
    return firsts;
}

TEST(Stage1LiteralGateSources, EveryRuleOfAGatedRunAsksForOneOfTheGatesTexts) {
    // `Text& english = T(0);`: a name the run gives the slot.
    static const std::regex alias(R"re(^\s*Text& (\w+) = T\(0\);\s*$)re");
    // A loop over a table whose rows the slot is compared with by their
    // first text: `for (const auto& row : kTable) ... == row.translation`.
    static const std::regex table_loop(R"re(^\s*for \(const auto& (\w+) : (k\w+)\))re");
    const std::vector<GatedRun> runs = Gated_Runs();
    // A guard that the sources are still read as this test expects.
    ASSERT_GE(runs.size(), 5u);
    size_t texts_checked = 0;
    for (const GatedRun& run : runs) {
        const std::string where = run.file + " " + run.gate;
        EXPECT_FALSE(run.texts.empty()) << where << ": no texts read for the gate";
        EXPECT_TRUE(run.slot_is_current_word) << where << ": the gate asks " << run.slot << ", not T[i]";
        std::vector<std::string> slot_names = {"T(0)", run.slot};
        const std::string other_name = run.slot == "T(0)" ? "" : "|" + run.slot;
        const std::regex compared("(?:T\\(0\\)" + other_name + R"re() == U"([^"]*)"sv)re");
        for (const std::string& statement : Statements_Of(run.run)) {
            if (statement.find_first_not_of(" \n\t") == std::string::npos) continue;
            std::smatch match;
            if (std::regex_search(statement, match, alias)) {
                slot_names.push_back(match[1]);
                continue;
            }
            if (std::regex_search(statement, match, table_loop)) {
                const std::string row = match[1];
                const std::string table = match[2];
                bool slot_compared = false;
                for (const std::string& name : slot_names)
                    slot_compared |=
                        statement.find(name + " == " + row + ".translation") != std::string::npos;
                EXPECT_TRUE(slot_compared)
                    << where << ": the loop over " << table << " does not compare T[i] with its rows:\n"
                    << statement;
                const std::set<std::string> firsts = First_Texts_Of_Table(run.file, table);
                EXPECT_FALSE(firsts.empty()) << where << ": the rows of " << table << " were not read";
                for (const std::string& text : firsts) {
                    EXPECT_TRUE(run.texts.count(text)) << where << " lacks \"" << text << "\" of " << table;
                    ++texts_checked;
                }
                continue;
            }
            bool asks_slot = false;
            for (const std::string& name : slot_names)
                asks_slot |= statement.find(name + " ==") != std::string::npos;
            EXPECT_TRUE(asks_slot) << where << ": a statement of the run does not compare T[i] with a text:\n"
                                   << statement;
        }
        for (std::sregex_iterator it(run.run.begin(), run.run.end(), compared), end; it != end; ++it) {
            EXPECT_TRUE(run.texts.count((*it)[1])) << where << " lacks \"" << (*it)[1] << "\"";
            ++texts_checked;
        }
    }
    EXPECT_GE(texts_checked, 30u);
}

}  // namespace
