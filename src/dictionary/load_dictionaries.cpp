// Start-up loading of the two dictionary index files into key buckets.
//
// A line of an index file goes into the bucket of its three-character key,
// and a new bucket starts whenever a line's key differs from the previous
// line's (the files are sorted, so the lines of one key stand together).
// Every key that opens a bucket is written into the language's key
// directory. Where each bucket's lines stand comes from the binary index the
// build wrote beside the file (index_file.h), so the start-up reads the two
// small binary indexes and decodes nothing: an index file is read, and a
// bucket's lines decoded, when a lookup first selects a bucket of it.
// FinnishIndex and EnglishIndex are sized to the buckets that keep lines and
// fill as their buckets are used (Index_Bucket_Lines).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/index_directory.h"
#include "dictionary/index_file.h"
#include "dictionary/lookup.h"
#include "dictionary/text_hash.h"
#include "runtime/channels.h"
#include "runtime/file_contents.h"
#include "runtime/yield.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// The key directory of one language as a table: every bucket key is three
// characters, packed into one number with its bucket, so a probe is a
// multiply and a look at one array, with no text hashed or compared. A slot
// is 8 bytes, so that the table of a language's few thousand keys stays in
// as few cache lines as it can: a switch of block looks one up. A key that
// does not pack (not three characters, or a character beyond 16 bits) or a
// bucket beyond 16 bits is kept in a plain map beside it; the built index
// has none.
class KeyTable {
  public:
    // Keeps the first bucket of a key that comes back.
    void emplace(TextView key, long bucket) {
        uint64_t packed = 0;
        if (!Pack(key, packed) || bucket < 1 || bucket > kMaxPackedBucket) {
            if (packed == 0 || Find_Packed(packed) == 0) others_.emplace(Text(key), bucket);
            return;
        }
        if (!others_.empty() && others_.count(Text(key)) != 0) return;
        if (2 * (size_ + 1) > slots_.size()) Grow();
        if (Insert(packed | static_cast<uint64_t>(bucket) << kBucketShift)) ++size_;
    }
    long find(const Text& key) const {
        uint64_t packed = 0;
        if (Pack(key, packed)) {
            const long bucket = Find_Packed(packed);
            if (bucket != 0 || others_.empty()) return bucket;
        }
        auto it = others_.find(key);
        return it == others_.end() ? 0 : it->second;
    }
    void clear() {
        slots_.clear();
        size_ = 0;
        others_.clear();
    }
    // Sizes an empty table for `count` keys at once: the size that growing
    // key by key would end at.
    void Reserve(size_t count) {
        if (!slots_.empty()) return;
        size_t capacity = 1024;
        while (2 * count > capacity)
            capacity *= 2;
        slots_.assign(capacity, 0);
    }

  private:
    // A slot: the packed key in the low 48 bits, its bucket (1 or more) in
    // the top 16; 0 when empty.
    static constexpr unsigned kBucketShift = 48;
    static constexpr uint64_t kKeyBits = (1ull << kBucketShift) - 1;
    static constexpr long kMaxPackedBucket = 0xFFFF;

    // Pack_Bucket_Key of a key (three characters; a word's key packs as the word).
    static bool Pack(TextView key, uint64_t& packed) { return key.size() == 3 && Pack_Word_Key(key, packed); }
    static size_t Spread(uint64_t packed) { return Spread_Bucket_Key(packed); }
    // The bucket of a packed key in the slots; 0 when they do not hold it.
    long Find_Packed(uint64_t packed) const {
        if (slots_.empty()) return 0;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Spread(packed) & mask;; i = (i + 1) & mask) {
            const uint64_t slot = slots_[i];
            if (slot == 0) return 0;
            if ((slot & kKeyBits) == packed) return static_cast<long>(slot >> kBucketShift);
        }
    }
    bool Insert(uint64_t entry) {
        const uint64_t packed = entry & kKeyBits;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Spread(packed) & mask;; i = (i + 1) & mask) {
            uint64_t& slot = slots_[i];
            if (slot == 0) {
                slot = entry;
                return true;
            }
            if ((slot & kKeyBits) == packed) return false;
        }
    }
    void Grow() {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
        for (const uint64_t slot : old)
            if (slot != 0) Insert(slot);
    }

    std::vector<uint64_t> slots_;
    size_t size_ = 0;
    std::unordered_map<Text, long> others_;
};

// The channel on which the index files are read.
constexpr int kLoadChannel = 1;

// The key tables of the two languages: at namespace scope, so that the
// lookup of a key on every switch of block tests no guard of a local static.
KeyTable finnish_key_table, english_key_table;

KeyTable& Key_Table(IndexLanguage language) {
    return language == IndexLanguage::Finnish ? finnish_key_table : english_key_table;
}

