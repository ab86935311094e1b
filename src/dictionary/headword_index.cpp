#include "dictionary/headword_index.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "dictionary/text_hash.h"
#include "runtime/channels.h"
#include "runtime/data_checksum.h"
#include "runtime/fast_find.h"
#include "sentence/lookup_state.h"

namespace quorva {

namespace {

// A filter of 128 bits over hashes of words (Hash_Text cut to 32 bits): a
// hash whose bit is clear was never added. It lives in the table itself,
// so that most questions of a block just switched to are answered without
// reading the sorted hashes, which have by then mostly left the cache.
class HashFilter {
  public:
    void Add(uint32_t hash) { bits_[hash >> 31] |= Bit_Of(hash); }
    bool May_Hold(uint32_t hash) const { return (bits_[hash >> 31] & Bit_Of(hash)) != 0; }
    // The bits as the tables file keeps them.
    uint64_t* Bits() { return bits_; }
    const uint64_t* Bits() const { return bits_; }
    static constexpr size_t kWords = 2;

  private:
    static uint64_t Bit_Of(uint32_t hash) { return 1ull << ((hash >> 24) & 63); }
    uint64_t bits_[kWords] = {};
};

// A filter over the shapes of the headwords of a block: a word's shape is
// its length and its last two characters, one bit of 4096 for each. A word
// whose bit is clear is no headword of the block, and is known so without
// being hashed whole or its slots looked at: most words probed are forms
// that no headword of their block matches in length and ending (talossa,
// taloss, talos in the block of talo). The shape is read from both ends of
// the word, which the hash of the whole word is not.
class ShapeFilter {
  public:
    void Add(TextView word) { Set(Bit_Of(word)); }
    bool May_Hold(TextView word) const { return Is_Set(Bit_Of(word)); }
    // The same for the word `head` + `tail`, not joined.
    bool May_Hold(TextView head, TextView tail) const {
        // The characters of the joined word from its end.
        const auto from_end = [head, tail](size_t k) -> Char {
            if (k < tail.size()) return tail[tail.size() - 1 - k];
            k -= tail.size();
            return k < head.size() ? head[head.size() - 1 - k] : 0;
        };
        return Is_Set(Bit_Of(head.size() + tail.size(), from_end(0), from_end(1)));
    }

  private:
    static constexpr unsigned kBitsLog2 = 12;

  public:
    static constexpr size_t kWords = (1u << kBitsLog2) / 64;
    uint64_t* Bits() { return bits_; }
    const uint64_t* Bits() const { return bits_; }

  private:
    static uint32_t Bit_Of(size_t length, Char last, Char before) {
        const uint32_t mixed = (static_cast<uint32_t>(length) * 0x9E3779B1u) ^
                               (static_cast<uint32_t>(last) * 0x85EBCA77u) ^
                               (static_cast<uint32_t>(before) * 0xC2B2AE3Du);
        return (mixed * 0x27D4EB2Fu) >> (32 - kBitsLog2);
    }
    // A word's length and its last two characters (0 for one it lacks).
    static uint32_t Bit_Of(TextView word) {
        const size_t n = word.size();
        return Bit_Of(n, n > 0 ? word[n - 1] : 0, n > 1 ? word[n - 2] : 0);
    }
    void Set(uint32_t bit) { bits_[bit >> 6] |= 1ull << (bit & 63); }
    bool Is_Set(uint32_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }
    uint64_t bits_[kWords] = {};
};

// Hashes of words, each once, sorted for a binary search, with the filter
// that stands before them. The hashes are its own, or those of a record of
// the tables file that its table keeps (Set_Sorted).
class HashList {
  public:
    void Add(uint32_t hash) { added_.push_back(hash); }
    // Sorts the hashes added and sets their bits in `filter`.
    void Seal(HashFilter& filter) {
        std::sort(added_.begin(), added_.end());
        added_.erase(std::unique(added_.begin(), added_.end()), added_.end());
        for (uint32_t hash : added_)
            filter.Add(hash);
        Set_Sorted(added_.data(), added_.size());
    }
    bool Holds(uint32_t hash) const { return std::binary_search(sorted_, sorted_ + size_, hash); }
    // The sorted hashes, as the tables file keeps them.
    std::span<const uint32_t> Sorted() const { return {sorted_, size_}; }
    // The list becomes the `n` sorted hashes at `hashes`, which stay where
    // they are for as long as the list is used.
    void Set_Sorted(const uint32_t* hashes, size_t n) {
        sorted_ = hashes;
        size_ = n;
    }

  private:
    std::vector<uint32_t> added_;
    const uint32_t* sorted_ = nullptr;
    size_t size_ = 0;
};

// The lines of `block` that hold a blank, each followed by a line feed, as
// Build_Table keeps them (for a record that does not list them rightly).
Text Lines_With_Blanks_Of(const Text& block);

// A block and the first line of each of its headwords, in an open-addressed
// table: a probe hashes the word once and compares it with the headwords of
// its hash only. Beside the slots stands one byte for each, its tag: 0 for
// an empty slot, else seven bits of the hash. A probe walks the tags and
// reads a slot only where the tag is the word's, so a word that is no
// headword (most of the probes of a word are not) touches one cache line
// of tags, where its slots would be four times as many bytes. The headwords
// themselves are read in the block, which never changes: IndexBlock(1) hands
// it out read-only. A headword runs to the first ";" of its line, so a word
// without a line mark is the headword at a position exactly when the block
// holds the word there and a ";" right after it: a slot keeps no length.
// What a probe reads of the table itself stands in its first cache line,
// besides the one line of the shape filter that its word's bit falls in.
struct alignas(64) HeadwordTable {
    // A slot is read only where its tag says it is taken, so the slots of a
    // new table are left as they come (only the tags are cleared). A slot
    // whose tag is the word's holds the word only where the block holds it
    // there: the text is compared, and a slot keeps no hash.
    struct Slot {
        // 1-based position of the line feed before the headword's line, which
        // is also the 0-based position of the headword.
        uint32_t line;
    };

    std::shared_ptr<const Text> block;
    // mask + 1 slots and their tags, in `storage`: a table built here has
    // them in an allocation of its own, one read from the tables file in the
    // record it was read from, which it keeps.
    Slot* slots = nullptr;
    uint8_t* tags = nullptr;
    std::unique_ptr<char[]> storage;
    size_t mask = 0;
    uint64_t serial = 0;  // Current_Index_Block_Serial while the block is current
    // The first words of the headwords that hold a blank (first_words_of_phrases).
    HashFilter phrase_starts;
    // The shapes of the headwords, in the eight cache lines right after the
    // first.
    alignas(64) ShapeFilter headword_shapes;
    // The words before blanks (words_before_blanks).
    HashFilter words_before_blank_filter;

