#include "runtime/list_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/fast_find.h"

namespace quorva {

uint64_t ListText::New_Stamp() {
    static uint64_t next = 0;
    return ++next;
}

namespace {

// The hash of a run or a word: Key_Of_Word, and a fixed value for the empty
// one (a doubled separator is a run too).
inline uint32_t Run_Key(const Char* text, size_t length) {
    return length == 0 ? 0x9E3779B9u : Key_Of_Word(text, length);
}

// The runs of one list between an opening and a closing character: for
// every `open` at position p, the characters from p + 1 up to the first
// `close` after p. A run is kept once, with its first start, so a word
// without `close` is found at the position where a search of the list finds
// open + word + close. Runs are kept as (hash, start, length) in a flat table
// of open addressing, at most a quarter full, whose characters the index
// reads in the list while it works: a word is one probe or two, hit or miss.
//
// Most words asked about are in no run. Before the word is hashed, a bit set
// over the runs' lengths and first two characters (four bits a slot, so at
// most one in sixteen is set) turns most of them away in one bit test; only
// a word of the length and first letters of some run is hashed and probed.
class RunIndex {
  public:
    RunIndex(uint64_t stamp, Char open, Char close)
        : stamp_(stamp), open_(open), close_(close), slots_(16), tags_(16, 0), mask_(15), gate_(1, 0) {}

    bool Serves(uint64_t stamp, Char open, Char close) const {
        return stamp_ == stamp && open_ == open && close_ == close;
    }

    // Takes in what was appended to the list since the last call.
    void Catch_Up(TextView list) {
        if (open_ == close_) return Catch_Up_Between_Separators(list);
        const Char* text = list.data();
        for (size_t i = scanned_; i < list.size(); ++i) {
            const Char c = list[i];
            if (c == close_) {
                for (size_t start : pending_)
                    Insert(text, start + 1, i - start - 1);
                pending_.clear();
            }
            if (c == open_) pending_.push_back(i);
        }
        scanned_ = list.size();
    }

    // The same for a list of one separator (" a b ", "*a*b*"): a run is the
    // stretch between two neighbouring separators, so the scan goes from
    // separator to separator, four characters at a time. `pending_` holds
    // the last separator met, as the general scan leaves it.
    void Catch_Up_Between_Separators(TextView list) {
        const Char* text = list.data();
        for (size_t i = Find_Char(list, close_, scanned_); i != TextView::npos;
             i = Find_Char(list, close_, i + 1)) {
            if (!pending_.empty()) Insert(text, pending_.back() + 1, i - pending_.back() - 1);
            pending_.assign(1, i);
        }
        scanned_ = list.size();
    }

    // The 1-based position of the `open` before the first run equal to
    // `word` (the start of the run, 0-based), or 0.
    // Most words asked about are in no run and meet a free slot before any
    // slot of their tag: that path reads the tags only and calls nothing,
    // and the slots themselves are compared out of line.
    long Find(TextView list, TextView word) const {
        if (!Gate_Holds(word.data(), word.size())) return 0;
        const uint32_t hash = Run_Key(word.data(), word.size());
        const std::uint8_t tag = Tag_Of_Key(hash);
        for (size_t i = First_Slot(hash); tags_[i] != 0; i = (i + 1) & mask_) {
            if (tags_[i] == tag) return Find_From(i, list, word, hash);
        }
        return 0;
    }

    size_t Scanned() const { return scanned_; }
    uint64_t Stamp() const { return stamp_; }

  private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t start = 0;  // 0: a free slot (a run starts after its `open`)
        uint32_t length = 0;
    };

    // Find from slot `i` on, whose tag is the word's.
    [[gnu::noinline]] long Find_From(size_t i, TextView list, TextView word, uint32_t hash) const {
        const Char* text = list.data();
        const size_t length = word.size();
        const std::uint8_t tag = Tag_Of_Key(hash);
        for (; tags_[i] != 0; i = (i + 1) & mask_) {
            if (tags_[i] != tag) continue;
            const Slot& slot = slots_[i];
            if (slot.hash == hash && slot.length == length && Same(text + slot.start, word.data(), length))
                return static_cast<long>(slot.start);
        }
        return 0;
    }

