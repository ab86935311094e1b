#include "postedit/replacement_table.h"

#include <algorithm>

namespace quorva {

namespace {

// The sentence's single characters and character pairs, hashed into a set of
// 2048 bits. A sentence of any length gives a valid set; a long one simply
// lets more rows through to the real search.
constexpr std::uint32_t Signature_Bits = 2048;

struct Signature {
    std::array<std::uint64_t, Signature_Bits / 64> bits{};

    void Set(std::uint16_t key) { bits[key >> 6] |= std::uint64_t{1} << (key & 63); }
    bool Has(std::uint16_t key) const { return (bits[key >> 6] >> (key & 63)) & 1; }
};

std::uint16_t Single_Key(Char c) {
    std::uint32_t h = static_cast<std::uint32_t>(c) * 0x9E3779B1u;
    h ^= h >> 15;
    return static_cast<std::uint16_t>(h % Signature_Bits);
}

std::uint16_t Pair_Key(Char a, Char b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x85EBCA77u +
                      static_cast<std::uint32_t>(b) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    h ^= h >> 13;
    h *= 0x165667B1u;
    h ^= h >> 16;
    return static_cast<std::uint16_t>(h % Signature_Bits);
}

Signature Signature_Of(TextView s) {
    Signature sig;
    for (size_t i = 0; i < s.size(); ++i) {
        sig.Set(Single_Key(s[i]));
        if (i + 1 < s.size()) sig.Set(Pair_Key(s[i], s[i + 1]));
    }
    return sig;
}

}  // namespace

Replacement_Table Prepare_Replacement_Table(std::span<const Replacement_Row> rows) {
    Replacement_Table table;
    table.Rows.reserve(rows.size());
    for (const Replacement_Row& row : rows) {
        Replacement_Table::Prepared_Row prepared{row.find, row.with, {}, 0};
        auto add = [&prepared](std::uint16_t key) {
            auto end = prepared.keys.begin() + prepared.key_count;
            if (prepared.key_count < prepared.keys.size() &&
                std::find(prepared.keys.begin(), end, key) == end)
                prepared.keys[prepared.key_count++] = key;
        };
        const TextView f = row.find;
        if (f.size() == 1) add(Single_Key(f[0]));
        // Pairs of two non-blank characters tell rows apart best; pairs with a
        // blank are common to most sentences and come last.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i + 1 < f.size(); ++i)
                if ((f[i] != U' ' && f[i + 1] != U' ') == (pass == 0)) add(Pair_Key(f[i], f[i + 1]));
        table.Rows.push_back(prepared);
    }
    return table;
}

void Apply_Replacement_Table(Text& sentence, const Replacement_Table& table) {
    Signature sig = Signature_Of(sentence);
    for (const Replacement_Table::Prepared_Row& row : table.Rows) {
        if (row.find.empty()) continue;
        bool possible = true;
        for (std::uint8_t k = 0; k < row.key_count && possible; ++k)
            possible = sig.Has(row.keys[k]);
        if (!possible || sentence.find(row.find) == Text::npos) continue;
        sentence = Replace(sentence, row.find, row.with);
        sig = Signature_Of(sentence);
    }
}

void Apply_Replacement_Rows(Text& sentence, std::span<const Replacement_Row> rows) {
    for (const Replacement_Row& row : rows)
        sentence = Replace(sentence, row.find, row.with);
}

}  // namespace quorva