    // The slot is picked by the low bits of the hash; its tag is the top
    // byte (Tag_Of_Key, as the hash sets of the word lists keep it).
    static uint8_t Tag_Of(uint32_t hash) { return Tag_Of_Key(hash); }
    // The lines of the block that hold a blank (each part between line
    // breaks, CR or LF), each followed by a line feed (Lines_With_Blanks).
    Text lines_with_blanks;
    // A table read from the tables file makes lines_with_blanks at its first
    // use, from the starts and lengths of the parts in its record
    // (blank_part_count pairs of numbers at blank_parts); most tables are
    // never asked for it.
    bool lines_with_blanks_made = true;
    const char* blank_parts = nullptr;
    size_t blank_part_count = 0;
    // The hashes of the words that stand before a blank in those lines (each
    // run of characters back to the previous blank or line feed).
    HashList words_before_blanks;
    // The hashes of the first words of the headwords that hold a blank (each
    // headword's text before its first blank).
    HashList first_words_of_phrases;

    // The hash of a headword: the characters folded in one by one from
    // kHashStart (Fold_Char), then its length mixed in (Finish_Hash), so that
    // the pass that finds a headword's end can hash it on the way. It picks
    // the first slot to look at and is kept in the slot to compare before
    // the text.
    static constexpr uint64_t kHashStart = 0x9E3779B97F4A7C15ull;
    static uint64_t Fold_Char(uint64_t h, Char c) {
        return (h ^ static_cast<uint64_t>(c)) * 0x100000001B3ull;
    }
    static uint32_t Finish_Hash(uint64_t h, size_t length) {
        h ^= static_cast<uint64_t>(length) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 29;
        return static_cast<uint32_t>(h >> 32);
    }
    // Folds the characters of `text` on to `h` (Fold_Char), and sets
    // `line_mark` when one is a line mark (";", CR or LF). Two characters go
    // in for each turn of the loop, which halves the loop's own steps on the
    // many words looked up.
    static uint64_t Fold_Text(uint64_t h, TextView text, bool& line_mark) {
        bool mark = false;
        const auto fold = [&h, &mark](Char c) {
            // Letters stand above ";": one comparison for most characters.
            if (c <= U';' && (c == U';' || c == U'\r' || c == U'\n')) mark = true;
            h = Fold_Char(h, c);
        };
        const Char* at = text.data();
        const Char* const end = at + text.size();
        for (const Char* const last_pair = at + (text.size() & ~size_t{1}); at != last_pair; at += 2) {
            fold(at[0]);
            fold(at[1]);
        }
        if (at != end) fold(*at);
        if (mark) line_mark = true;
        return h;
    }
    // The hash of a headword, and whether it holds a line mark.
    static uint32_t Hash_Of(TextView headword, bool& line_mark) {
        line_mark = false;
        return Finish_Hash(Fold_Text(kHashStart, headword, line_mark), headword.size());
    }
    // Fold_Text for a text known to hold no line mark: the loop does
    // nothing but fold.
    static uint64_t Fold_Plain_Text(uint64_t h, TextView text) {
        const Char* at = text.data();
        const Char* const end = at + text.size();
        for (const Char* const last_pair = at + (text.size() & ~size_t{1}); at != last_pair; at += 2)
            h = Fold_Char(Fold_Char(h, at[0]), at[1]);
        if (at != end) h = Fold_Char(h, *at);
        return h;
    }
    // Hash_Of for a headword known to hold no line mark.
    static uint32_t Hash_Of_Plain(TextView headword) {
        return Finish_Hash(Fold_Plain_Text(kHashStart, headword), headword.size());
    }

    // Whether the headword at `line` is `word` (a word without a line mark).
    bool Headword_At_Is(uint32_t line, TextView word) const {
        const Text& text = *block;
        return line + word.size() < text.size() && text[line + word.size()] == U';' &&
               Same_Chars(text.data() + line, word.data(), word.size());
    }

    // `hash` is the headword's hash (Hash_Of); `headword` holds no line mark.
    long Find(TextView headword, uint32_t hash) const {
        const uint8_t tag = Tag_Of(hash);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint8_t at = tags[i];
            if (at == 0) return 0;
            if (at != tag) continue;
            const uint32_t line = slots[i].line;
            if (Headword_At_Is(line, headword)) return line;
        }
    }

    // Keeps the first line of a headword, as a search from the block's start
    // finds it; `hash` is the headword's hash (Hash_Of). True when the headword was new.
    bool Add(TextView headword, uint32_t hash, uint32_t line) {
        const uint8_t tag = Tag_Of(hash);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            if (tags[i] == 0) {
                slots[i] = Slot{line};
                tags[i] = tag;
                return true;
            }
            if (tags[i] == tag && Headword_At_Is(slots[i].line, headword)) return false;
        }
    }

    // The hash (Hash_Of) of the headword of the line at `line`, which runs
    // to its ";" (a slot is kept only for such a headword).
    uint32_t Hash_Of_Headword_At(uint32_t line) const {
        const Char* const start = block->data() + line;
        const Char* at = start;
        while (*at != U';')
            ++at;
        return Hash_Of_Plain(TextView(start, static_cast<size_t>(at - start)));
    }

    // Asks for the cache lines that the probes of a block switched back to
    // read first, all at once: the shape filter, which every probe reads,
    // and the first tags, instead of one miss after another as the probes
    // come. A block is probed some eight times on each switch, mostly for
    // words that are no headwords of it.
    void Prefetch_Probe_Lines() const {
        const char* const shapes = reinterpret_cast<const char*>(&headword_shapes);
        for (size_t at = 0; at < sizeof headword_shapes; at += 64)
            __builtin_prefetch(shapes + at);
        // A table of fewer tags asks for some of its lines more than once.
        for (size_t at = 0; at < kPrefetchedTagBytes; at += 64)
            __builtin_prefetch(tags + (at & mask));
    }
    static constexpr size_t kPrefetchedTagBytes = 512;

    // The lines of the block that hold a blank, made at the first call for a
    // table read from the tables file.
    const Text& Lines_With_Blanks() {
        if (!lines_with_blanks_made) Make_Lines_With_Blanks();
        return lines_with_blanks;
    }
    [[gnu::noinline]] void Make_Lines_With_Blanks() {
        lines_with_blanks_made = true;
        const Text& text = *block;
        const auto number = [this](size_t k) {
            uint32_t value;
            std::memcpy(&value, blank_parts + 4 * k, 4);
            return value;
        };
        size_t kept = 0;
        for (size_t p = 0; p < blank_part_count; ++p) {
            const uint32_t start = number(2 * p), length = number(2 * p + 1);
            // A part outside the block: the record is no list of its parts,
            // and the block itself is read for them.
            if (start > text.size() || length > text.size() - start) {
                Scan_Lines_With_Blanks();
                return;
            }
            kept += length + 1;
        }
        lines_with_blanks.reserve(kept);
        for (size_t p = 0; p < blank_part_count; ++p) {
            lines_with_blanks.append(text, number(2 * p), number(2 * p + 1));
            lines_with_blanks.push_back(U'\n');
        }
    }
    // lines_with_blanks from the block, as a table built from it keeps them.
    void Scan_Lines_With_Blanks() { lines_with_blanks = Lines_With_Blanks_Of(*block); }