// A loaded index: where each bucket's lines stand in its file and, once a
// bucket is first decoded, the file's bytes (a run in one direction never
// looks into the other language's index, so that file is never read). The
// bytes stay as they are while the index is kept.
struct LoadedIndex {
    Text file_name;
    uint64_t size = 0;  // of the file the layout is for
    // The index file as its binary index names it (size and checksum), when
    // the layout came from there: the tables file must be made from it.
    bool from_binary = false;
    BinaryIndexSource source;
    bool read = false;  // the bytes were read, or their reading failed
    std::shared_ptr<const FileBytes> bytes;
    IndexLayout layout;
};

LoadedIndex& Loaded_Index(IndexLanguage language) {
    static LoadedIndex finnish, english;
    return language == IndexLanguage::Finnish ? finnish : english;
}

// The whole contents of a file of the program's folder, read on `channel`;
// null when it cannot be opened.
std::shared_ptr<const FileBytes> Read_On_Channel(int channel, TextView file_name) {
    if (!Open_Channel(channel, file_name, ChannelMode::Input)) return nullptr;
    size_t from = 0;
    std::shared_ptr<const FileBytes> bytes = Take_Rest_Of_Channel(channel, from);
    Close_Channel(channel);
    return bytes;
}

// Reads one index file on `channel`: the layout from its binary index when
// that is whole and was made from a file of this size (the file's bytes are
// read when a bucket is first decoded), else by splitting the file's lines.
// Fills `buckets` (sized to the buckets that keep lines, each decoded when
// first used), `directory` and `keys`. With `yield_per_key` the windows get a
// turn at every key.
void Load_Index_File(int channel, TextView file_name, SafeArray<Text>& buckets, Text& directory,
                     KeyTable& keys, LoadedIndex& loaded, bool yield_per_key) {
    loaded = LoadedIndex();
    buckets.ReDim(0);
    const long size = File_Length(file_name);
    if (size < 0) return;
    loaded.file_name = Text(file_name);
    loaded.size = static_cast<uint64_t>(size);
    const std::shared_ptr<const FileBytes> binary = Read_On_Channel(channel, Binary_Index_Name(file_name));
    loaded.from_binary = binary && Read_Binary_Index(*binary, loaded.size, loaded.layout) &&
                         Read_Binary_Index_Source(*binary, loaded.source);
    if (!loaded.from_binary) {
        loaded.read = true;
        loaded.bytes = File_Contents(file_name);
        if (!loaded.bytes) return;
        loaded.layout = Split_Index_Bytes(*loaded.bytes, kMaxIndexBuckets);
    }

    const IndexLayout& layout = loaded.layout;
    buckets.ReDim(static_cast<long>(layout.spans.size()));
    const size_t count = layout.Bucket_Count();
    // The keys decoded at once; the directory gains them a few dozen at a
    // time from a small buffer (no pass that clears its room first), or key
    // by key where the windows get a turn at every key and see it grow.
    const Text all_keys = From_Cp1252(std::string_view(layout.keys).substr(0, 3 * count));
    directory.reserve(directory.size() + 4 * count);
    keys.Reserve(count);
    Char entries[4 * 64];
    size_t filled = 0;
    for (size_t b = 0; b < count; ++b) {
        const TextView key = TextView(all_keys).substr(3 * b, 3);
        entries[filled] = key[0];
        entries[filled + 1] = key[1];
        entries[filled + 2] = key[2];
        entries[filled + 3] = U'*';
        filled += 4;
        if (filled == std::size(entries) || yield_per_key) {
            directory.append(entries, filled);
            filled = 0;
        }
        keys.emplace(key, static_cast<long>(b + 1));  // a key that comes back keeps its first bucket
        if (yield_per_key) Yield_To_Window();
    }
    directory.append(entries, filled);
}

// Reads the bytes of a loaded index's file. A file replaced since the
// start-up (another size) is split again, and used only when its keys are
// those loaded: the key directory stands for them.
void Read_Index_Bytes(IndexLanguage language, LoadedIndex& loaded) {
    loaded.read = true;
    if (loaded.file_name.empty()) return;  // nothing loaded
    std::shared_ptr<const FileBytes> bytes = File_Contents(loaded.file_name);
    if (!bytes) return;
    if (bytes->size() != loaded.size) {
        // The tables file was made from the file that was replaced.
        Stop_Using_Headword_Tables_File(language);
        IndexLayout layout = Split_Index_Bytes(*bytes, kMaxIndexBuckets);
        if (layout.keys != loaded.layout.keys) return;
        loaded.layout = std::move(layout);
    }
    loaded.bytes = std::move(bytes);
}

// Uses the tables file of a loaded index where the build wrote one for it;
// where it is missing or was made from another index file, the tables are
// built as the words need them, and the program says so once.
void Use_Tables_File_Of(IndexLanguage language, const LoadedIndex& loaded) {
    if (!loaded.from_binary) {
        Stop_Using_Headword_Tables_File(language);
        return;
    }
    const Text name = Headword_Tables_Name(loaded.file_name);
    const std::string path = Resolve_File(name);
    if (Use_Headword_Tables_File(language, path, loaded.source.size, loaded.source.checksum)) return;
    static bool noted[2] = {false, false};
    bool& note = noted[language == IndexLanguage::Finnish ? 0 : 1];
    if (note) return;
    note = true;
    std::fprintf(stderr,
                 "quorva: note: %s is missing or was not made from %s: the index tables are built as the "
                 "words need them, which is slower (build again to make the file anew)\n",
                 path.c_str(), To_Utf8(loaded.file_name).c_str());
}

}  // namespace

