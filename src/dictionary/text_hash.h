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

// A bucket key of three characters, each below 0x10000, packed into the low
// 48 bits of a number (false for any other key): the tables keyed by bucket
// keys compare one number instead of three characters.
inline bool Pack_Bucket_Key(const Text& key, uint64_t& packed) {
    if (key.size() != 3) return false;
    const uint64_t first = key[0], second = key[1], third = key[2];
    if ((first | second | third) > 0xFFFF) return false;
    packed = first | second << 16 | third << 32;
    return true;
}

// Pack_Bucket_Key of the key that a lookup builds for `word`
// (Index_Key_Of_Word: its first three characters; two get ";" appended, one
// gets "; "), without building the key. False for an empty word and for a
// key that does not pack.
inline bool Pack_Word_Key(TextView word, uint64_t& packed) {
    if (word.empty()) return false;
    const uint64_t first = word[0];
    const uint64_t second = word.size() > 1 ? word[1] : U';';
    const uint64_t third = word.size() > 2 ? word[2] : word.size() == 2 ? U';' : U' ';
    if ((first | second | third) > 0xFFFF) return false;
    packed = first | second << 16 | third << 32;
    return true;
}

// The slot of a packed bucket key in a power-of-two table. Every character
// of the key moves the low bits that pick the slot: the third character,
// packed high, is folded down before the multiply, and the product's high
// half after it (keys that differ only in their last character would
// otherwise share one run of slots).
inline size_t Spread_Bucket_Key(uint64_t packed) {
    packed ^= packed >> 29;
    packed *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(packed ^ (packed >> 32));
}

}  // namespace quorva