    // A table is aligned on a cache line (alignas above), which the
    // allocation of the program's own blocks does not give: it is placed on
    // one in a plain allocation, with the allocation's start kept before it.
    static void* operator new(size_t size, std::align_val_t) {
        char* const raw = static_cast<char*>(::operator new(size + kTableAlignment));
        char* const placed = raw + kTableAlignment - reinterpret_cast<uintptr_t>(raw) % kTableAlignment;
        std::memcpy(placed - sizeof raw, &raw, sizeof raw);
        return placed;
    }
    static void operator delete(void* placed, std::align_val_t) {
        char* raw;
        std::memcpy(&raw, static_cast<char*>(placed) - sizeof raw, sizeof raw);
        ::operator delete(raw);
    }
    static constexpr size_t kTableAlignment = 64;

    // Sizes the table for `capacity` slots (a power of two) and puts back
    // what it held.
    size_t Capacity() const { return slots ? mask + 1 : 0; }
    void Resize(size_t capacity) {
        const size_t old_capacity = Capacity();
        const std::unique_ptr<char[]> old_storage = std::move(storage);
        const Slot* const old = slots;
        const uint8_t* const old_tags = tags;
        // The slots first, then the tags, zeroed: every slot empty.
        storage = std::make_unique_for_overwrite<char[]>(capacity * (sizeof(Slot) + 1));
        slots = reinterpret_cast<Slot*>(storage.get());
        tags = reinterpret_cast<uint8_t*>(storage.get() + capacity * sizeof(Slot));
        std::memset(tags, 0, capacity);
        mask = capacity - 1;
        for (size_t k = 0; k < old_capacity; ++k) {
            if (old_tags[k] == 0) continue;
            const Slot& slot = old[k];
            size_t i = Hash_Of_Headword_At(slot.line) & mask;
            while (tags[i] != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
            tags[i] = old_tags[k];
        }
    }
};

uint32_t Hash_Of_Word(TextView word) {
    return static_cast<uint32_t>(Hash_Text(word));
}

// Tables of the buckets used so far, by language and bucket number. When the
// characters held pass the budget, all are dropped and the cache fills again
// with what is used from then on (the current block stays alive in
// IndexBlock(1)).
// Each language's list reaches as far as the highest bucket used, so a run
// that uses a few buckets does not clear room for every possible one.
constexpr size_t kTableBudgetChars = 4'000'000;
// A kept table with the length of its block beside it: a switch to a kept
// bucket checks the length and picks the table from one entry of the list,
// without reading the table or its block first. A kept block is shorter
// than 2^32 characters, so its length and the mark of where its lines came
// from stand with the table in an entry of 16 bytes.
struct KeptTable {
    std::unique_ptr<HeadwordTable> table;
    uint32_t block_size = 0;
    bool of_index = false;  // made from the index's own lines (Index_Bucket_Source)
};
static_assert(sizeof(KeptTable) == 16);
std::vector<KeptTable> tables[2];
size_t table_chars = 0;

// The kept tables of the index's own lines by their bucket's key, one set
// for each language: a switch to a key whose table is kept goes from the key
// straight to the table, where the directory would give the bucket and the
// list of kept tables the table, one read waiting on the other. A key always
// gives the same bucket until the index is loaded again, and every table
// dropped clears both sets, so an entry names a kept table of its key's
// bucket for as long as it stands. A key that does not pack, or a bucket
// beyond 16 bits, is not named here (the directory and the list answer it).
class TablesByKey {
  public:
    // The table named by the packed key, and its bucket; null when none is.
    HeadwordTable* Find(uint64_t packed, long& bucket) const {
        if (entries_.empty()) return nullptr;
        const size_t mask = entries_.size() - 1;
        for (size_t i = Spread_Bucket_Key(packed) & mask;; i = (i + 1) & mask) {
            const Entry& entry = entries_[i];
            if (entry.table == nullptr) return nullptr;
            if ((entry.key_and_bucket & kKeyBits) == packed) {
                bucket = static_cast<long>(entry.key_and_bucket >> kBucketShift);
                return entry.table;
            }
        }
    }
    void Add(uint64_t packed, long bucket, HeadwordTable* table) {
        if (bucket < 1 || bucket > kMaxBucket) return;
        if (2 * (size_ + 1) > entries_.size()) Grow();
        if (Insert(Entry{packed | static_cast<uint64_t>(bucket) << kBucketShift, table})) ++size_;
    }
    bool Empty() const { return size_ == 0; }
    void Clear() {
        entries_.clear();
        size_ = 0;
    }

  private:
    // The packed key in the low 48 bits, its bucket in the top 16; an entry
    // without a table is empty.
    struct Entry {
        uint64_t key_and_bucket = 0;
        HeadwordTable* table = nullptr;
    };
    static constexpr unsigned kBucketShift = 48;
    static constexpr uint64_t kKeyBits = (1ull << kBucketShift) - 1;
    static constexpr long kMaxBucket = 0xFFFF;

    // Puts `entry` in, over an entry of the same key. True when the key was new.
    bool Insert(const Entry& entry) {
        const uint64_t packed = entry.key_and_bucket & kKeyBits;
        const size_t mask = entries_.size() - 1;
        for (size_t i = Spread_Bucket_Key(packed) & mask;; i = (i + 1) & mask) {
            Entry& at = entries_[i];
            const bool empty = at.table == nullptr;
            if (empty || (at.key_and_bucket & kKeyBits) == packed) {
                at = entry;
                return empty;
            }
        }
    }
    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(old.empty() ? 256 : old.size() * 2, Entry{});
        for (const Entry& entry : old)
            if (entry.table != nullptr) Insert(entry);
    }

    std::vector<Entry> entries_;
    size_t size_ = 0;
};
TablesByKey tables_by_key[2];

TablesByKey& Tables_By_Key(IndexLanguage language) {
    return tables_by_key[language == IndexLanguage::Finnish ? 0 : 1];
}

// The table of the block Load_Index_Block put into IndexBlock(1). It answers
// for that block only: any other text is searched.
HeadwordTable* current_table = nullptr;

// The serial numbers of the blocks: the last one given, and the block set
// last with its number.
uint64_t last_serial = 0;
const Text* serial_block = nullptr;
uint64_t current_serial = 0;

// A block that IndexBlock(1) holds a share in (one kept by nothing else).
void Set_Numbered_Block(std::shared_ptr<const Text> block, uint64_t serial) {
    serial_block = block.get();
    current_serial = serial;
    IndexBlock.Set(std::move(block));
}

// A block kept alive here (a table's block, the block of keys without a
// bucket): lent to IndexBlock(1), which then holds no share in it.
void Lend_Numbered_Block(const Text* block, uint64_t serial) {
    serial_block = block;
    current_serial = serial;
    IndexBlock.Lend(block);
}

std::vector<KeptTable>& Tables_Of(IndexLanguage language) {
    return tables[language == IndexLanguage::Finnish ? 0 : 1];
}

// Drops a kept table. Its block, when current, stays alive in IndexBlock(1).
// No key names a table any more (the others are named again as their keys
// come back).
void Drop_Table(KeptTable& kept) {
    if (!kept.table) return;
    for (TablesByKey& named : tables_by_key)
        if (!named.Empty()) named.Clear();
    if (current_table == kept.table.get()) current_table = nullptr;
    if (IndexBlock.Current() == kept.table->block.get()) IndexBlock.Set(kept.table->block);
    kept.table.reset();
    kept.block_size = 0;
    kept.of_index = false;
}

