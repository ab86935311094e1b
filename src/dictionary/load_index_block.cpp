// Selection of the index block: the bucket of a word's three-character key,
// held in IndexBlock(1) until a word of another key is looked up.
#include <cstdint>

#include "dictionary/headword_index.h"
#include "dictionary/held_index_block.h"
#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "dictionary/text_hash.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {

IndexLanguage HeldIndexLanguage = IndexLanguage::Finnish;

namespace {

// Direction as the translation runs it, Finnish to English or English to
// Finnish.
constexpr TextView kFinnishSource = U"QUORVA_SE";
constexpr TextView kEnglishSource = U"QUORVA_ES";
static_assert(kFinnishSource.size() == 9 && kEnglishSource.size() == 9);
// Direction is spelt exactly as the direction whose language the held block
// was selected for: Source_Index_Language would give that language again.
inline bool Direction_Selects_Cached_Language() {
    return Direction_Is(HeldIndexLanguage);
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
    HeldIndexLanguage = language;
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
        Direction_Selects_Cached_Language() ? HeldIndexLanguage : Source_Index_Language();
    // The same key as the block held (most probes of a word): compared in
    // place, without making the key.
    if (language == HeldIndexLanguage && Key_Is_Current(word)) return;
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
        HeldIndexLanguage = language;
        Yield_To_Window();
        return;
    }
    Text key = Index_Key_Of_Word(word);
    if (key.find_first_not_of(U' ') == Text::npos) return;
    if (key == CurrentBucketKey && language == HeldIndexLanguage) return;
    Select_Bucket_Block(language, key, packs);
}

}  // namespace

void Keep_Index_Block_Choice(IndexBlockChoice& choice) {
    choice.key = CurrentBucketKey;
    choice.language = HeldIndexLanguage;
}

bool Holds_Index_Block(const IndexBlockChoice& choice) {
    return choice.language == HeldIndexLanguage && choice.key == CurrentBucketKey;
}

void Select_Index_Block(const IndexBlockChoice& choice) {
    if (choice.key.empty() || Holds_Index_Block(choice)) return;
    Select_Bucket_Block(choice.language, choice.key);
}

void Load_Index_Block(Text& word) {
    // Every selection yields first: a word's lookup (Look_Up) yields by it
    // as it starts, or by itself where it finds the block held.
    Yield_To_Window();

    // Most probes: a word without a control character or blank at its ends,
    // in the direction of the block already held, of its key. Nothing is
    // changed (the checks of the rest would pass through to the same
    // return); this test is kept apart so that it costs no more than itself.
    if (Held_Index_Block_Fits(word)) return;
    Load_Other_Index_Block(word);
}

void Load_Index_Block(TextView word) {
    Text copy(word);
    Load_Index_Block(copy);
}

}  // namespace quorva
