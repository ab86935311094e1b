// Start-up loading of the two dictionary index files into key buckets.
//
// Each index file is read line by line; a line goes into
// the bucket of its three-character key, and a new bucket starts whenever a
// line's key differs from the previous line's (the files are sorted, so the
// lines of one key stand together). Every key that opens a bucket is written
// into the language's key directory.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// The key directory of one language as a table: every bucket key is three
// characters, packed into one number, so a probe is a multiply and a look at
// one array, with no text hashed or compared. A key that does not pack (not
// three characters, or a character beyond the packed width) is kept in a
// plain map beside it; the built index has none.
class KeyTable {
  public:
    // Keeps the first bucket of a key that comes back.
    void emplace(const Text& key, long bucket) {
        uint64_t packed = 0;
        if (!Pack(key, packed)) {
            others_.emplace(key, bucket);
            return;
        }
        if (2 * (size_ + 1) > slots_.size()) Grow();
        if (Insert(packed, bucket)) ++size_;
    }
    long find(const Text& key) const {
        uint64_t packed = 0;
        if (!Pack(key, packed)) {
            auto it = others_.find(key);
            return it == others_.end() ? 0 : it->second;
        }
        if (slots_.empty()) return 0;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Spread(packed) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.key == 0) return 0;
            if (slot.key == packed) return slot.bucket;
        }
    }
    void clear() {
        slots_.clear();
        size_ = 0;
        others_.clear();
    }

  private:
    struct Slot {
        uint64_t key = 0;  // the packed key with its top bit set; 0 when empty
        long bucket = 0;
    };
    static constexpr uint64_t kUsed = 1ull << 63;

    static bool Pack(const Text& key, uint64_t& packed) {
        if (key.size() != 3) return false;
        packed = kUsed;
        for (size_t i = 0; i < 3; ++i) {
            if (key[i] >= (1u << 21)) return false;
            packed |= static_cast<uint64_t>(key[i]) << (21 * i);
        }
        return true;
    }
    // Every character of the key moves the low bits that pick the slot: the
    // third character, packed high, is folded down before the multiply, and
    // the product's high half after it (keys that differ only in their last
    // character would otherwise share one run of slots).
    static size_t Spread(uint64_t packed) {
        packed ^= packed >> 31;
        packed *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(packed ^ (packed >> 32));
    }
    bool Insert(uint64_t packed, long bucket) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Spread(packed) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.key == packed) return false;
            if (slot.key == 0) {
                slot = Slot{packed, bucket};
                return true;
            }
        }
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.key != 0) Insert(slot.key, slot.bucket);
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    std::unordered_map<Text, long> others_;
};

// The channel on which the index files are read.
constexpr int kLoadChannel = 1;

KeyTable& Key_Table(IndexLanguage language) {
    static KeyTable finnish, english;
    return language == IndexLanguage::Finnish ? finnish : english;
}

// The bytes of an index line that make its key, as Index_Key_Of_Line cuts
// them: up to and including the first ";", at most three, without blanks at
// either end. Empty when the line has no ";". Windows-1252 gives one
// character per byte, so the key compares and cuts the same in bytes.
std::string_view Key_Bytes_Of_Line(std::string_view line) {
    // Only a ";" among the first three bytes shortens the key; past them it
    // need only exist.
    size_t cut = 3;
    for (size_t i = 0; i < 3 && i < line.size(); ++i)
        if (line[i] == ';') {
            cut = i + 1;
            break;
        }
    if (cut == 3 && line.find(';') == std::string_view::npos) return {};
    std::string_view key = line.substr(0, cut);
    while (!key.empty() && key.front() == ' ')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ')
        key.remove_suffix(1);
    return key;
}

