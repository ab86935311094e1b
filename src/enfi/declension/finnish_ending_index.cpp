// The probe index of the ending strings.
#include "enfi/declension/finnish_ending_index.h"

#include <cstring>

namespace quorva {
namespace {

// Find must not accept longer probes than Rebuild stores for the letters-then-slash shape: a
// longer one would miss the index and be answered 0 instead of being searched.
constexpr size_t kLongestLetters = 6;

bool Is_Separator(Char c) {
    return c == U'/' || c == U'#';
}

}  // namespace

bool EndingProbeIndex::Same_Table(const Text& table) {
    if (!built_ || table.size() != snapshot_.size() || table.data() != address_) return false;
    // Every 256th probe that gets this far compares the whole table; the equal sizes checked above
    // keep memcmp within both buffers.
    if (++probesSinceFullCheck_ >= 256) {
        probesSinceFullCheck_ = 0;
        return std::memcmp(snapshot_.data(), table.data(), table.size() * sizeof(Char)) == 0;
    }
    const size_t n = table.size();
    // The stride gives at most 61 samples: 6100 characters give a step of 101.
    const size_t step = n / 61 + 1;
    for (size_t i = 0; i < n; i += step)
        if (table[i] != snapshot_[i]) return false;
    // The guard keeps the unsigned subtraction from wrapping on a short table.
    for (size_t i = n > 16 ? n - 16 : 0; i < n; ++i)
        if (table[i] != snapshot_[i]) return false;
    return true;
}

void EndingProbeIndex::Rebuild(const Text& table) {
    snapshot_ = table;
    address_ = table.data();
    probesSinceFullCheck_ = 0;
    built_ = true;
    first_.clear();
    const size_t n = table.size();
    if (shape_ == Shape::LettersThenSlash) {
        // Every run of up to six non-separator characters that ends at a "/",
        // with the "/": the first position wins.
        for (size_t q = 0; q < n; ++q) {
            if (table[q] != U'/') continue;
            // In "#abc/" the slash is at q = 4, so "c/" is stored at 4, "bc/" at 3 and "abc/" at
            // 2, counted from 1 as InStr does; "#" then stops the run. The bound k <= q keeps q -
            // k from wrapping.
            for (size_t k = 1; k <= kLongestLetters && k <= q; ++k) {
                if (Is_Separator(table[q - k])) break;
                first_.try_emplace(table.substr(q - k, k + 1), static_cast<long>(q - k) + 1);
            }
        }
    } else {
        // Every "/" followed by non-separator characters and a "#".
        for (size_t p = 0; p < n; ++p) {
            if (table[p] != U'/') continue;
            size_t h = p + 1;
            while (h < n && !Is_Separator(table[h]))
                ++h;
            // An empty key "/#" is not stored, which is why Find sends probes under three
            // characters to InStr.
            if (h < n && table[h] == U'#' && h > p + 1)
                first_.try_emplace(table.substr(p, h - p + 1), static_cast<long>(p) + 1);
        }
    }
}

long EndingProbeIndex::Find(const Text& table, std::u32string_view probe) {
    // Probes of another shape or with separators inside are searched plainly.
    const size_t len = probe.size();
    bool indexed = len >= 2 && len <= kLongestLetters + 2;
    if (indexed && shape_ == Shape::LettersThenSlash) {
        indexed = probe.back() == U'/' && len <= kLongestLetters + 1;
        for (size_t i = 0; indexed && i + 1 < len; ++i)
            indexed = !Is_Separator(probe[i]);
    } else if (indexed) {
        indexed = len >= 3 && probe.front() == U'/' && probe.back() == U'#';
        for (size_t i = 1; indexed && i + 1 < len; ++i)
            indexed = !Is_Separator(probe[i]);
    }
    if (!indexed) return InStr(table, probe);

    if (!Same_Table(table)) Rebuild(table);
    auto it = first_.find(probe);
    // A miss is final, since Rebuild stored every string of the accepted shape.
    return it == first_.end() ? 0 : it->second;
}

}  // namespace quorva
