#include "postedit/replacement_table.h"

#include <algorithm>
#include <cstring>

namespace quorva {

namespace {

// Rows are keyed by their first three characters, or all of them when the
// find text is shorter; the key length goes into the hash, so a position of
// the sentence is probed once for each key length that some row uses.
std::uint32_t Lead_Hash(const Char* at, size_t length) {
    std::uint32_t h = static_cast<std::uint32_t>(length) * 0x27D4EB2Fu;
    for (size_t i = 0; i < length; ++i) {
        h ^= static_cast<std::uint32_t>(at[i]);
        h *= 0x9E3779B1u;
        h ^= h >> 15;
    }
    return h;
}

constexpr std::uint32_t kFilterBits = 4096;

std::uint32_t Single_Hash(Char c) {
    return (static_cast<std::uint32_t>(c) * 0x9E3779B1u) >> 20;
}
std::uint32_t Pair_Hash(Char a, Char b) {
    return ((static_cast<std::uint32_t>(a) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(b) * 0x85EBCA77u)) >>
           20;
}
bool Has_Bit(const std::vector<std::uint64_t>& filter, std::uint32_t h) {
    return (filter[h >> 6] >> (h & 63)) & 1;
}
void Set_Bit(std::vector<std::uint64_t>& filter, std::uint32_t h) {
    filter[h >> 6] |= std::uint64_t{1} << (h & 63);
}

size_t Key_Length(TextView find) {
    return std::min<size_t>(find.size(), 3);
}

// The first row at or after `from`, in table order, whose find text occurs in
// `sentence`; the number of rows when there is none.
std::uint32_t First_Matching_Row(TextView sentence, const Replacement_Table& table, std::uint32_t from) {
    std::uint32_t best = static_cast<std::uint32_t>(table.Rows.size());
    const Char* data = sentence.data();
    const size_t n = sentence.size();
    const bool keyed_by_one = table.Keyed_By[1];
    const bool keyed_by_more = table.Keyed_By[2] || table.Keyed_By[3];
    for (size_t i = 0; i < n && from < best; ++i) {
        const bool single = keyed_by_one && Has_Bit(table.Single_Filter, Single_Hash(data[i]));
        const bool pair =
            keyed_by_more && i + 1 < n && Has_Bit(table.Pair_Filter, Pair_Hash(data[i], data[i + 1]));
        if (!single && !pair) continue;
        for (size_t key = 1; key <= 3 && i + key <= n; ++key) {
            if (!table.Keyed_By[key] || (key == 1 ? !single : !pair)) continue;
            const std::uint32_t b = Lead_Hash(data + i, key) & table.Bucket_Mask;
            const std::uint32_t end = table.Bucket_Start[b + 1];
            // Rows are in table order: the first that matches here is the
            // earliest row found at this position.
            for (std::uint32_t k = table.Bucket_Start[b]; k < end; ++k) {
                const std::uint32_t r = table.Bucket_Rows[k];
                if (r >= best) break;
                if (r < from) continue;
                const TextView find = table.Rows[r].find;
                // Many rows share their leading characters (" th", " in"): the
                // character after them tells most of those apart without a
                // call of memcmp.
                if (find.size() > n - i || data[i] != find[0] || (find.size() > 3 && data[i + 3] != find[3]))
                    continue;
                if (std::memcmp(data + i, find.data(), find.size() * sizeof(Char)) == 0) {
                    best = r;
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
    // About two buckets a row, a power of two.
    std::uint32_t buckets = 16;
    while (buckets < 2 * rows.size())
        buckets *= 2;
    table.Bucket_Mask = buckets - 1;
    std::vector<std::uint32_t> bucket_of(rows.size(), buckets);
    std::vector<std::uint32_t> counts(buckets + 1, 0);
    table.Single_Filter.assign(kFilterBits / 64, 0);
    table.Pair_Filter.assign(kFilterBits / 64, 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        const TextView find = rows[r].find;
        // An empty find text changes nothing and is never looked for.
        if (find.empty()) continue;
        const size_t key = Key_Length(find);
        table.Keyed_By[key] = true;
        if (key == 1)
            Set_Bit(table.Single_Filter, Single_Hash(find[0]));
        else
            Set_Bit(table.Pair_Filter, Pair_Hash(find[0], find[1]));
        bucket_of[r] = Lead_Hash(find.data(), key) & table.Bucket_Mask;
        ++counts[bucket_of[r]];
    }
    table.Bucket_Start.assign(buckets + 1, 0);
    for (std::uint32_t b = 0; b < buckets; ++b)
        table.Bucket_Start[b + 1] = table.Bucket_Start[b] + counts[b];
    table.Bucket_Rows.resize(table.Bucket_Start[buckets]);
    std::vector<std::uint32_t> filled(table.Bucket_Start.begin(), table.Bucket_Start.end() - 1);
    for (size_t r = 0; r < rows.size(); ++r)
        if (bucket_of[r] < buckets) table.Bucket_Rows[filled[bucket_of[r]]++] = static_cast<std::uint32_t>(r);
    return table;
}

Replacement_Table Prepare_Replacement_Table(std::initializer_list<std::span<const Replacement_Row>> lists) {
    std::vector<Replacement_Row> rows;
    for (const auto& list : lists)
        rows.insert(rows.end(), list.begin(), list.end());
    return Prepare_Replacement_Table(rows);
}

void Apply_Replacement_Table(Text& sentence, const Replacement_Table& table) {
    if (table.Rows.empty() || table.Bucket_Start.empty()) return;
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