const Text& Index_Bucket_Lines(IndexLanguage language, long bucket) {
    SafeArray<Text>& buckets = language == IndexLanguage::Finnish ? FinnishIndex : EnglishIndex;
    const Text& lines = std::as_const(buckets)[bucket];
    // Every bucket of a loaded file holds a line, so an empty element that
    // the loaded index has lines for has not been decoded yet.
    if (!lines.empty() || !buckets.In_Range(bucket)) return lines;
    LoadedIndex& loaded = Loaded_Index(language);
    if (!loaded.read) Read_Index_Bytes(language, loaded);
    if (!loaded.bytes) return lines;
    const std::string_view bytes = loaded.layout.Lines_Of(bucket, *loaded.bytes);
    if (bytes.empty()) return lines;
    buckets[bucket] = From_Cp1252(bytes);
    return buckets[bucket];
}

IndexBucketSource Index_Bucket_Source(IndexLanguage language, long bucket) {
    const SafeArray<Text>& buckets = language == IndexLanguage::Finnish ? FinnishIndex : EnglishIndex;
    const bool in_array = buckets.In_Range(bucket);
    if (in_array && buckets[bucket].empty()) {
        LoadedIndex& loaded = Loaded_Index(language);
        if (!loaded.read) Read_Index_Bytes(language, loaded);
        if (loaded.bytes) {
            const std::string_view framed = loaded.layout.Framed_Lines_Of(bucket, *loaded.bytes);
            if (!framed.empty()) return IndexBucketSource{nullptr, framed, true};
        }
    }
    return IndexBucketSource{&Index_Bucket_Lines(language, bucket), {}, in_array};
}

bool Index_Bucket_In_Array(IndexLanguage language, long bucket) {
    return (language == IndexLanguage::Finnish ? FinnishIndex : EnglishIndex).In_Range(bucket);
}

Text Index_Key_Of_Line(TextView line) {
    // The text up to and including the first ";", cut to three characters.
    size_t semicolon = line.find(U';');
    if (semicolon == TextView::npos) return U"";
    TextView key = line.substr(0, std::min<size_t>(semicolon + 1, 3));
    while (!key.empty() && key.front() == U' ')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == U' ')
        key.remove_suffix(1);
    if (key.size() == 2) return Text(key) + U" ";
    if (key.size() != 3) return U"";
    return Text(key);
}

Text Index_Key_Of_Word(TextView word) {
    // Three characters stay within the text's own storage: no allocation.
    switch (word.size()) {
        case 0:
            return Text();
        case 1:
            return Text{word[0], U';', U' '};
        case 2:
            return Text{word[0], word[1], U';'};
        default:
            return Text(word.substr(0, 3));
    }
}

long Bucket_Of_Key(IndexLanguage language, const Text& key) {
    return Key_Table(language).find(key);
}

void Load_Dictionaries() {
    Close_All_Channels();
    Yield_To_Window();

    // Only the left notice shows while the Finnish file loads.
    Form1.Text2[1].Visible = false;
    Form1.Text2[3].Visible = false;

    FinnishIndexDir = U"*";
    EnglishIndexDir = U"*";
    Key_Table(IndexLanguage::Finnish).clear();
    Key_Table(IndexLanguage::English).clear();
    Forget_Index_Block();

    Stop_Using_Headword_Tables_File(IndexLanguage::Finnish);
    Load_Index_File(kLoadChannel, U"Finnish.db", FinnishIndex, FinnishIndexDir,
                    Key_Table(IndexLanguage::Finnish), Loaded_Index(IndexLanguage::Finnish), true);
    Use_Tables_File_Of(IndexLanguage::Finnish, Loaded_Index(IndexLanguage::Finnish));

    Form1.Text2[1].Visible = true;
    Form1.Text2[3].Visible = true;
    Yield_To_Window();

    // The English directory is built aside and published at the end, so
    // that lookups made from the windows meanwhile find no half-loaded keys.
    Text english_directory = U"*";
    KeyTable english_keys;
    LoadedIndex english_index;
    SafeArray<Text> english_buckets;
    Load_Index_File(kLoadChannel, U"English.db", english_buckets, english_directory, english_keys,
                    english_index, false);

    Close_All_Channels();
    EnglishIndex = std::move(english_buckets);
    Loaded_Index(IndexLanguage::English) = std::move(english_index);
    EnglishIndexDir = std::move(english_directory);
    Key_Table(IndexLanguage::English) = std::move(english_keys);
    Forget_Index_Block();
    Use_Tables_File_Of(IndexLanguage::English, Loaded_Index(IndexLanguage::English));
    Yield_To_Window();
    for (long i = 0; i <= 3; ++i)
        Form1.Text2[i].Visible = false;
}

}  // namespace quorva
