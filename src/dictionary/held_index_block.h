// Whether the index block held in IndexBlock(1) is already the one a word's
// lookup selects: the test that most probes of the word lookup end at, made
// in place by the probe rather than through a call.
#pragma once

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dictionary/index_directory.h"
#include "runtime/text.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"

namespace quorva {

// The language of the block held in IndexBlock(1). A key is only a cache hit
// for the index it was selected from: after a change of direction the same
// three letters must select the other language's bucket.
extern IndexLanguage HeldIndexLanguage;

// Whether Index_Key_Of_Word(word) is CurrentBucketKey, for a word of one
// character or more: its first three characters, or two and ";", or one and
// "; ".
inline bool Key_Is_Current(const Text& word) {
    const Text& key = CurrentBucketKey;
    if (key.size() != 3 || key[0] != word[0]) return false;
    if (word.size() == 1) return key[1] == U';' && key[2] == U' ';
    if (key[1] != word[1]) return false;
    return key[2] == (word.size() == 2 ? U';' : word[2]);
}

// Direction as the translation runs it, "QUORVA_SE" (Finnish to English) or
// "QUORVA_ES" (English to Finnish), in the order of IndexLanguage, each
// padded to twelve characters on a 16-byte boundary: the first eight
// characters are read as two vectors straight from the table.
struct alignas(16) DirectionSpelling {
    Char chars[12];
};
inline constexpr DirectionSpelling kSourceSpellings[2] = {
    {{U'Q', U'U', U'O', U'R', U'V', U'A', U'_', U'S', U'E', 0, 0, 0}},
    {{U'Q', U'U', U'O', U'R', U'V', U'A', U'_', U'E', U'S', 0, 0, 0}},
};
static_assert(static_cast<int>(IndexLanguage::Finnish) == 0 && static_cast<int>(IndexLanguage::English) == 1);

// Nine characters, 36 bytes: on every probe, so two vector comparisons and
// one of the last character (else four 8-byte words and a 4-byte one), in
// place of a call of memcmp.
inline bool Same_Nine_Chars(const Char* text, const DirectionSpelling& spelling) {
#ifdef __SSE2__
    const __m128i* const expected = reinterpret_cast<const __m128i*>(spelling.chars);
    const __m128i first =
        _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)), expected[0]);
    const __m128i next =
        _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 4)), expected[1]);
    return _mm_movemask_epi8(_mm_and_si128(first, next)) == 0xFFFF && text[8] == spelling.chars[8];
#else
    return std::memcmp(text, spelling.chars, 9 * sizeof(Char)) == 0;
#endif
}

// Direction is spelt exactly as the direction of `language`.
inline bool Direction_Is(IndexLanguage language) {
    return Direction.size() == 9 &&
           Same_Nine_Chars(Direction.data(), kSourceSpellings[static_cast<int>(language)]);
}

// A word without a control character or blank at its ends, in the direction
// of the block already held, of its key: Load_Index_Block(word) would change
// nothing but yield.
inline bool Held_Index_Block_Fits(const Text& word) {
    return !word.empty() && word[0] > U' ' && word.back() != U' ' && SingleWordMode <= 0 &&
           Key_Is_Current(word) && Direction_Is(HeldIndexLanguage);
}

}  // namespace quorva
