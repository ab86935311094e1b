// A quick hash for the short texts the dictionary tables are keyed by
// (headwords, bucket keys): one multiply per character and a final mix, far
// cheaper than hashing the bytes of UTF-32 text, and well spread for the
// power-of-two tables that use it.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace quorva {

inline uint64_t Hash_Text(TextView text) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (text.size() * 0xFF51AFD7ED558CCDull);
    for (Char c : text) {
        h ^= static_cast<uint64_t>(c);
        h *= 0x100000001B3ull;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return h;
}

}  // namespace quorva
