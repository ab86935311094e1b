#include "dictionary/headword_index.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "sentence/lookup_state.h"

namespace quorva {

namespace {

// A block and the first line of each of its headwords. The keys point into
// the block, which never changes: IndexBlock(1) hands it out read-only.
struct HeadwordTable {
    std::shared_ptr<const Text> block;
    std::unordered_map<TextView, long> first_line;
    // The lines of the block that hold a blank, each followed by a line feed;
    // made when first asked for.
    Text lines_with_blanks;
    bool lines_with_blanks_made = false;
};

// Tables of the buckets used so far. When the characters held pass the
// budget, all are dropped and the cache fills again with what is used from
// then on (the current block stays alive in IndexBlock(1)).
constexpr size_t kTableBudgetChars = 4'000'000;
std::unordered_map<long, std::unique_ptr<HeadwordTable>> tables;
size_t table_chars = 0;

// The table of the block Load_Index_Block put into IndexBlock(1). It answers
// for that block only: any other text is searched.
HeadwordTable* current_table = nullptr;

long Table_Key(IndexLanguage language, long bucket) {
    return language == IndexLanguage::Finnish ? bucket : bucket + kMaxIndexBuckets + 1;
}

// A headword runs from after a line feed to the first ";" of its line.
std::unique_ptr<HeadwordTable> Build_Table(Text block) {
    auto table = std::make_unique<HeadwordTable>();
    table->block = std::make_shared<const Text>(std::move(block));
    const Text& text = *table->block;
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
    // The table stands for its own block, which cannot have changed.
    const bool usable = current_table != nullptr && &block == current_table->block.get() &&
                        headword.find_first_of(U";\r\n") == TextView::npos;
    if (!usable) return Search_Block(block, headword);
    auto it = current_table->first_line.find(headword);
    return it == current_table->first_line.end() ? 0 : it->second;
}

bool Block_Contains(const Text& block, TextView text) {
    HeadwordTable* table = current_table;
    const bool usable = table != nullptr && &block == table->block.get() &&
                        text.find(U' ') != TextView::npos && text.find_first_of(U"\r\n") == TextView::npos;
    if (!usable) return Contains(block, text);
    if (!table->lines_with_blanks_made) {
        const Text& all = *table->block;
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find_first_of(U"\r\n", start);
            if (end == Text::npos) end = all.size();
            TextView line(all.data() + start, end - start);
            if (line.find(U' ') != TextView::npos) {
                table->lines_with_blanks.append(line);
                table->lines_with_blanks.push_back(U'\n');
            }
            start = end + 1;
        }
        table->lines_with_blanks_made = true;
    }
    return Contains(table->lines_with_blanks, text);
}

void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const Text& lines) {
    const long key = Table_Key(language, bucket);
    auto it = tables.find(key);
    // Loading the index drops every table; a kept table of another length
    // than the bucket's lines is not the bucket's either.
    if (it != tables.end() && it->second->block->size() != lines.size() + 3) {
        table_chars -= it->second->block->size();
        tables.erase(it);
        it = tables.end();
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
    IndexBlock.Set(it->second->block);
    current_table = it->second.get();
}

void Set_Index_Block_Without_Table(const Text& block) {
    // The same short block ("xxx") comes back for every key without a bucket.
    static std::shared_ptr<const Text> last;
    if (!last || *last != block) last = std::make_shared<const Text>(block);
    IndexBlock.Set(last);
    current_table = nullptr;
}

void Forget_Headword_Tables() {
    current_table = nullptr;
    tables.clear();
    table_chars = 0;
}

}  // namespace quorva
