// The ending gates of the analyser's rule groups, read from the sources: a
// gate's lists are copies of the lists its group's rules test, so a rule
// added to a gated group (or an ending edited) without its gate would never
// fire. For every Gate_Open(kName) this reads the gate's definition and the
// rest of the function after it, collects each ending test on W there, and
// checks that every ending such a test can pass opens the gate.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

bool Is_Name_Char(Char c) {
    return c < 128 && (std::isalnum(static_cast<int>(c)) || c == U'_');
}

// A source file with its comments blanked (string literals kept), so that
// positions stay those of the file and comments never count as code.
Text Code_Of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Text code = From_Utf8(bytes.str());
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == U'"') {
            const size_t close = code.find(U'"', i + 1);
            if (close == Text::npos) break;
            i = close;
        } else if (code[i] == U'\'' && i + 2 < code.size()) {
            i += code[i + 1] == U'\\' ? 3 : 2;
        } else if (code.compare(i, 2, U"//") == 0) {
            for (; i < code.size() && code[i] != U'\n'; ++i)
                code[i] = U' ';
        } else if (code.compare(i, 2, U"/*") == 0) {
            const size_t end = std::min(code.find(U"*/", i + 2), code.size() - 2) + 2;
            for (; i < end; ++i)
                code[i] = U' ';
        }
    }
    return code;
}

size_t Skip_Blanks(TextView code, size_t at) {
    while (at < code.size() && (code[at] == U' ' || code[at] == U'\n' || code[at] == U'\t'))
        ++at;
    return at;
}

// The position just past the bracket that closes the one at `open`.
size_t Matching(TextView code, size_t open) {
    const Char opener = code[open], closer = opener == U'(' ? U')' : U'}';
    long depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == U'"')
            i = code.find(U'"', i + 1);
        else if (code[i] == opener)
            ++depth;
        else if (code[i] == closer && --depth == 0)
            return i + 1;
    }
    return code.size();
}

// The constexpr texts of a file: `constexpr ... kName = U"..." U"...";`.
std::map<Text, Text> Constants_Of(TextView code) {
    std::map<Text, Text> constants;
    for (size_t at = code.find(U"constexpr "); at != TextView::npos; at = code.find(U"constexpr ", at + 1)) {
        const size_t end = code.find(U';', at);
        const size_t equals = code.find(U'=', at);
        if (equals > end || code.find(U"U\"", equals) > end) continue;
        size_t name_end = equals;
        while (name_end > at && !Is_Name_Char(code[name_end - 1]))
            --name_end;
        size_t name_start = name_end;
        while (name_start > at && Is_Name_Char(code[name_start - 1]))
            --name_start;
        Text value;
        size_t i = Skip_Blanks(code, equals + 1);
        for (; code.compare(i, 2, U"U\"") == 0; i = Skip_Blanks(code, code.find(U'"', i + 2) + 1))
            value += code.substr(i + 2, code.find(U'"', i + 2) - i - 2);
        if (code[i] == U';') constants[Text(code.substr(name_start, name_end - name_start))] = value;
    }
    return constants;
}

// A text argument: adjacent literals (U"..."sv too) or a named constant.
// Each branch of a choice `c ? A : B` is one more text. Empty when neither.
std::vector<Text> Texts_Of(TextView arg, const std::map<Text, Text>& constants) {
    std::vector<Text> texts;
    Text text, name;
    bool found = false;
    const auto finish = [&] {
        if (!found && constants.count(name) != 0) {
            text = constants.at(name);
            found = true;
        }
        if (found) texts.push_back(text);
    };
    for (size_t i = 0; i < arg.size(); ++i) {
        if (arg.compare(i, 2, U"U\"") == 0) {
            const size_t close = std::min(arg.find(U'"', i + 2), arg.size());
            text += arg.substr(i + 2, close - i - 2);
            found = true;
            i = close;
        } else if (arg[i] == U'?' || arg[i] == U':') {
            if (arg[i] == U':') finish();
            text.clear(), name.clear(), found = false;
        } else if (Is_Name_Char(arg[i])) {
            name += arg[i];
        }
    }
    finish();
    return texts;
}

// The arguments of a call whose '(' is at `open`, split at the top-level commas.
std::vector<Text> Arguments(TextView code, size_t open) {
    std::vector<Text> args(1);
    long depth = 0;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const Char c = code[i];
        if (c == U'"') {
            const size_t close = code.find(U'"', i + 1);
            args.back() += code.substr(i, close - i + 1);
            i = close;
            continue;
        }
        if ((c == U')' || c == U'}') && depth-- == 0) break;
        if (c == U'(' || c == U'{') ++depth;
        if (c == U',' && depth == 0)
            args.emplace_back();
        else
            args.back() += c;
    }
    return args;
}

