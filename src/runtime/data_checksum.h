// The checksum of a data file and the manifest that lists the data files
// with their sizes and checksums. The build writes the manifest beside the
// data files; the start-up check reads every file again and compares, so a
// file cut short, its line ends converted or any byte changed is named
// before it can give a wrong translation.
//
// The checksum runs four independent 64-bit lanes over the file's 8-byte
// words. Each step takes x = lane xor word, adds the low half of x times an
// even constant to x, and swaps the two halves of the result. Every step is
// a bijection of the lane (the low half of the sum is the low half of x
// times an odd number, which gives back x), so two files of the same size
// that differ in one word always leave that lane different; a final mix
// spreads the lanes into one value. The four lanes are the four 64-bit
// elements of one vector register, so where the processor has AVX2 a step
// of 32 bytes takes four instructions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace quorva {

// The final mix of a 64-bit hash: every bit of `h` moves every bit of the
// result.
inline uint64_t Final_Bit_Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

class DataChecksum {
  public:
    DataChecksum() = default;
    // `use_vectors` false keeps to the plain steps, which give the same
    // value on every processor (the tests compare the two).
    explicit DataChecksum(bool use_vectors) : use_vectors_(use_vectors) {}

    void Add(const char* data, size_t size) {
        length_ += size;
        if (pending_ > 0) {
            const size_t take = std::min(size, kBlock - pending_);
            std::memcpy(block_ + pending_, data, take);
            pending_ += take;
            data += take;
            size -= take;
            if (pending_ < kBlock) return;
            Mix(lanes_, block_);
            pending_ = 0;
        }
        const size_t blocks = size / kBlock;
        Mix_Blocks(lanes_, data, blocks);
        data += blocks * kBlock;
        size -= blocks * kBlock;
        std::memcpy(block_, data, size);
        pending_ = size;
    }
    void Add(std::string_view bytes) { Add(bytes.data(), bytes.size()); }
    uint64_t Length() const { return length_; }

    uint64_t Value() const {
        uint64_t lanes[4] = {lanes_[0], lanes_[1], lanes_[2], lanes_[3]};
        if (pending_ > 0) {
            char last[kBlock] = {};
            std::memcpy(last, block_, pending_);
            Mix(lanes, last);
        }
        uint64_t h = Final_Bit_Mix(length_ ^ 0x9E3779B97F4A7C15ull);
        for (uint64_t lane : lanes)
            h = Final_Bit_Mix(h ^ Final_Bit_Mix(lane));
        return h;
    }

  private:
    static constexpr size_t kBlock = 32;
    // Even, so that 1 + kStep, the factor of the low half, is odd.
    static constexpr uint64_t kStep = 0x85EBCA76ull;

    static uint64_t Step(uint64_t lane, uint64_t word) {
        const uint64_t x = lane ^ word;
        const uint64_t y = x + (x & 0xFFFFFFFFull) * kStep;
        return (y << 32) | (y >> 32);
    }
    static void Mix(uint64_t lanes[4], const char* block) {
        for (int i = 0; i < 4; ++i) {
            uint64_t word;
            std::memcpy(&word, block + 8 * i, 8);
            lanes[i] = Step(lanes[i], word);
        }
    }

#if defined(__x86_64__) && defined(__GNUC__)
    static bool Have_Avx2() {
        static const bool has = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return has;
    }
    // The same steps as Mix, the four lanes side by side: the product of
    // the low halves (vpmuludq) and a swap of the halves (vpshufd).
    __attribute__((target("avx2"), always_inline)) static inline __m256i Step_Avx2(__m256i sum,
                                                                                   const char* block,
                                                                                   __m256i step) {
        const __m256i x = _mm256_xor_si256(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block)));
        return _mm256_shuffle_epi32(_mm256_add_epi64(x, _mm256_mul_epu32(x, step)), _MM_SHUFFLE(2, 3, 0, 1));
    }
    __attribute__((target("avx2"))) static void Mix_Blocks_Avx2(uint64_t lanes[4], const char* data,
                                                                size_t blocks) {
        __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes));
        const __m256i step = _mm256_set1_epi64x(static_cast<long long>(kStep));
        // Four blocks a turn of the loop, so that its own steps weigh less
        // against the mixing.
        for (; blocks >= 4; data += 4 * kBlock, blocks -= 4) {
            sum = Step_Avx2(sum, data, step);
            sum = Step_Avx2(sum, data + kBlock, step);
            sum = Step_Avx2(sum, data + 2 * kBlock, step);
            sum = Step_Avx2(sum, data + 3 * kBlock, step);
        }
        for (; blocks > 0; data += kBlock, --blocks)
            sum = Step_Avx2(sum, data, step);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), sum);
    }
#endif

    void Mix_Blocks(uint64_t lanes[4], const char* data, size_t blocks) const {
#if defined(__x86_64__) && defined(__GNUC__)
        if (use_vectors_ && Have_Avx2()) {
            Mix_Blocks_Avx2(lanes, data, blocks);
            return;
        }
#endif
        for (size_t b = 0; b < blocks; ++b)
            Mix(lanes, data + kBlock * b);
    }

    uint64_t lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                          0x082EFA98EC4E6C89ull};
    uint64_t length_ = 0;
    char block_[kBlock] = {};
    size_t pending_ = 0;
    bool use_vectors_ = true;
};

// One line of the manifest: "name size checksum", the checksum as 16
// lower-case hexadecimal digits.
// The checksum of `bytes` as a whole.
inline uint64_t Checksum_Of(std::string_view bytes) {
    DataChecksum sum;
    sum.Add(bytes.data(), bytes.size());
    return sum.Value();
}

struct ManifestEntry {
    std::string name;
    uint64_t size = 0;
    uint64_t checksum = 0;
};

// The manifest's file name in the program's folder.
inline constexpr const char32_t* kManifestFile = U"Quorva.sums";

inline std::string Manifest_Line(const ManifestEntry& entry) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 0; i < 16; ++i)
        hex[static_cast<size_t>(i)] = kDigits[(entry.checksum >> (60 - 4 * i)) & 0xF];
    return entry.name + " " + std::to_string(entry.size) + " " + hex + "\n";
}

// The entries of a manifest's text; lines starting with "#" are comments.
// False when a line is not an entry.
inline bool Parse_Manifest(std::string_view text, std::vector<ManifestEntry>& entries) {
    entries.clear();
    while (!text.empty()) {
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        const size_t a = line.find(' '), b = line.rfind(' ');
        if (a == std::string_view::npos || a == 0 || b == a) return false;
        ManifestEntry entry;
        entry.name = std::string(line.substr(0, a));
        const std::string_view size = line.substr(a + 1, b - a - 1), hex = line.substr(b + 1);
        if (size.empty() || size.size() > 19 || hex.size() != 16) return false;
        for (char c : size) {
            if (c < '0' || c > '9') return false;
            entry.size = entry.size * 10 + static_cast<uint64_t>(c - '0');
        }
        for (char c : hex) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            entry.checksum = (entry.checksum << 4) | static_cast<uint64_t>(digit);
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace quorva