// Reads one index file line by line on `channel` into `buckets`, appending its
// keys to `directory` and `keys`. With `yield_per_key` the windows get a turn
// at every new key.
void Load_Index_File(int channel, TextView file_name, SafeArray<Text>& buckets, Text& directory,
                     KeyTable& keys, bool yield_per_key) {
    if (!Open_Channel(channel, file_name, ChannelMode::Input)) return;
    // A "close all files" run from the windows while the loader yields must
    // not cut the index short.
    ChannelHold hold(channel);

    // The file's bytes, split into lines here: kept alive by `contents`
    // while the loader yields.
    size_t pos = 0;
    const std::shared_ptr<const std::string> contents = Take_Rest_Of_Channel(channel, pos);
    const std::string_view bytes = contents ? std::string_view(*contents) : std::string_view();

    // The key bytes of the previous line (none before the first).
    char previous_key[3] = {};
    size_t previous_size = 0;
    long bucket = 0;
    // The lines of the current key as stored, each led by CR LF, decoded
    // into their bucket when the key changes: each line is decoded once and
    // each bucket allocated once, at its final size. Lines that stand one
    // after the other in the file, each after a CR LF, are that text as it
    // stands: they are kept as a run of the file's bytes, and copied into
    // `lines` only when a line breaks the run.
    std::string lines;
    size_t run_start = 0;
    size_t run_end = 0;  // run_start == run_end: no run
    auto copy_run = [&] {
        lines.append(bytes.data() + run_start, run_end - run_start);
        run_start = run_end = 0;
    };
    auto keep = [&](std::string_view line) {
        const size_t at = static_cast<size_t>(line.data() - bytes.data());
        const bool led_by_crlf = at >= 2 && bytes[at - 2] == '\r' && bytes[at - 1] == '\n';
        if (led_by_crlf && run_end != run_start && run_end == at - 2) {
            run_end = at + line.size();
            return;
        }
        copy_run();
        if (led_by_crlf) {
            run_start = at - 2;
            run_end = at + line.size();
        } else {
            lines += "\r\n";
            lines += line;
        }
    };
    auto flush = [&] {
        if (lines.empty() && run_end != run_start) {
            if (bucket >= 0 && bucket <= kMaxIndexBuckets)
                buckets[bucket] = From_Cp1252(bytes.substr(run_start, run_end - run_start));
            run_start = run_end = 0;
            return;
        }
        copy_run();
        if (bucket >= 0 && bucket <= kMaxIndexBuckets && !lines.empty()) buckets[bucket] = From_Cp1252(lines);
        lines.clear();
    };
    std::string_view line;
    while (Next_Line_Of(bytes, pos, line)) {
        // A line that cannot give a key (empty, no ";", blank headword) is
        // not part of the format and is skipped, so every directory entry
        // stays four characters long.
        const std::string_view key_bytes = Key_Bytes_Of_Line(line);
        if (key_bytes.size() < 2) continue;
        // Keys of two or three bytes, compared in place.
        const bool same_key = key_bytes.size() == previous_size && key_bytes[0] == previous_key[0] &&
                              key_bytes[1] == previous_key[1] &&
                              (previous_size == 2 || key_bytes[2] == previous_key[2]);
        if (!same_key) {
            flush();
            previous_size = key_bytes.copy(previous_key, sizeof previous_key);
            bucket += 1;
            Text key = From_Cp1252(key_bytes);
            if (key.size() == 2) key += U' ';
            directory += key;
            directory += U'*';
            keys.emplace(key, bucket);  // a key that comes back keeps its first bucket
            if (yield_per_key) Yield_To_Window();
        }
        // Lines of keys past the last bucket are dropped; their key still
        // stands in the directory.
        if (bucket <= kMaxIndexBuckets) keep(line);
    }
    flush();
    Close_Channel(channel);
}

}  // namespace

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
    Text key = Left(word, 3);
    if (Len(key) == 2)
        key += U";";
    else if (Len(key) == 1)
        key += U"; ";
    return key;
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
    FinnishIndex.ReDim(kMaxIndexBuckets);
    EnglishIndex.ReDim(kMaxIndexBuckets);
    Key_Table(IndexLanguage::Finnish).clear();
    Key_Table(IndexLanguage::English).clear();
    Forget_Index_Block();

    Load_Index_File(kLoadChannel, U"Finnish.db", FinnishIndex, FinnishIndexDir,
                    Key_Table(IndexLanguage::Finnish), true);

    Form1.Text2[1].Visible = true;
    Form1.Text2[3].Visible = true;
    Yield_To_Window();

    // The English directory is built aside and published at the end, so
    // that lookups made from the windows meanwhile find no half-loaded keys.
    Text english_directory = U"*";
    KeyTable english_keys;
    Load_Index_File(kLoadChannel, U"English.db", EnglishIndex, english_directory, english_keys, false);

    Close_All_Channels();
    EnglishIndexDir = std::move(english_directory);
    Key_Table(IndexLanguage::English) = std::move(english_keys);
    Forget_Index_Block();
    Yield_To_Window();
    for (long i = 0; i <= 3; ++i)
        Form1.Text2[i].Visible = false;
}

}  // namespace quorva