std::vector<Text> Words_Of(TextView list) {
    std::vector<Text> words;
    for (size_t start = 0; start <= list.size();) {
        size_t end = std::min(list.find(U' ', start), list.size());
        if (end > start) words.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The gate with exact sets in place of its hashed ones, filled by the
// toolkit's rule: framed entries of one and two letters, the last three of
// longer ones; inside lists give their windows of n letters (three at most).
struct Gate {
    std::set<Text> keys;
    bool all = false;

    void Add(TextView ending) {
        keys.insert(Text(ending.size() <= 2 ? ending : ending.substr(ending.size() - 3)));
    }
    void Add_Framed(TextView list) {
        for (size_t start = 0; start < list.size();) {
            const size_t end = std::min(list.find(U' ', start), list.size());
            if (end > start)
                Add(list.substr(start, end - start));
            else if (start > 0)
                Add(U" ");
            start = end + 1;
        }
    }
    void Add_Inside(long n, TextView list) {
        if (n < 1) all = true;
        const size_t length = std::min<size_t>(std::max<long>(n, 1), 3);
        for (size_t at = 0; at + length <= list.size(); ++at)
            Add(list.substr(at, length));
    }
    // Whether every word of three letters or more that ends in `ending` passes.
    bool Opens_For(TextView ending) const {
        if (all) return true;
        for (size_t n = 1; n <= std::min<size_t>(ending.size(), 3); ++n)
            if (keys.count(Text(ending.substr(ending.size() - n))) != 0) return true;
        return false;
    }
};

// The gate `name` as the file defines it: `constexpr EndingGate kName{{framed...}, {{n, inside}...}};`.
bool Parse_Gate(TextView code, TextView name, const std::map<Text, Text>& constants, Gate& gate) {
    const Text definition = U"EndingGate " + Text(name);
    size_t at = code.find(definition);
    while (at != TextView::npos && Is_Name_Char(code[at + definition.size()]))
        at = code.find(definition, at + 1);
    if (at == TextView::npos) return false;
    const size_t open = code.find_first_of(U"{(", at);
    const std::vector<Text> parts = Arguments(code, open);
    if (parts.empty()) return false;
    const size_t framed_open = parts[0].find(U'{');
    if (framed_open == Text::npos) return false;
    for (const Text& list : Arguments(parts[0], framed_open))
        for (const Text& text : Texts_Of(list, constants))
            gate.Add_Framed(text);
    if (parts.size() > 1) {
        const TextView inside = parts[1];
        for (size_t pair = inside.find(U'{', inside.find(U'{') + 1); pair != TextView::npos;
             pair = inside.find(U'{', pair + 1)) {
            const std::vector<Text> args = Arguments(inside, pair);
            if (args.size() != 2) return false;
            for (const Text& text : Texts_Of(args[1], constants))
                gate.Add_Inside(std::stol(To_Utf8(args[0])), text);
        }
    }
    return true;
}

// An ending test on W, found in the code a gate covers.
struct EndingTest {
    Text source;                // as written
    std::vector<Text> endings;  // W ends in one of these when the test passes
    bool resolved = true;       // false when its lists could not be read
};

// The endings that a word of three letters or more passing each test ends in.
//   Tail_In(n, L), InList(LookupWord, L)  an entry of L (at most n letters)
//   Tail_Inside(n, L)                     n letters of L in a row (three at most)
//   Tail_In_Before(n, L)                  the first m letters of an entry, 3 <= m <= n
//   W_Ends(e), Whole_Word(e), Tail(n) == e, LookupWord == e, Ends_With(LookupWord, e),
//   Right(LookupWord, n) == e             e
// A negated test (!Tail_In(...), Tail(n) != e) passes no particular ending.
std::vector<EndingTest> Ending_Tests(TextView code, size_t from, size_t to,
                                     const std::map<Text, Text>& constants) {
    static const Text kForms[] = {U"Tail_In(",        U"Tail_Inside(",  U"Tail_In_Before(",
                                  U"W_Ends(",         U"Whole_Word(",   U"InList(LookupWord",
                                  U"Tail(",           U"LookupWord ==", U"Ends_With(LookupWord",
                                  U"Right(LookupWord"};
    std::vector<EndingTest> tests;
    for (size_t at = from; at < to; ++at) {
        const Text* form = nullptr;
        for (const Text& f : kForms)
            if (code.compare(at, f.size(), f) == 0 && (at == 0 || !Is_Name_Char(code[at - 1]))) form = &f;
        if (form == nullptr) continue;
        size_t before = at;
        while (before > 0 && code[before - 1] == U' ')
            --before;
        if (before > 0 && code[before - 1] == U'!') continue;
        const Text& f = *form;
        const bool comparison = f == U"Tail(" || f == U"Right(LookupWord" || f == U"LookupWord ==";
        const size_t open = f == U"LookupWord ==" ? TextView::npos : code.find(U'(', at);
        size_t end = open == TextView::npos ? at + f.size() : Matching(code, open);
        std::vector<Text> args = open == TextView::npos ? std::vector<Text>{} : Arguments(code, open);
        if (comparison && f != U"LookupWord ==") {
            const size_t op = Skip_Blanks(code, end);
            if (code.compare(op, 2, U"==") != 0) continue;
            end = op + 2;
        }
        if (f == U"Tail_In(" && args.size() != 2) continue;  // the overload on another word
        EndingTest test;
        Text operand;
        if (comparison) {
            const size_t stop = code.find_first_of(U")&|;?,", Skip_Blanks(code, end));
            operand = Text(code.substr(end, stop - end));
            end = stop;
        }
        // A test that chooses between two effects of a rule that has passed
        // (`Tail(2) == U"ni"sv ? U"my" : U"your"`) is not a rule's test.
        if (end < code.size() && code[Skip_Blanks(code, end)] == U'?') continue;
        test.source = Text(code.substr(at, end - at));
        const bool counted = f == U"Tail_In(" || f == U"Tail_Inside(" || f == U"Tail_In_Before(";
        long n = 0;
        if (counted) {
            try {
                n = std::stol(To_Utf8(args[0]));
            } catch (...) {
                test.resolved = false;
            }
        }
        const std::vector<Text> lists = Texts_Of(comparison ? operand : args.back(), constants);
        if (lists.empty()) test.resolved = false;
        for (const Text& list : lists) {
            if (f == U"Tail_In(" || f == U"InList(LookupWord") {
                for (const Text& word : Words_Of(list))
                    if (f != U"Tail_In(" || static_cast<long>(word.size()) <= n) test.endings.push_back(word);
            } else if (f == U"Tail_Inside(") {
                const size_t length = std::min<size_t>(std::max<long>(n, 1), 3);
                for (size_t i = 0; i + length <= list.size(); ++i)
                    test.endings.push_back(list.substr(i, length));
                if (n < 1) test.endings.push_back(U"");
            } else if (f == U"Tail_In_Before(") {
                for (const Text& word : Words_Of(list))
                    for (size_t m = std::min<size_t>(n, 3); m <= std::min<size_t>(n, word.size()); ++m)
                        test.endings.push_back(word.substr(0, m));
            } else {
                test.endings.push_back(list);
            }
        }
        tests.push_back(test);
        at = end - 1;
    }
    return tests;
}

struct GatedGroup {
    std::string file, function, gate;
    Gate built;
    bool defined = false;
    std::vector<EndingTest> tests;
};

// The functions of a file, by name: where the body opens and past its close.
// The braces of namespaces do not count; a top-level brace that does not
// follow a parameter list (a constant's initializer) is no function.
std::map<Text, std::pair<size_t, size_t>> Functions_Of(TextView code) {
    std::map<Text, std::pair<size_t, size_t>> functions;
    std::vector<bool> counts;
    long depth = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == U'"') {
            i = code.find(U'"', i + 1);
        } else if (code[i] == U'{') {
            const size_t line = code.rfind(U'\n', i);
            const bool space = code.substr(line + 1, i - line).find(U"namespace") != TextView::npos;
            counts.push_back(!space);
            if (space || depth++ != 0) continue;
            size_t before = code.find_last_not_of(U" \n", i - 1);
            if (code.compare(before - 4, 5, U"const") == 0)
                before = code.find_last_not_of(U" \n", before - 5);
            if (code[before] != U')') continue;
            long parens = 0;
            size_t params = before;
            for (; params > 0; --params)
                if (code[params] == U')')
                    ++parens;
                else if (code[params] == U'(' && --parens == 0)
                    break;
            size_t name = params;
            while (name > 0 && Is_Name_Char(code[name - 1]))
                --name;
            functions[Text(code.substr(name, params - name))] = {i, Matching(code, i)};
        } else if (code[i] == U'}' && !counts.empty()) {
            if (counts.back()) --depth;
            counts.pop_back();
        }
    }
    return functions;
}

