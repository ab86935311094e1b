#include "dictionary/headword_index.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

#include "sentence/lookup_state.h"

namespace quorva {

namespace {

// A block and the first line of each of its headwords. The keys point into
// `block`, which the table owns and never changes.
struct HeadwordTable {
    Text block;
    std::unordered_map<TextView, long> first_line;
};

// Tables of recently used buckets. When the characters held pass the budget,
// all are dropped and the cache fills again with what is used from then on.
constexpr size_t kTableBudgetChars = 4'000'000;
std::unordered_map<long, std::unique_ptr<HeadwordTable>> tables;
size_t table_chars = 0;

// The table of the block Load_Index_Block put into IndexBlock(1). It answers
// only for a block equal to the one it was built from: code that changes
// IndexBlock(1) in any other way gets the search of the block itself.
const HeadwordTable* current_table = nullptr;

long Table_Key(IndexLanguage language, long bucket) {
    return language == IndexLanguage::Finnish ? bucket : bucket + kMaxIndexBuckets + 1;
}

// A headword runs from after a line feed to the first ";" of its line.
std::unique_ptr<HeadwordTable> Build_Table(Text block) {
    auto table = std::make_unique<HeadwordTable>();
    table->block = std::move(block);
    const Text& text = table->block;
    const size_t n = text.size();
    size_t lines = 0;
    for (Char c : text)
        if (c == U'\n') ++lines;
    table->first_line.reserve(lines);
    for (size_t lf = text.find(U'\n'); lf != Text::npos; lf = text.find(U'\n', lf + 1)) {
        size_t end = lf + 1;
        while (end < n && text[end] != U';' && text[end] != U'\r' && text[end] != U'\n')
            ++end;
        if (end < n && text[end] == U';')
            table->first_line.try_emplace(TextView(text.data() + lf + 1, end - lf - 1),
                                          static_cast<long>(lf) + 1);
    }
    return table;
}

// Equality by memcmp: the comparison of the character traits goes one
// character at a time.
bool Same_Text(const Text& a, const Text& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Char)) == 0;
}

long Search_Block(const Text& block, TextView headword) {
    Text key;
    key.reserve(headword.size() + 2);
    key += U'\n';
    key += headword;
    key += U';';
    return InStr(block, key);
}

}  // namespace

long Find_Headword_Line(const Text& block, TextView headword) {
    // Comparing the block whole costs a fraction of searching it.
    const bool usable = current_table != nullptr && headword.find_first_of(U";\r\n") == TextView::npos &&
                        Same_Text(block, current_table->block);
    if (!usable) return Search_Block(block, headword);
    auto it = current_table->first_line.find(headword);
    return it == current_table->first_line.end() ? 0 : it->second;
}

void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const Text& lines) {
    const long key = Table_Key(language, bucket);
    auto it = tables.find(key);
    // A kept table stands only while the bucket still holds the same lines.
    if (it != tables.end()) {
        const Text& kept = it->second->block;
        const bool same = kept.size() == lines.size() + 3 &&
                          std::memcmp(kept.data() + 1, lines.data(), lines.size() * sizeof(Char)) == 0;
        if (!same) {
            table_chars -= kept.size();
            tables.erase(it);
            it = tables.end();
        }
    }
    if (it == tables.end()) {
        Text block;
        block.reserve(lines.size() + 3);
        block += U'\n';
        block += lines;
        block += CRLF;
        if (table_chars + block.size() > kTableBudgetChars) {
            current_table = nullptr;
            tables.clear();
            table_chars = 0;
        }
        table_chars += block.size();
        it = tables.emplace(key, Build_Table(std::move(block))).first;
    }
    IndexBlock[1] = it->second->block;
    current_table = it->second.get();
}

void Set_Index_Block_Without_Table(const Text& block) {
    IndexBlock[1] = block;
    current_table = nullptr;
}

void Forget_Headword_Tables() {
    current_table = nullptr;
    tables.clear();
    table_chars = 0;
}

}  // namespace quorva