    // Key_Of_Word mixes its high bits into the low ones: they pick the slot.
    size_t First_Slot(uint32_t hash) const { return hash & mask_; }

    // The bit of a run or a word in the gate: its length and its first two
    // characters (none of an empty run, one of a run of one), mixed by a
    // multiplication whose top bits pick the bit.
    size_t Gate_Bit(const Char* text, size_t length) const {
        const uint64_t first = length > 0 ? static_cast<uint32_t>(text[0]) : 0;
        const uint64_t second = length > 1 ? static_cast<uint32_t>(text[1]) : 0;
        const uint64_t key = first | (second << 21) | (static_cast<uint64_t>(length) << 42);
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> gate_shift_);
    }
    bool Gate_Holds(const Char* text, size_t length) const {
        const size_t bit = Gate_Bit(text, length);
        return (gate_[bit >> 6] >> (bit & 63)) & 1;
    }
    void Gate_Add(const Char* text, size_t length) {
        const size_t bit = Gate_Bit(text, length);
        gate_[bit >> 6] |= uint64_t{1} << (bit & 63);
    }
    static bool Same(const Char* a, const Char* b, size_t length) {
        for (size_t k = 0; k < length; ++k)
            if (a[k] != b[k]) return false;
        return true;
    }

    // Adds the run at `start` unless an equal run is kept already.
    void Insert(const Char* text, size_t start, size_t length) {
        const uint32_t hash = Run_Key(text + start, length);
        size_t i = First_Slot(hash);
        for (; tags_[i] != 0; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.hash == hash && slot.length == length && Same(text + slot.start, text + start, length))
                return;
        }
        slots_[i] = Slot{hash, static_cast<uint32_t>(start), static_cast<uint32_t>(length)};
        tags_[i] = Tag_Of_Key(hash);
        Gate_Add(text + start, length);
        if (4 * ++used_ > slots_.size()) Grow(text);
    }

    // Twice as many slots, the kept runs placed in them again by their
    // hashes, and a gate of twice as many bits made anew from them.
    void Grow(const Char* text) {
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        tags_.assign(slots_.size(), 0);
        mask_ = slots_.size() - 1;
        gate_.assign(slots_.size() / 16, 0);
        --gate_shift_;
        for (const Slot& slot : old) {
            if (slot.start == 0) continue;
            size_t i = First_Slot(slot.hash);
            while (tags_[i] != 0)
                i = (i + 1) & mask_;
            slots_[i] = slot;
            tags_[i] = Tag_Of_Key(slot.hash);
            Gate_Add(text + slot.start, slot.length);
        }
    }

    uint64_t stamp_;
    Char open_, close_;
    size_t scanned_ = 0;
    std::vector<size_t> pending_;
    std::vector<Slot> slots_;
    std::vector<std::uint8_t> tags_;  // Tag_Of_Key of each slot's hash, 0 for a free one
    size_t mask_;
    size_t used_ = 0;
    // Four bits a slot: 64 for the first 16 slots, picked by the top six
    // bits of Gate_Bit's product, one bit fewer shifted away at every growth.
    std::vector<uint64_t> gate_;
    unsigned gate_shift_ = 58;
};

// The indexes in use, the most recently found by a search last. A list that
// is replaced leaves its index behind, so the number kept is bounded.
constexpr size_t kIndexesKept = 48;
std::vector<std::unique_ptr<RunIndex>>& Indexes() {
    static std::vector<std::unique_ptr<RunIndex>> indexes;
    return indexes;
}

// Runs as long as the 32-bit starts of the slots hold are indexed; a longer
// list (never met in practice) is searched.
constexpr size_t kLongestIndexedList = size_t{1} << 31;

// The index last used for a stamp, by the stamp's low bits, so that the
// lists asked about in turn are found without a search of the indexes.
constexpr size_t kRecentSlots = 64;
RunIndex* recent_indexes[kRecentSlots] = {};

size_t Recent_Slot(uint64_t stamp, Char open, Char close) {
    return static_cast<size_t>(stamp ^ (static_cast<uint64_t>(open) * 7) ^
                               (static_cast<uint64_t>(close) * 13)) %
           kRecentSlots;
}