// The ending tests of code from `from` to `to`, and of the file's own
// functions that it calls (their tests are rules of the group too), each
// function once.
void Covered_Tests(TextView code, size_t from, size_t to,
                   const std::map<Text, std::pair<size_t, size_t>>& functions,
                   const std::map<Text, Text>& constants, std::set<Text>& seen,
                   std::vector<EndingTest>& tests) {
    for (EndingTest& test : Ending_Tests(code, from, to, constants))
        tests.push_back(test);
    for (size_t at = from; at < to; ++at) {
        if (code[at] != U'(') continue;
        size_t name = at;
        while (name > from && Is_Name_Char(code[name - 1]))
            --name;
        const Text called(code.substr(name, at - name));
        const auto function = functions.find(called);
        if (function == functions.end() || !seen.insert(called).second) continue;
        const size_t before = tests.size();
        Covered_Tests(code, function->second.first, function->second.second, functions, constants, seen,
                      tests);
        for (size_t i = before; i < tests.size(); ++i)
            tests[i].source += U" in " + called + U"()";
    }
}

// Every Gate_Open(kName) of the analyser's sources, with the rest of its function.
std::vector<GatedGroup> Gated_Groups() {
    std::vector<GatedGroup> groups;
    const fs::path root = fs::path(QUORVA_SOURCE_DIR) / "src/fianalyser";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".cpp") continue;
        const Text code = Code_Of(entry.path());
        if (code.find(U"Gate_Open(") == Text::npos) continue;
        const std::map<Text, Text> constants = Constants_Of(code);
        const std::map<Text, std::pair<size_t, size_t>> functions = Functions_Of(code);
        for (size_t at = code.find(U"Gate_Open("); at != Text::npos; at = code.find(U"Gate_Open(", at + 1)) {
            GatedGroup group;
            group.file = fs::relative(entry.path(), QUORVA_SOURCE_DIR).string();
            const size_t close = code.find(U')', at);
            const Text gate = code.substr(at + 10, close - at - 10);
            group.gate = To_Utf8(gate);
            group.defined = Parse_Gate(code, gate, constants, group.built);
            for (const auto& [name, body] : functions) {
                if (body.first > at || body.second < at) continue;
                group.function = To_Utf8(name);
                std::set<Text> seen{name};
                Covered_Tests(code, close, body.second, functions, constants, seen, group.tests);
            }
            groups.push_back(group);
        }
    }
    return groups;
}

