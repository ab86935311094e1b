#include "runtime/list_text.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "runtime/fast_find.h"

namespace quorva {

uint64_t ListText::New_Stamp() {
    static uint64_t next = 0;
    return ++next;
}

namespace {

// The runs of one list between an opening and a closing character: for
// every `open` at position p, the characters from p + 1 up to the first
// `close` after p. A run is kept once, with its first start, so a word
// without `close` is found at the position where a search of the list finds
// open + word + close. Runs are kept as (start, length) in the list, whose
// characters the index reads through `text` while it works. A filter of the
// runs' lengths and first and last characters turns most words that are no
// run away before any hash of the word.
class RunIndex {
  public:
    RunIndex(uint64_t stamp, Char open, Char close)
        : stamp_(stamp), open_(open), close_(close), runs_(16, Hash{this}, Equal{this}) {}

    bool Serves(uint64_t stamp, Char open, Char close) const {
        return stamp_ == stamp && open_ == open && close_ == close;
    }

    // Takes in what was appended to the list since the last call.
    void Catch_Up(TextView list) {
        text_ = list.data();
        for (size_t i = scanned_; i < list.size(); ++i) {
            const Char c = list[i];
            if (c == close_) {
                for (size_t start : pending_) {
                    runs_.insert(Pack(start + 1, i - start - 1));
                    if (i > start + 1) Set_Filter(TextView(list.data() + start + 1, i - start - 1));
                }
                pending_.clear();
            }
            if (c == open_) pending_.push_back(i);
        }
        scanned_ = list.size();
    }

    // The position (0-based) of the `open` before the first run equal to
    // `word`, or npos.
    size_t Find(TextView list, TextView word) {
        if (!word.empty() && !In_Filter(word)) return TextView::npos;
        text_ = list.data();
        auto it = runs_.find(word);
        return it == runs_.end() ? TextView::npos : Start_Of(*it) - 1;
    }

    size_t Scanned() const { return scanned_; }

  private:
    static constexpr int kLengthBits = 24;
    static uint64_t Pack(size_t start, size_t length) {
        return (static_cast<uint64_t>(start) << kLengthBits) | static_cast<uint64_t>(length);
    }
    static size_t Start_Of(uint64_t run) { return static_cast<size_t>(run >> kLengthBits); }
    static size_t Length_Of(uint64_t run) {
        return static_cast<size_t>(run & ((uint64_t{1} << kLengthBits) - 1));
    }
    TextView View(uint64_t run) const { return TextView(text_ + Start_Of(run), Length_Of(run)); }

    // A non-empty word's bit in the filter.
    static constexpr size_t kFilterBits = 1024;
    static size_t Filter_Bit(TextView word) {
        const size_t key =
            word.size() * 131 + static_cast<size_t>(word.front()) * 31 + static_cast<size_t>(word.back());
        return (key ^ (key >> 10)) % kFilterBits;
    }
    void Set_Filter(TextView run) {
        const size_t bit = Filter_Bit(run);
        filter_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    bool In_Filter(TextView word) const {
        const size_t bit = Filter_Bit(word);
        return ((filter_[bit / 64] >> (bit % 64)) & 1) != 0;
    }

    // FNV-1a over the characters: a word of a list is a few characters long.
    static size_t Hash_Of(TextView text) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (Char c : text)
            h = (h ^ static_cast<uint64_t>(c)) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }

    struct Hash {
        using is_transparent = void;
        const RunIndex* index;
        size_t operator()(uint64_t run) const { return Hash_Of(index->View(run)); }
        size_t operator()(TextView word) const { return Hash_Of(word); }
    };
    struct Equal {
        using is_transparent = void;
        const RunIndex* index;
        bool operator()(uint64_t a, uint64_t b) const { return index->View(a) == index->View(b); }
        bool operator()(uint64_t a, TextView b) const { return index->View(a) == b; }
        bool operator()(TextView a, uint64_t b) const { return a == index->View(b); }
    };

    uint64_t stamp_;
    Char open_, close_;
    const Char* text_ = nullptr;
    size_t scanned_ = 0;
    std::vector<size_t> pending_;
    uint64_t filter_[kFilterBits / 64] = {};
    std::unordered_set<uint64_t, Hash, Equal> runs_;
};

// The indexes in use, the most recently found by a search last. A list that
// is replaced leaves its index behind, so the number kept is bounded.
constexpr size_t kIndexesKept = 48;
std::vector<std::unique_ptr<RunIndex>>& Indexes() {
    static std::vector<std::unique_ptr<RunIndex>> indexes;
    return indexes;
}

// Runs as long as the length field holds are indexed; a longer list (never
// met in practice) is searched.
constexpr size_t kLongestIndexedList = size_t{1} << 24;

// The index last used for a stamp, by the stamp's low bits, so that the
// lists asked about in turn are found without a search of the indexes.
constexpr size_t kRecentSlots = 64;
RunIndex* recent_indexes[kRecentSlots] = {};

size_t Recent_Slot(uint64_t stamp, Char open, Char close) {
    return static_cast<size_t>(stamp ^ (static_cast<uint64_t>(open) * 7) ^
                               (static_cast<uint64_t>(close) * 13)) %
           kRecentSlots;
}

RunIndex& Index_For(const ListText& list, Char open, Char close) {
    RunIndex*& recent = recent_indexes[Recent_Slot(list.Stamp(), open, close)];
    if (recent != nullptr && recent->Serves(list.Stamp(), open, close)) return *recent;
    auto& indexes = Indexes();
    for (size_t i = indexes.size(); i-- > 0;) {
        if (!indexes[i]->Serves(list.Stamp(), open, close)) continue;
        // Same stamp: only appends since, so the index is extended.
        if (i + 1 != indexes.size()) {
            std::unique_ptr<RunIndex> used = std::move(indexes[i]);
            indexes.erase(indexes.begin() + static_cast<long>(i));
            indexes.push_back(std::move(used));
        }
        recent = indexes.back().get();
        return *recent;
    }
    if (indexes.size() >= kIndexesKept) {
        // The slots hold no index that is gone.
        for (RunIndex*& slot : recent_indexes)
            if (slot == indexes.front().get()) slot = nullptr;
        indexes.erase(indexes.begin());
    }
    indexes.push_back(std::make_unique<RunIndex>(list.Stamp(), open, close));
    recent = indexes.back().get();
    return *recent;
}

}  // namespace

long Find_Between(const ListText& list, Char open, TextView word, Char close) {
    const Text& text = list.str();
    if (word.find(close) != TextView::npos || text.size() >= kLongestIndexedList) {
        Text sought;
        sought.reserve(word.size() + 2);
        sought += open;
        sought += word;
        sought += close;
        size_t p = Find_Text(text, sought);
        return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
    }
    RunIndex& index = Index_For(list, open, close);
    if (index.Scanned() < text.size()) index.Catch_Up(text);
    size_t p = index.Find(text, word);
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

}  // namespace quorva