// Finds the index for the list among those kept, or makes one; kept out of
// line, so that the common case, the index in its recent slot, stays small.
[[gnu::noinline]] RunIndex& Find_Or_Make_Index(RunIndex*& recent, const ListText& list, Char open,
                                               Char close) {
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

inline RunIndex& Index_For(const ListText& list, Char open, Char close) {
    RunIndex*& recent = recent_indexes[Recent_Slot(list.Stamp(), open, close)];
    if (recent != nullptr && recent->Serves(list.Stamp(), open, close)) return *recent;
    return Find_Or_Make_Index(recent, list, open, close);
}

// A word of one run whose list has no index in its recent slot, or one that
// has grown since the index took it in: the index is found or made, and
// extended.
[[gnu::noinline]] long Find_Run_Catching_Up(const ListText& list, Char open, TextView word, Char close) {
    const Text& text = list.str();
    RunIndex& index = Index_For(list, open, close);
    if (index.Scanned() < text.size()) index.Catch_Up(text);
    return index.Find(text, word);
}

// The plain search: for a word holding `close`, which may span several
// runs (a phrase tested against a blank-framed list), and for a list too
// long to index. A framed word of the usual length is put together on the
// stack.
[[gnu::noinline]] long Search_Between(const Text& text, Char open, TextView word, Char close) {
    size_t p;
    Char framed[64];
    if (word.size() + 2 <= std::size(framed)) {
        framed[0] = open;
        std::copy(word.begin(), word.end(), framed + 1);
        framed[word.size() + 1] = close;
        p = Find_Text(text, TextArg(framed, word.size() + 2));
    } else {
        Text sought;
        sought.reserve(word.size() + 2);
        sought += open;
        sought += word;
        sought += close;
        p = Find_Text(text, sought);
    }
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

// A word that holds the separator spans several runs of the list: " a b "
// stands in the list only where " a " and " b " do (they share the blank
// between them), so a word with a part the index lacks is turned away
// without the plain search of the whole list. An empty part (a doubled or
// an outer separator) says nothing.
[[gnu::noinline]] long Search_Phrase(const ListText& list, Char separator, TextView word) {
    const Text& text = list.str();
    RunIndex& index = Index_For(list, separator, separator);
    if (index.Scanned() < text.size()) index.Catch_Up(text);
    for (size_t from = 0; from < word.size();) {
        size_t to = Find_Char(word, separator, from);
        if (to == TextView::npos) to = word.size();
        if (to > from &&
            index.Find(text, word.substr(from, to - from)) == 0)
            return 0;
        from = to + 1;
    }
    return Search_Between(text, separator, word, separator);
}

// A word that holds `close` is no single run: it is searched for.
[[gnu::noinline]] long Search_Holding_Close(const ListText& list, Char open, TextView word, Char close) {
    return open == close ? Search_Phrase(list, close, word) : Search_Between(list.str(), open, word, close);
}

}  // namespace

void Drop_List_Indexes(const ListText& list) {
    auto& indexes = Indexes();
    for (size_t i = indexes.size(); i-- > 0;) {
        if (indexes[i]->Stamp() != list.Stamp()) continue;
        for (RunIndex*& slot : recent_indexes)
            if (slot == indexes[i].get()) slot = nullptr;
        indexes.erase(indexes.begin() + static_cast<long>(i));
    }
}

long Find_Between(const ListText& list, Char open, TextView word, Char close) {
    const Text& text = list.str();
    if (text.size() >= kLongestIndexedList) return Search_Between(text, open, word, close);
    // A word holding `close` is no single run. Any other is looked for among
    // the runs by its length and three of its letters, whatever its length.
    if (Holds_Char(word, close)) return Search_Holding_Close(list, open, word, close);
    // Most questions find the list's index in its recent slot, up to date;
    // every other case leaves through a call at the end, so that this path
    // saves no registers.
    const RunIndex* recent = recent_indexes[Recent_Slot(list.Stamp(), open, close)];
    if (recent == nullptr || !recent->Serves(list.Stamp(), open, close) || recent->Scanned() < text.size())
        return Find_Run_Catching_Up(list, open, word, close);
    return recent->Find(text, word);
}

}  // namespace quorva