// The lists keep their length: the caller that makes room for a new table
// holds its place in one.
void Drop_All_Tables() {
    for (auto& list : tables)
        for (KeptTable& kept : list)
            Drop_Table(kept);
    current_table = nullptr;
    table_chars = 0;
}

// The line feeds among the first `n` characters of `data`, four characters
// at a step (a block is shorter than 2^32 characters, so a lane's count
// cannot overflow).
size_t Count_Line_Feeds(const Char* data, size_t n) {
    size_t count = 0;
    size_t i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi32(U'\n');
    __m128i lanes = _mm_setzero_si128();
    for (; n - i >= 4; i += 4)  // a match is -1 in its lane
        lanes = _mm_sub_epi32(
            lanes, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), lf));
    uint32_t sums[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), lanes);
    count = size_t{sums[0]} + sums[1] + sums[2] + sums[3];
#endif
    for (; i < n; ++i)
        count += data[i] == U'\n' ? 1 : 0;
    return count;
}

// A block and the number of its line feeds, which sizes a table built of
// it; 0 while they are not counted (a block has one at least): a block whose
// table is read from the tables file needs no count.
struct CountedBlock {
    Text text;
    size_t line_feeds = 0;
};

// The block of a bucket's lines: "\n", the lines, CR LF.
CountedBlock Block_Of_Lines(const Text& lines) {
    CountedBlock block;
    block.text.reserve(lines.size() + 3);
    block.text += U'\n';
    block.text += lines;
    block.text += CRLF;
    block.line_feeds = Count_Line_Feeds(block.text.data(), block.text.size());
    return block;
}

// The same for the lines of `source`: bytes that frame the lines are decoded
// as they stand, and the byte before the lines, which ends the line before
// them, becomes the block's first line feed. The line feeds are counted only
// where a table is built.
CountedBlock Block_Of_Lines(const IndexBucketSource& source) {
    if (source.lines != nullptr) return Block_Of_Lines(*source.lines);
    CountedBlock block{From_Cp1252(source.framed), 0};
    block.text[0] = U'\n';
    return block;
}

// The block of a bucket's lines and its table, in one pass over the block,
// line part by line part (the text between line breaks, CR or LF). A part
// that follows a line feed is an index line: its headword runs to its first
// ";". A part that holds a blank is kept in lines_with_blanks, and the words
// before its blanks are hashed. The block ends in a line break, so every
// scan of a part stops at one before the end without testing the length.
// The table is sized for the block's line feeds, each of which may open a
// headword: at most half full, so that a probe for a word that is no headword
// meets an empty slot within a step or two, and no larger, so that the slots
// of the many buckets a text uses stay in as few cache lines as they can (a
// slot is looked at by most probes, and most probes are the first of their
// word in a block switched to). It doubles if it should ever be half full.
// With `blank_ranges`, the start and length of each part kept in
// lines_with_blanks are written there too (for the tables file).
std::unique_ptr<HeadwordTable> Build_Table(CountedBlock block,
                                           std::vector<uint32_t>* blank_ranges = nullptr) {
    auto table = std::make_unique<HeadwordTable>();
    table->block = std::make_shared<const Text>(std::move(block.text));
    table->serial = ++last_serial;
    const Text& text = *table->block;
    const Char* data = text.data();
    const size_t n = text.size();
    const size_t line_feeds = block.line_feeds != 0 ? block.line_feeds : Count_Line_Feeds(data, n);
    size_t capacity = 8;
    while (capacity < 2 * line_feeds)
        capacity *= 2;
    table->Resize(capacity);
    size_t count = 0;
    for (size_t start = 0; start < n;) {
        size_t end = start;
        bool blank = false;
        if (start > 0 && data[start - 1] == U'\n') {
            size_t first_blank = Text::npos;
            uint64_t hash = HeadwordTable::kHashStart;
            for (const Char* at = data + start;; ++at) {
                // Letters stand above ";": one comparison for most characters.
                const Char c = *at;
                if (c <= U';') {
                    end = static_cast<size_t>(at - data);
                    if (c == U';' || c == U'\r' || c == U'\n') break;
                    if (c == U' ' && first_blank == Text::npos) first_blank = end;
                }
                hash = HeadwordTable::Fold_Char(hash, c);
            }
            if (data[end] == U';') {
                if (2 * (count + 1) > capacity) {
                    capacity *= 2;
                    table->Resize(capacity);
                }
                const uint32_t finished = HeadwordTable::Finish_Hash(hash, end - start);
                const TextView headword(data + start, end - start);
                if (table->Add(headword, finished, static_cast<uint32_t>(start))) ++count;
                table->headword_shapes.Add(headword);
                if (first_blank != Text::npos)
                    table->first_words_of_phrases.Add(
                        Hash_Of_Word(TextView(data + start, first_blank - start)));
            }
            blank = first_blank != Text::npos;
        }
        // The rest of the part: blanks and line breaks stand below "!".
        for (;; ++end) {
            const Char c = data[end];
            if (c > U' ') continue;
            if (c == U'\r' || c == U'\n') break;
            if (c == U' ') blank = true;
        }
        if (blank) {
            if (blank_ranges != nullptr) {
                blank_ranges->push_back(static_cast<uint32_t>(start));
                blank_ranges->push_back(static_cast<uint32_t>(end - start));
            }
            table->lines_with_blanks.append(data + start, end - start);
            table->lines_with_blanks.push_back(U'\n');
            const Char* run_start = data + start;
            for (const Char* at = run_start; at != data + end; ++at) {
                if (*at != U' ') continue;
                table->words_before_blanks.Add(
                    Hash_Of_Word(TextView(run_start, static_cast<size_t>(at - run_start))));
                run_start = at + 1;
            }
        }
        // The empty part between a CR and its LF holds nothing to keep.
        start = data[end] == U'\r' && end + 1 < n && data[end + 1] == U'\n' ? end + 2 : end + 1;
    }
    table->first_words_of_phrases.Seal(table->phrase_starts);
    table->words_before_blanks.Seal(table->words_before_blank_filter);
    return table;
}

Text Lines_With_Blanks_Of(const Text& block) {
    return std::move(Build_Table(CountedBlock{block})->lines_with_blanks);
}

