// The checksum of a data file and the manifest that lists the data files
// with their sizes and checksums. The build writes the manifest beside the
// data files; the start-up check reads every file again and compares, so a
// file cut short, its line ends converted or any byte changed is named
// before it can give a wrong translation.
//
// The checksum runs four independent 64-bit lanes over the file's 8-byte
// words, each step (lane xor word) times an odd constant, then a rotation:
// every step is a bijection of the lane, so two files of the same size that
// differ in any word always leave that lane different, and a final mix
// spreads the lanes into one value. It reads tens of megabytes in a few
// milliseconds, about as fast as the file comes from the page cache.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    void Add(const char* data, size_t size) {
        length_ += size;
        if (pending_ > 0) {
            const size_t take = std::min(size, kBlock - pending_);
            std::memcpy(block_ + pending_, data, take);
            pending_ += take;
            data += take;
            size -= take;
            if (pending_ < kBlock) return;
            Mix_Block(block_);
            pending_ = 0;
        }
        // Four blocks a turn of the loop, so that its own steps weigh less
        // against the mixing.
        for (; size >= 4 * kBlock; data += 4 * kBlock, size -= 4 * kBlock) {
            Mix_Block(data);
            Mix_Block(data + kBlock);
            Mix_Block(data + 2 * kBlock);
            Mix_Block(data + 3 * kBlock);
        }
        for (; size >= kBlock; data += kBlock, size -= kBlock)
            Mix_Block(data);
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
    static constexpr uint64_t kStep = 0x9FB21C651E98DF25ull;

    static void Mix(uint64_t lanes[4], const char* block) {
        for (int i = 0; i < 4; ++i) {
            uint64_t word;
            std::memcpy(&word, block + 8 * i, 8);
            const uint64_t x = (lanes[i] ^ word) * kStep;
            lanes[i] = (x << 29) | (x >> 35);
        }
    }
    void Mix_Block(const char* block) { Mix(lanes_, block); }

    uint64_t lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                          0x082EFA98EC4E6C89ull};
    uint64_t length_ = 0;
    char block_[kBlock] = {};
    size_t pending_ = 0;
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
