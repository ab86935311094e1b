// The phrase searches that extend a word with the words after it keep the
// longest phrase found so far: each hit's translation is taken back out of
// the target slots and remembered, so that the search can go on with a
// longer key, and the longest hit is put back at the end.
#pragma once

#include "dictionary/headword_index.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

// An English article, which a phrase key holds as "#". The articles are
// views of known length: most tokens differ in length from all three.
inline bool Is_Article(const Text& token) {
    using namespace std::string_view_literals;
    return token == U"a"sv || token == U"an"sv || token == U"the"sv;
}

// A key goes on with a blank and `token`, lower-cased, made in the key's
// own buffer.
inline void Append_Lower_Word(Text& key, TextView token) {
    key += U' ';
    const size_t at = key.size();
    key.resize(at + token.size());
    Lower_Chars(token.data(), key.data() + at, token.size());
}

// A phrase key goes on with a blank and the next token, lower-cased, or "#"
// for an article; made in the key's own buffer.
inline void Append_Key_Word(Text& key, const Text& token) {
    if (Is_Article(token)) {
        key += U' ';
        key += U'#';
        return;
    }
    Append_Lower_Word(key, token);
}

// Whether `block` holds `key` and a blank, as a longer headword would go on
// from the key: looked for in the key's own buffer, the blank appended for
// the search and taken off again.
inline bool Block_Holds_Key_And_Blank(const Text& block, Text& key) {
    key += U' ';
    const bool holds = Block_Contains(block, key);
    key.pop_back();
    return holds;
}

struct LongestHit {
    long end = 0;    // the source slot of the phrase's last word, 0 for none
    long found = 0;  // LookupFound of the hit
    Text translation;

    // After a hit ending at source slot `source_end`.
    void Remember(long source_end) {
        end = source_end;
        translation = TargetWords[TargetIndex];
        TargetIndex -= 1;
        found = LookupFound;
    }
    bool Any() const { return end > 0; }
    // The longest hit stands again, in a new slot when `new_slot`; the words
    // it took are passed over.
    void Put_Back(bool new_slot) const {
        LookupFound = found;
        SourceIndex = end;
        if (new_slot) TargetIndex += 1;
        TargetWords[TargetIndex] = translation;
    }
};

}  // namespace quorva
