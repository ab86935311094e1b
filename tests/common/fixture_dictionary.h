// Test helpers shared by the fixtures that lay out a sentence of tokens and
// serve a small dictionary written as a readable list.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/channels.h"
#include "runtime/text.h"

namespace quorva::testing_support {

// "in| |the| |house" -> {"in", " ", "the", " ", "house"}: the tokens of a
// sentence as the slots hold them, "|" between them.
inline std::vector<Text> Split_Bars(TextView text) {
    std::vector<Text> tokens;
    for (size_t from = 0;;) {
        size_t bar = text.find(U'|', from);
        tokens.emplace_back(text.substr(from, bar == TextView::npos ? TextView::npos : bar - from));
        if (bar == TextView::npos) break;
        from = bar + 1;
    }
    return tokens;
}

// Reads a readable dictionary list (UTF-8; "headword<TAB>class<TAB>translation"
// a line, "#" comments) and serves it from memory as the index file
// `index_name` and the entry file `entries_name`, in the formats the lookup
// reads: one index line per headword with its groups in list order, entry
// positions in upper-case hexadecimal. Headwords in `left_out` are skipped.
inline ::testing::AssertionResult Serve_Fixture_Dictionary(const std::string& list_path,
                                                           const Text& index_name, const Text& entries_name,
                                                           const std::set<Text>& left_out = {}) {
    std::ifstream in(list_path);
    if (!in.good()) return ::testing::AssertionFailure() << "cannot read " << list_path;
    std::map<Text, std::vector<std::pair<Text, Text>>> groups;  // headword -> (class, translation)
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<Text> fields;
        std::stringstream row(line);
        std::string field;
        while (std::getline(row, field, '\t'))
            fields.push_back(From_Utf8(field));
        if (fields.size() != 3u) return ::testing::AssertionFailure() << "malformed line: " << line;
        if (left_out.count(fields[0]) == 0) groups[fields[0]].emplace_back(fields[1], fields[2]);
    }
    std::string index_bytes, entry_bytes;
    for (const auto& [headword, list] : groups) {
        Text index_line = headword + U";";
        for (const auto& [word_class, translation] : list) {
            index_line += Hex_Text(static_cast<long>(entry_bytes.size()) + 1) + U":" + word_class;
            entry_bytes += To_Cp1252(translation) + "\r\n";
        }
        index_bytes += To_Cp1252(index_line) + "\r\n";
    }
    Serve_From_Memory(index_name, index_bytes);
    Serve_From_Memory(entries_name, entry_bytes);
    return ::testing::AssertionSuccess();
}

}  // namespace quorva::testing_support