// ---- the tables file ------------------------------------------------------
//
// The build writes the table of every bucket of an index file into a file
// beside it ("Finnish.tbl" for "Finnish.db"), so that a bucket used for the
// first time reads its table in one piece instead of scanning its block.
// The file:
//   "QRVTABLE", version (4), bucket count (4), size (8) and DataChecksum (8)
//   of the index file it was made from, then for each bucket from 1 the
//   offset and length (8 each) of its record (0 and 0 for none), then the
//   DataChecksum (8) of all of the header before it.
// A record (at an offset that is a multiple of 8):
//   block length (4), slots (4, a power of two), hashes before blanks (4),
//   first words of phrases (4), parts with blanks (4), 0 (4), the
//   Headword_Record_Checksum (8) of the rest of the record, the phrase-start and
//   before-blank filters (2 x 2 x 8), the shape filter (64 x 8), the slots
//   (4 each: the line; 0 where empty), the hashes before blanks and the
//   first words of phrases (4 each), the parts with blanks (start and length,
//   4 each), the tags (1 each), zeros up to a multiple of 8.
// Numbers are in the machine's byte order: the file is made by the build
// that reads it.
constexpr char kTablesMark[8] = {'Q', 'R', 'V', 'T', 'A', 'B', 'L', 'E'};
constexpr uint32_t kTablesVersion = 3;
constexpr size_t kTablesHeadFixed = 32;
constexpr size_t kRecordHead = 32;
constexpr size_t kRecordFilters = 8 * (2 * HashFilter::kWords + ShapeFilter::kWords);
// A table larger than this is not a table of a bucket: the record is damaged.
constexpr uint32_t kMaxRecordSlots = 1u << 26;

template <typename T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <typename T>
T Get(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The record of `table`, made from its block by Build_Table with
// `blank_ranges`.
std::string Record_Of(const HeadwordTable& table, const std::vector<uint32_t>& blank_ranges) {
    const uint32_t capacity = static_cast<uint32_t>(table.Capacity());
    const auto& before = table.words_before_blanks.Sorted();
    const auto& first = table.first_words_of_phrases.Sorted();
    std::string rest;
    for (const HashFilter* filter : {&table.phrase_starts, &table.words_before_blank_filter})
        for (size_t i = 0; i < HashFilter::kWords; ++i)
            Put(rest, filter->Bits()[i]);
    for (size_t i = 0; i < ShapeFilter::kWords; ++i)
        Put(rest, table.headword_shapes.Bits()[i]);
    for (uint32_t i = 0; i < capacity; ++i) {
        const bool taken = table.tags[i] != 0;
        Put(rest, taken ? table.slots[i].line : uint32_t{0});
    }
    for (const uint32_t hash : before)
        Put(rest, hash);
    for (const uint32_t hash : first)
        Put(rest, hash);
    for (const uint32_t number : blank_ranges)
        Put(rest, number);
    rest.append(reinterpret_cast<const char*>(table.tags), capacity);
    rest.append((8 - (kRecordHead + rest.size()) % 8) % 8, '\0');
    std::string record;
    Put(record, static_cast<uint32_t>(table.block->size()));
    Put(record, capacity);
    Put(record, static_cast<uint32_t>(before.size()));
    Put(record, static_cast<uint32_t>(first.size()));
    Put(record, static_cast<uint32_t>(blank_ranges.size() / 2));
    Put(record, uint32_t{0});
    Put(record, Headword_Record_Checksum(rest));
    return record + rest;
}

#if defined(__x86_64__) && defined(__GNUC__)
bool Index_Tables_Have_Avx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// The checksum of the records: four lanes of 64 bits, each taking every
// fourth 8-byte word w of the bytes as lane + w + lo(w ^ key) * hi(w ^ key)
// (the product of the two 32-bit halves), so that 32 bytes are taken in a
// few vector steps; the words after the last 32 bytes go to the lanes in
// turn, the last bytes padded with zeros. The lanes and the length are mixed
// at the end.
constexpr uint64_t kRecordLaneKeys[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                         0x85EBCA77C2B2AE63ull};

uint64_t Record_Lane_Step(uint64_t lane, uint64_t word, uint64_t key) {
    const uint64_t t = word ^ key;
    return lane + word + (t & 0xFFFFFFFFull) * (t >> 32);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void Record_Lanes_Avx2(const char* data, size_t blocks, uint64_t lanes[4]) {
    __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes));
    const __m256i key = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kRecordLaneKeys));
    for (size_t b = 0; b < blocks; ++b) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32 * b));
        const __m256i t = _mm256_xor_si256(words, key);
        sum = _mm256_add_epi64(sum, _mm256_add_epi64(words, _mm256_mul_epu32(t, _mm256_srli_epi64(t, 32))));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), sum);
}
#endif

// The lanes over `blocks` runs of 32 bytes.
void Record_Lanes(const char* data, size_t blocks, uint64_t lanes[4]) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (Index_Tables_Have_Avx2()) {
        Record_Lanes_Avx2(data, blocks, lanes);
        return;
    }
#endif
    for (size_t b = 0; b < blocks; ++b)
        for (size_t j = 0; j < 4; ++j) {
            uint64_t word;
            std::memcpy(&word, data + 32 * b + 8 * j, 8);
            lanes[j] = Record_Lane_Step(lanes[j], word, kRecordLaneKeys[j]);
        }
}

// Whether the slots of a record hold no line at or past `block_size`, in
// sixteen slots a step, compared as signed numbers of the same order.
// `capacity` is a multiple of sixteen.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) bool Slot_Lines_Inside_Avx2(const HeadwordTable::Slot* slots, size_t capacity,
                                                            uint32_t block_size) {
    const __m256i bias = _mm256_set1_epi32(static_cast<int>(0x80000000u));
    const __m256i last_inside = _mm256_set1_epi32(static_cast<int>((block_size - 1) ^ 0x80000000u));
    __m256i outside = _mm256_setzero_si256();
    for (size_t i = 0; i < capacity; i += 16) {
        const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(slots + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(slots + i + 8));
        outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(_mm256_xor_si256(eight, bias), last_inside));
        outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(_mm256_xor_si256(next, bias), last_inside));
    }
    return _mm256_testz_si256(outside, outside) != 0;
}
#endif

// Whether a table's slots, as a record gives them, fit a block of
// `block_size` characters: every slot points into the block (the build
// writes 0 in an empty one, so a line outside the block is damage wherever
// it stands), and one slot at least is empty, for a probe to stop at.
bool Slots_Fit_Block(const uint8_t* tags, const HeadwordTable::Slot* slots, uint32_t capacity,
                     uint32_t block_size) {
    static_assert(sizeof(HeadwordTable::Slot) == 4);
    if (block_size == 0 || std::memchr(tags, 0, capacity) == nullptr) return false;
    uint32_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (Index_Tables_Have_Avx2()) {
        i = capacity & ~uint32_t{15};
        if (!Slot_Lines_Inside_Avx2(slots, i, block_size)) return false;
    }
#endif
    for (; i < capacity; ++i)
        if (slots[i].line >= block_size) return false;
    return true;
}

