// Selection of the index block: the bucket of a word's three-character key,
// held in IndexBlock(1) until a word of another key is looked up.
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dictionary/headword_index.h"
#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "dictionary/text_hash.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

// The language of the block held in IndexBlock(1). A key is only a cache hit
// for the index it was selected from: after a change of direction the same
// three letters must select the other language's bucket.
IndexLanguage cached_language = IndexLanguage::Finnish;

// Whether Index_Key_Of_Word(word) is CurrentBucketKey, for a word of one
// character or more: its first three characters, or two and ";", or one and
// "; ".
bool Key_Is_Current(const Text& word) {
    const Text& key = CurrentBucketKey;
    if (key.size() != 3 || key[0] != word[0]) return false;
    if (word.size() == 1) return key[1] == U';' && key[2] == U' ';
    if (key[1] != word[1]) return false;
    return key[2] == (word.size() == 2 ? U';' : word[2]);
}

// Direction as the translation runs it, Finnish to English or English to
// Finnish: compared as one block of memory, not character by character.
constexpr TextView kFinnishSource = U"QUORVA_SE";
constexpr TextView kEnglishSource = U"QUORVA_ES";
static_assert(kFinnishSource.size() == 9 && kEnglishSource.size() == 9);
// The two spellings, in the order of IndexLanguage, each padded to twelve
// characters on a 16-byte boundary: the first eight characters are read as
// two vectors straight from the table.
struct alignas(16) DirectionSpelling {
    Char chars[12];
};
constexpr DirectionSpelling kSourceSpellings[2] = {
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
inline bool Direction_Is(IndexLanguage language) {
    return Direction.size() == kFinnishSource.size() &&
           Same_Nine_Chars(Direction.data(), kSourceSpellings[static_cast<int>(language)]);
}
// Direction is spelt exactly as the direction whose language the held block
// was selected for: Source_Index_Language would give that language again.
inline bool Direction_Selects_Cached_Language() {
    return Direction_Is(cached_language);
}

}  // namespace

IndexLanguage Source_Index_Language() {
    // UCase(Direction) = "QUORVA_SE", without making the upper-case copy on
    // every probe.
    if (Direction_Is(IndexLanguage::Finnish)) return IndexLanguage::Finnish;
    if (Direction_Is(IndexLanguage::English)) return IndexLanguage::English;
    bool finnish = Direction.size() == kFinnishSource.size();
    for (size_t i = 0; finnish && i < kFinnishSource.size(); ++i)
        finnish = UCase_Char(Direction[i]) == kFinnishSource[i];
    return finnish ? IndexLanguage::Finnish : IndexLanguage::English;
}

namespace {
uint64_t index_serial = 1;
}  // namespace

uint64_t Index_Serial() {
    return index_serial;
}

void Forget_Index_Block() {
    ++index_serial;
    CurrentBucketKey.clear();
    Forget_Headword_Tables();
}

namespace {

// IndexBlock(1) becomes the lines of the bucket of `key` in `language`. Made
// in place in its callers: a text changes blocks tens of thousands of times.
// `named_tried` when the caller has already found no kept table named by
// the key (Set_Kept_Index_Block_Of_Packed_Key).
[[gnu::always_inline]] inline void Select_Bucket_Block(IndexLanguage language, const Text& key,
                                                       bool named_tried = false) {
    CurrentBucketKey = key;
    cached_language = language;
    // A key whose kept table is named by it goes to the table directly.
    if (!named_tried && Set_Kept_Index_Block_Of_Key(language, key)) {
        Yield_To_Window();
        return;
    }
    long bucket = Bucket_Of_Key(language, key);
    if (bucket > kMaxIndexBuckets) {
        // A key past the last bucket has no lines: nothing under it is found.
        Set_Index_Block_Without_Table(U"xxx");
    } else if (bucket > 0) {
        // A bucket whose table is kept comes back without its lines being
        // looked at again.
        if (!Index_Bucket_In_Array(language, bucket) || !Set_Kept_Index_Block(language, bucket))
            Set_Index_Block_From_Bucket(language, bucket, Index_Bucket_Source(language, bucket));
        if (Index_Bucket_In_Array(language, bucket)) Name_Kept_Index_Block(language, key, bucket);
    } else {
        Set_Index_Block_Without_Table(U"xxx");
    }

    Yield_To_Window();
}

// Load_Index_Block past its first test: the word may need trimming, or
// its key or direction is not the block's.
[[gnu::noinline]] void Load_Other_Index_Block(Text& word) {
    if (!word.empty() && word[0] < 32) word.erase(0, 1);
    if (!word.empty() && (word.front() == U' ' || word.back() == U' ')) word = Trim(word);

    if (SingleWordMode > 0) CurrentBucketKey = U"xxx";
    // A word of no characters has a blank key and changes nothing.
    if (word.empty()) return;
    const IndexLanguage language =
        Direction_Selects_Cached_Language() ? cached_language : Source_Index_Language();
    // The same key as the block held (most probes of a word): compared in
    // place, without making the key.
    if (language == cached_language && Key_Is_Current(word)) return;
    // A key whose kept table it names (most switches): the table is found by
    // the packed key, and the key is made only as CurrentBucketKey. A blank
    // key names no table.
    uint64_t packed = 0;
    const bool packs = Pack_Word_Key(word, packed);
    if (packs && Set_Kept_Index_Block_Of_Packed_Key(language, packed)) {
        // Written in place over the key held before, which mostly has three
        // characters too.
        Text& current_key = CurrentBucketKey;
        if (current_key.size() != 3) current_key.resize(3);
        for (size_t i = 0; i < 3; ++i)
            current_key[i] = static_cast<Char>(packed >> (16 * i) & 0xFFFF);
        cached_language = language;
        Yield_To_Window();
        return;
    }
    Text key = Index_Key_Of_Word(word);
    if (key.find_first_not_of(U' ') == Text::npos) return;
    if (key == CurrentBucketKey && language == cached_language) return;
    Select_Bucket_Block(language, key, packs);
}

}  // namespace

void Keep_Index_Block_Choice(IndexBlockChoice& choice) {
    choice.key = CurrentBucketKey;
    choice.language = cached_language;
}

bool Holds_Index_Block(const IndexBlockChoice& choice) {
    return choice.language == cached_language && choice.key == CurrentBucketKey;
}

void Select_Index_Block(const IndexBlockChoice& choice) {
    if (choice.key.empty() || Holds_Index_Block(choice)) return;
    Select_Bucket_Block(choice.language, choice.key);
}

void Load_Index_Block(Text& word) {
    // Every selection yields first: a word's lookup (Look_Up) yields by it
    // as it starts.
    Yield_To_Window();

    // Most probes: a word without a control character or blank at its ends,
    // in the direction of the block already held, of its key. Nothing is
    // changed (the checks of the rest would pass through to the same
    // return); this test is kept apart so that it costs no more than itself.
    if (!word.empty() && word[0] > U' ' && word.back() != U' ' && SingleWordMode <= 0 &&
        Key_Is_Current(word) && Direction_Selects_Cached_Language())
        return;
    Load_Other_Index_Block(word);
}

void Load_Index_Block(TextView word) {
    Text copy(word);
    Load_Index_Block(copy);
}

}  // namespace quorva
