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
// characters the index reads through `text` while it works.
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
                for (size_t start : pending_)
                    runs_.insert(Pack(start + 1, i - start - 1));
                pending_.clear();
            }
            if (c == open_) pending_.push_back(i);
        }
        scanned_ = list.size();
    }

    // The position (0-based) of the `open` before the first run equal to
    // `word`, or npos.
    size_t Find(TextView list, TextView word) {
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

    struct Hash {
        using is_transparent = void;
        const RunIndex* index;
        size_t operator()(uint64_t run) const { return std::hash<TextView>{}(index->View(run)); }
        size_t operator()(TextView word) const { return std::hash<TextView>{}(word); }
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
    std::unordered_set<uint64_t, Hash, Equal> runs_;
};

// The indexes in use, the most recently used last. A list that is replaced
// leaves its index behind, so the number kept is bounded.
constexpr size_t kIndexesKept = 48;
std::vector<std::unique_ptr<RunIndex>>& Indexes() {
    static std::vector<std::unique_ptr<RunIndex>> indexes;
    return indexes;
}

// Runs as long as the length field holds are indexed; a longer list (never
// met in practice) is searched.
constexpr size_t kLongestIndexedList = size_t{1} << 24;

RunIndex& Index_For(const ListText& list, Char open, Char close) {
    auto& indexes = Indexes();
    for (size_t i = indexes.size(); i-- > 0;) {
        if (!indexes[i]->Serves(list.Stamp(), open, close)) continue;
        // Same stamp: only appends since, so the index is extended.
        if (i + 1 != indexes.size()) {
            std::unique_ptr<RunIndex> used = std::move(indexes[i]);
            indexes.erase(indexes.begin() + static_cast<long>(i));
            indexes.push_back(std::move(used));
        }
        return *indexes.back();
    }
    if (indexes.size() >= kIndexesKept) indexes.erase(indexes.begin());
    indexes.push_back(std::make_unique<RunIndex>(list.Stamp(), open, close));
    return *indexes.back();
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