// The table of `block` from its record of `length` bytes at `storage`, when
// the record is whole and is the table of a block of that length; null
// otherwise. The table keeps the record: its slots, tags and hashes are read
// where they stand in it. Its positions are checked against the block, so
// that no probe of a damaged record reads outside it.
std::unique_ptr<HeadwordTable> Table_Of_Record(std::unique_ptr<char[]>& storage, size_t length,
                                               CountedBlock& block) {
    const std::string_view record(storage.get(), length);
    if (record.size() < kRecordHead + kRecordFilters) return nullptr;
    const char* at = record.data();
    const uint32_t block_size = Get<uint32_t>(at);
    const uint32_t capacity = Get<uint32_t>(at + 4);
    const uint64_t before = Get<uint32_t>(at + 8), first = Get<uint32_t>(at + 12),
                   parts = Get<uint32_t>(at + 16);
    if (block_size != block.text.size() || capacity < 8 || capacity > kMaxRecordSlots ||
        (capacity & (capacity - 1)) != 0)
        return nullptr;
    const uint64_t body =
        kRecordFilters + (sizeof(HeadwordTable::Slot) + 1ull) * capacity + 4 * (before + first + 2 * parts);
    const uint64_t padded = body + (8 - (kRecordHead + body) % 8) % 8;
    if (record.size() != kRecordHead + padded) return nullptr;
    if (Headword_Record_Checksum(record.substr(kRecordHead)) != Get<uint64_t>(at + 24)) return nullptr;

    auto table = std::make_unique<HeadwordTable>();
    at += kRecordHead;
    for (HashFilter* filter : {&table->phrase_starts, &table->words_before_blank_filter}) {
        std::memcpy(filter->Bits(), at, 8 * HashFilter::kWords);
        at += 8 * HashFilter::kWords;
    }
    std::memcpy(table->headword_shapes.Bits(), at, 8 * ShapeFilter::kWords);
    at += 8 * ShapeFilter::kWords;
    // The record stands on an 8-byte boundary of its storage, and so do its
    // slots; the hashes follow them on a 4-byte one.
    table->slots = reinterpret_cast<HeadwordTable::Slot*>(storage.get() + (at - record.data()));
    at += sizeof(HeadwordTable::Slot) * capacity;
    const uint32_t* const hashes = reinterpret_cast<const uint32_t*>(at);
    at += 4 * (before + first);
    table->blank_parts = at;
    table->blank_part_count = parts;
    table->lines_with_blanks_made = false;
    at += 8 * parts;
    table->tags = reinterpret_cast<uint8_t*>(storage.get() + (at - record.data()));
    table->mask = capacity - 1;
    // A probe walks on to an empty slot: one must be there.
    if (!Slots_Fit_Block(table->tags, table->slots, capacity, block_size)) return nullptr;
    table->words_before_blanks.Set_Sorted(hashes, before);
    table->first_words_of_phrases.Set_Sorted(hashes + before, first);
    table->storage = std::move(storage);
    table->block = std::make_shared<const Text>(std::move(block.text));
    table->serial = ++last_serial;
    return table;
}

// The tables file in use for each language: open, with where each bucket's
// record stands.
struct TablesFile {
    int fd = -1;
    std::vector<uint64_t> records;  // offset and length for each bucket from 1
    long read = 0, built = 0;
};
TablesFile tables_files[2];

TablesFile& Tables_File(IndexLanguage language) {
    return tables_files[language == IndexLanguage::Finnish ? 0 : 1];
}

// The table of bucket `bucket` from the tables file of `language`, for the
// block of the index's own lines; null when there is no file in use, no
// record for the bucket or a record that does not fit the block.
std::unique_ptr<HeadwordTable> Table_From_File(IndexLanguage language, long bucket, CountedBlock& block) {
    TablesFile& file = Tables_File(language);
    if (file.fd < 0 || bucket < 1 || static_cast<size_t>(bucket) * 2 > file.records.size()) return nullptr;
    const uint64_t offset = file.records[2 * (bucket - 1)], length = file.records[2 * (bucket - 1) + 1];
    if (length == 0 || length > (1ull << 31)) return nullptr;
    // The record is read into storage that the table keeps (uncleared: the
    // read fills it).
    std::unique_ptr<char[]> record = std::make_unique_for_overwrite<char[]>(length);
    if (::pread(file.fd, record.get(), length, static_cast<off_t>(offset)) != static_cast<ssize_t>(length))
        return nullptr;
    return Table_Of_Record(record, length, block);
}

// Whether `text` holds a blank and no line break (CR or LF), in one pass,
// four characters a step.
bool Has_Blank_Within_Line(TextView text) {
    bool blank = false;
    size_t i = 0;
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi32(U' ');
    const __m128i cr = _mm_set1_epi32(U'\r');
    const __m128i lf = _mm_set1_epi32(U'\n');
    __m128i blanks = _mm_setzero_si128();
    __m128i breaks = _mm_setzero_si128();
    for (; text.size() - i >= 4; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        blanks = _mm_or_si128(blanks, _mm_cmpeq_epi32(four, space));
        breaks = _mm_or_si128(breaks, _mm_or_si128(_mm_cmpeq_epi32(four, cr), _mm_cmpeq_epi32(four, lf)));
    }
    if (_mm_movemask_epi8(breaks) != 0) return false;
    blank = _mm_movemask_epi8(blanks) != 0;
#endif
    for (Char c : text.substr(i)) {
        // Blanks and line breaks stand below "!".
        if (c > U' ') continue;
        if (c == U'\r' || c == U'\n') return false;
        if (c == U' ') blank = true;
    }
    return blank;
}

// InStr(block, LF + headword + ";"), found in place: at each line feed the
// headword and its ";" are compared where they would stand, so that no key is
// built. Most blocks searched so are the short one of keys without a bucket.
long Search_Block(const Text& block, TextView headword) {
    const size_t n = headword.size();
    if (block.size() < n + 2) return 0;
    const size_t last = block.size() - n - 2;
    const Char* data = block.data();
    for (size_t at = 0; at <= last; ++at) {
        if (data[at] != U'\n') continue;
        if (data[at + 1 + n] == U';' && Same_Chars(data + at + 1, headword.data(), n))
            return static_cast<long>(at) + 1;
    }
    return 0;
}

}  // namespace

long Find_Headword_Line(const Text& block, TextView headword) {
    // The table stands for its own block, which cannot have changed. No
    // headword holds a line mark (";" or a line break): a word with one, which
    // is no headword of the table, is searched, as the search of the block
    // may find it across a line's parts. A word of a shape that no headword
    // has is not hashed: it is no headword unless it has a line mark.
    const HeadwordTable* table = current_table;
    if (table == nullptr || &block != table->block.get()) return Search_Block(block, headword);
    if (!table->headword_shapes.May_Hold(headword))
        return Has_Line_Mark(headword) ? Search_Block(block, headword) : 0;
    bool line_mark = false;
    const uint32_t hash = HeadwordTable::Hash_Of(headword, line_mark);
    if (line_mark) return Search_Block(block, headword);
    return table->Find(headword, hash);
}

long Find_Plain_Headword_Line(const Text& block, TextView headword) {
    const HeadwordTable* table = current_table;
    if (table == nullptr || &block != table->block.get()) return Search_Block(block, headword);
    if (!table->headword_shapes.May_Hold(headword)) return 0;
    return table->Find(headword, HeadwordTable::Hash_Of_Plain(headword));
}

HeadwordPartsProbe::HeadwordPartsProbe(const Text& block, TextView head) : block_(block), head_(head) {
    if (current_table == nullptr || &block != current_table->block.get()) return;
    table_ = current_table;
    head_hash_ = HeadwordTable::Fold_Text(HeadwordTable::kHashStart, head, head_mark_);
}