TEST(EndingGateSourcesTest, EveryGateHoldsTheEndingsOfTheRulesItCovers) {
    const std::vector<GatedGroup> groups = Gated_Groups();
    // A guard that the reading still finds the gates, not a count of them.
    EXPECT_GE(groups.size(), 100u);
    long endings = 0;
    for (const GatedGroup& group : groups) {
        const std::string where = group.file + " " + group.function + "() " + group.gate;
        ASSERT_TRUE(group.defined) << where << ": no definition of the gate found";
        ASSERT_FALSE(group.function.empty()) << where << ": no function around the gate found";
        EXPECT_FALSE(group.tests.empty()) << where << ": no ending test after the gate";
        for (const EndingTest& test : group.tests) {
            EXPECT_TRUE(test.resolved) << where << ": cannot read the lists of " << To_Utf8(test.source);
            for (const Text& ending : test.endings) {
                ++endings;
                EXPECT_TRUE(group.built.Opens_For(ending))
                    << where << " lacks the ending \"" << To_Utf8(ending) << "\" of " << To_Utf8(test.source);
            }
        }
    }
    EXPECT_GE(endings, 1000);
}

// The check above holds the sources to the mirror; this holds the mirror to
// the toolkit: every ending the mirror lets through, the compiled gate lets
// through too, so a change of the toolkit's rule cannot leave the check
// passing endings that the real gate turns away.
TEST(EndingGateSourcesTest, TheMirrorOpensNoWiderThanTheCompiledGate) {
    static constexpr TextView kFramed[] = {U" ssa ssä ", U" t ", U" aisessa äisessä ", U" ko  kö "};
    static constexpr TextView kInside[] = {U"aaää", U" nut nyt "};
    static constexpr EndingGate kGate{{kFramed[0], kFramed[1], kFramed[2], kFramed[3]},
                                      {{2, kInside[0]}, {4, kInside[1]}}};
    Gate mirror;
    for (TextView list : kFramed)
        mirror.Add_Framed(list);
    mirror.Add_Inside(2, kInside[0]);
    mirror.Add_Inside(4, kInside[1]);
    const Text letters = U"aäöstkoiuny ";
    std::vector<Text> endings{U""};
    for (size_t from = 0; endings.size() < 20000; ++from)
        for (Char c : letters)
            endings.push_back(Text(1, c) + endings[from]);
    long open = 0;
    for (const Text& ending : endings) {
        if (ending.empty() || !mirror.Opens_For(ending)) continue;
        ++open;
        for (const Text& word : {U"ka" + ending, U"talo" + ending, ending})
            if (word.size() >= 3) {
                EXPECT_TRUE(kGate.May_Pass(word)) << To_Utf8(word);
            }
    }
    EXPECT_GT(open, 100);
    EXPECT_LT(open, static_cast<long>(endings.size()) / 2);
}

}  // namespace
}  // namespace quorva