bool HeadwordPartsProbe::Holds(TextView tail) const {
    // The table stays the block's for as long as the block is current; a
    // probe made for another block, or a word with a line mark, is searched
    // as the joined word. A word without one, of a shape that no headword
    // has, is no headword.
    const HeadwordTable* table = static_cast<const HeadwordTable*>(table_);
    if (table != nullptr && table == current_table) {
        if (table->headword_shapes.May_Hold(head_, tail)) return Holds_In_Table(table, tail);
        if (!head_mark_ && !Has_Line_Mark(tail)) return false;
    }
    return Holds_Joined(tail);
}

bool HeadwordPartsProbe::Holds_Joined(TextView tail) const {
    thread_local Text joined;
    joined.assign(head_);
    joined.append(tail);
    return Find_Headword_Line(block_, joined) > 0;
}

bool HeadwordPartsProbe::Holds_In_Table(const void* of, TextView tail) const {
    const HeadwordTable* table = static_cast<const HeadwordTable*>(of);
    bool mark = head_mark_;
    const uint64_t folded = HeadwordTable::Fold_Text(head_hash_, tail, mark);
    if (mark) return Holds_Joined(tail);
    const size_t length = head_.size() + tail.size();
    const uint32_t hash = HeadwordTable::Finish_Hash(folded, length);
    const Text& text = *table->block;
    const uint8_t tag = HeadwordTable::Tag_Of(hash);
    for (size_t i = hash & table->mask;; i = (i + 1) & table->mask) {
        const uint8_t at = table->tags[i];
        if (at == 0) return false;
        if (at != tag) continue;
        const size_t line = table->slots[i].line;
        if (line + length < text.size() && text[line + length] == U';' &&
            Same_Chars(text.data() + line, head_.data(), head_.size()) &&
            Same_Chars(text.data() + line + head_.size(), tail.data(), tail.size()))
            return true;
    }
}

bool Block_Contains(const Text& block, TextView text) {
    HeadwordTable* table = current_table;
    const bool usable = table != nullptr && &block == table->block.get() && Has_Blank_Within_Line(text);
    if (!usable) return Contains(block, text);
    // A text that ends in a blank and holds another one ends, wherever it
    // occurs, at a blank that the text's last word stands before whole, as
    // that word stands after a blank: unless that word is among the words
    // before blanks, the text cannot occur.
    if (!text.empty() && text.back() == U' ') {
        const TextView before = text.substr(0, text.size() - 1);
        const size_t blank = before.rfind(U' ');
        if (blank != TextView::npos) {
            const uint32_t hash = Hash_Of_Word(before.substr(blank + 1));
            if (!table->words_before_blank_filter.May_Hold(hash) || !table->words_before_blanks.Holds(hash))
                return false;
        }
    }
    return Contains(table->Lines_With_Blanks(), text);
}

bool Block_May_Hold_Phrase_Of(const Text& block, TextView word) {
    const HeadwordTable* table = current_table;
    if (table == nullptr || &block != table->block.get()) return true;
    const uint32_t hash = Hash_Of_Word(word);
    return table->phrase_starts.May_Hold(hash) && table->first_words_of_phrases.Holds(hash);
}

namespace {

// Set_Index_Block_From_Bucket for lines of `size` characters, whose block
// `block_of_lines` makes when the bucket's table is not kept; `of_index`
// when they are the index's own lines.
template <typename MakeBlock>
void Set_Block_Of_Bucket(IndexLanguage language, long bucket, size_t size, bool of_index,
                         const MakeBlock& block_of_lines) {
    // A block too long for the table's positions, or of a bucket outside the
    // index, is not kept: it is set without a table and searched.
    if (bucket < 0 || bucket > kMaxIndexBuckets || size + 3 > std::numeric_limits<uint32_t>::max()) {
        Set_Numbered_Block(std::make_shared<const Text>(block_of_lines().text), ++last_serial);
        current_table = nullptr;
        return;
    }
    auto& list = Tables_Of(language);
    const size_t slot = static_cast<size_t>(bucket);
    if (slot >= list.size()) list.resize(slot + 1);
    KeptTable& kept = list[slot];
    const size_t block_size = size + 3;
    // Loading the index drops every table; a kept table of another length
    // than the bucket's lines is not the bucket's either.
    if (kept.table && kept.block_size != block_size) {
        table_chars -= kept.block_size;
        Drop_Table(kept);
    }
    if (!kept.table) {
        if (table_chars + block_size > kTableBudgetChars) Drop_All_Tables();
        table_chars += block_size;
        CountedBlock block = block_of_lines();
        // The table of the index's own lines is read from the tables file
        // where the build wrote one.
        if (of_index) kept.table = Table_From_File(language, bucket, block);
        TablesFile& file = Tables_File(language);
        if (kept.table) {
            ++file.read;
        } else {
            ++file.built;
            kept.table = Build_Table(std::move(block));
        }
        kept.block_size = static_cast<uint32_t>(block_size);
        kept.of_index = of_index;
    }
    HeadwordTable* table = kept.table.get();
    Lend_Numbered_Block(table->block.get(), table->serial);
    current_table = table;
}

}  // namespace

void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const Text& lines) {
    Set_Block_Of_Bucket(language, bucket, lines.size(), false, [&lines] { return Block_Of_Lines(lines); });
}

void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const IndexBucketSource& source) {
    Set_Block_Of_Bucket(language, bucket, source.Size(), source.of_index,
                        [&source] { return Block_Of_Lines(source); });
}

namespace {

// Makes the kept table `table` (one of the index's own lines) the current one.
void Set_Kept_Table(HeadwordTable* table) {
    table->Prefetch_Probe_Lines();
    Lend_Numbered_Block(table->block.get(), table->serial);
    current_table = table;
}

}  // namespace

bool Set_Kept_Index_Block(IndexLanguage language, long bucket) {
    const auto& list = Tables_Of(language);
    if (bucket < 0 || static_cast<size_t>(bucket) >= list.size()) return false;
    const KeptTable& kept = list[static_cast<size_t>(bucket)];
    if (!kept.table || !kept.of_index) return false;
    Set_Kept_Table(kept.table.get());
    return true;
}

bool Set_Kept_Index_Block_Of_Key(IndexLanguage language, const Text& key) {
    uint64_t packed = 0;
    return Pack_Bucket_Key(key, packed) && Set_Kept_Index_Block_Of_Packed_Key(language, packed);
}

bool Set_Kept_Index_Block_Of_Packed_Key(IndexLanguage language, uint64_t packed) {
    long bucket = 0;
    HeadwordTable* table = Tables_By_Key(language).Find(packed, bucket);
    // The bucket array must still reach the bucket, as for a switch by the
    // bucket's number.
    if (table == nullptr || !Index_Bucket_In_Array(language, bucket)) return false;
    Set_Kept_Table(table);
    return true;
}

void Name_Kept_Index_Block(IndexLanguage language, const Text& key, long bucket) {
    uint64_t packed = 0;
    if (!Pack_Bucket_Key(key, packed)) return;
    const auto& list = Tables_Of(language);
    if (bucket < 0 || static_cast<size_t>(bucket) >= list.size()) return;
    const KeptTable& kept = list[static_cast<size_t>(bucket)];
    if (kept.table && kept.of_index) Tables_By_Key(language).Add(packed, bucket, kept.table.get());
}

void Set_Index_Block_Without_Table(const Text& block) {
    // The same short block ("xxx") comes back for every key without a bucket.
    static std::shared_ptr<const Text> last;
    static uint64_t last_block_serial = 0;
    if (!last || *last != block) {
        last = std::make_shared<const Text>(block);
        last_block_serial = ++last_serial;
    }
    // `last` lives until the program ends, and a block it lets go is not
    // current: the new one is set right away.
    Lend_Numbered_Block(last.get(), last_block_serial);
    current_table = nullptr;
}

uint64_t Current_Index_Block_Serial() {
    // A block set elsewhere (or the array emptied) has no number: the block
    // numbered last stays alive while it is current, so its address names it.
    return IndexBlock.Current() != nullptr && IndexBlock.Current() == serial_block ? current_serial : 0;
}

void Forget_Headword_Tables() {
    Drop_All_Tables();
}

bool Bucket_Table_Is_Kept(IndexLanguage language, long bucket) {
    // The tests of Set_Index_Block_From_Bucket, without building anything.
    if (bucket <= 0 || bucket > kMaxIndexBuckets) return false;
    const std::vector<KeptTable>& list = Tables_Of(language);
    const size_t slot = static_cast<size_t>(bucket);
    return slot < list.size() && list[slot].table &&
           list[slot].block_size == Index_Bucket_Lines(language, bucket).size() + 3;
}

std::string Headword_Tables_File_Of(const IndexLayout& layout, std::string_view index_bytes) {
    const size_t buckets = layout.spans.size();
    std::string head(kTablesMark, sizeof kTablesMark);
    Put(head, kTablesVersion);
    Put(head, static_cast<uint32_t>(buckets));
    Put(head, static_cast<uint64_t>(index_bytes.size()));
    Put(head, Checksum_Of(index_bytes));
    const size_t records_start = kTablesHeadFixed + 16 * buckets + 8;
    std::string records;
    std::vector<uint64_t> places(2 * buckets, 0);
    for (size_t b = 1; b <= buckets; ++b) {
        // The block as the program makes it of the bucket's source.
        const std::string_view framed = layout.Framed_Lines_Of(static_cast<long>(b), index_bytes);
        CountedBlock block;
        if (!framed.empty()) {
            block = Block_Of_Lines(IndexBucketSource{nullptr, framed, true});
        } else {
            const Text lines = From_Cp1252(layout.Lines_Of(static_cast<long>(b), index_bytes));
            if (lines.empty()) continue;
            block = Block_Of_Lines(lines);
        }
        if (block.text.size() > std::numeric_limits<uint32_t>::max()) continue;
        std::vector<uint32_t> blank_ranges;
        const std::unique_ptr<HeadwordTable> table = Build_Table(std::move(block), &blank_ranges);
        places[2 * (b - 1)] = records_start + records.size();
        const std::string record = Record_Of(*table, blank_ranges);
        places[2 * (b - 1) + 1] = record.size();
        records += record;
    }
    for (const uint64_t place : places)
        Put(head, place);
    Put(head, Checksum_Of(head));
    return head + records;
}

bool Use_Headword_Tables_File(IndexLanguage language, const std::string& path, uint64_t index_size,
                              uint64_t index_checksum) {
    Stop_Using_Headword_Tables_File(language);
    int error = 0;
    const int fd = Open_Regular_File(path, error);
    if (fd < 0) return false;
    char fixed[kTablesHeadFixed];
    bool usable = ::pread(fd, fixed, sizeof fixed, 0) == static_cast<ssize_t>(sizeof fixed) &&
                  std::memcmp(fixed, kTablesMark, sizeof kTablesMark) == 0 &&
                  Get<uint32_t>(fixed + 8) == kTablesVersion && Get<uint64_t>(fixed + 16) == index_size &&
                  Get<uint64_t>(fixed + 24) == index_checksum;
    const uint64_t buckets = usable ? Get<uint32_t>(fixed + 12) : 0;
    // The head in 8-byte words: the fixed part, two for each bucket's record
    // and the checksum, read into a buffer that is not cleared first.
    constexpr size_t kFixedWords = kTablesHeadFixed / 8;
    const size_t head_words = usable ? kFixedWords + 2 * buckets + 1 : 0;
    const std::unique_ptr<uint64_t[]> head(usable ? new (std::nothrow) uint64_t[head_words] : nullptr);
    usable = usable && head != nullptr;
    if (usable) {
        const char* bytes = reinterpret_cast<const char*>(head.get());
        const size_t size = 8 * head_words;
        usable = ::pread(fd, head.get(), size, 0) == static_cast<ssize_t>(size) &&
                 Checksum_Of(std::string_view(bytes, size - 8)) == Get<uint64_t>(bytes + size - 8);
    }
    std::vector<uint64_t> records;
    if (usable) {
        records.assign(head.get() + kFixedWords, head.get() + kFixedWords + 2 * buckets);
        // A file cut short ends before its last record does.
        uint64_t end = 8 * head_words;
        for (size_t b = 0; b < buckets; ++b)
            end = std::max(end, records[2 * b] + records[2 * b + 1]);
        struct stat status;
        usable = ::fstat(fd, &status) == 0 && static_cast<uint64_t>(status.st_size) == end;
    }
    if (!usable) {
        ::close(fd);
        return false;
    }
    TablesFile& file = Tables_File(language);
    file.fd = fd;
    file.records = std::move(records);
    return true;
}

void Stop_Using_Headword_Tables_File(IndexLanguage language) {
    TablesFile& file = Tables_File(language);
    if (file.fd >= 0) ::close(file.fd);
    file = TablesFile{};
}

HeadwordTableCounts Headword_Table_Counts(IndexLanguage language) {
    const TablesFile& file = Tables_File(language);
    return {file.read, file.built};
}

uint64_t Headword_Record_Checksum(std::string_view bytes) {
    uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                         0x082EFA98EC4E6C89ull};
    const size_t blocks = bytes.size() / 32;
    Record_Lanes(bytes.data(), blocks, lanes);
    size_t at = 32 * blocks;
    for (size_t j = 0; at < bytes.size(); at += 8, ++j) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min<size_t>(8, bytes.size() - at));
        lanes[j] = Record_Lane_Step(lanes[j], word, kRecordLaneKeys[j]);
    }
    uint64_t h = Final_Bit_Mix(bytes.size() ^ 0x9E3779B97F4A7C15ull);
    for (const uint64_t lane : lanes)
        h = Final_Bit_Mix(h ^ Final_Bit_Mix(lane));
    return h;
}

Text Headword_Tables_Name(TextView index_file_name) {
    const size_t dot = index_file_name.rfind(U'.');
    return Text(index_file_name.substr(0, dot == TextView::npos ? index_file_name.size() : dot)) + U".tbl";
}

}  // namespace quorva
