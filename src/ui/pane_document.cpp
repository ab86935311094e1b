#include "ui/pane_document.h"

#include <algorithm>

namespace quorva {

namespace {

constexpr size_t kNoBlock = static_cast<size_t>(-1);

bool Is_High_Surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Where the block after the one starting at `start` begins, or kNoBlock
// when that block is the last. A line break ends a block; a line longer than
// kMaxBlock is cut after its last blank in the second half of the block, or
// at kMaxBlock units when it has none there, never inside a surrogate pair.
size_t Next_Block(std::u16string_view text, size_t start) {
    constexpr size_t kMax = PaneDocument::kMaxBlock;
    std::u16string_view window = text.substr(start, kMax + 1);
    size_t line_end = window.find(u'\n');
    if (line_end != std::u16string_view::npos) return start + line_end + 1;
    if (text.size() - start <= kMax) return kNoBlock;
    size_t blank = window.substr(0, kMax).rfind(u' ');
    if (blank != std::u16string_view::npos && blank >= kMax / 2) return start + blank + 1;
    size_t cut = start + kMax;
    if (Is_High_Surrogate(text[cut - 1])) --cut;
    return cut;
}

}  // namespace

PaneDocument::PaneDocument() {
    Set_Text({});
}

void PaneDocument::Set_Text(std::u16string text) {
    text_ = std::move(text);
    starts_.clear();
    starts_.push_back(0);
    Split(0, kNoBlock, starts_);
    starts_.shrink_to_fit();
    rows_.assign(starts_.size(), 0);
    rows_.shrink_to_fit();
    for (size_t i = 0; i < starts_.size(); ++i)
        rows_[i] = -Estimate(i);
    Rebuild_Sums();
    Clear_History();
}

// Appends to `out` the starts of the blocks after the one starting at
// `from`, up to the end of the text (`to` is kNoBlock) or up to `to`.
void PaneDocument::Split(size_t from, size_t to, std::vector<uint32_t>& out) const {
    for (size_t next = Next_Block(text_, from); next != kNoBlock && next < to; next = Next_Block(text_, next))
        out.push_back(static_cast<uint32_t>(next));
}

size_t PaneDocument::Block_Start(size_t block) const {
    return block < starts_.size() ? starts_[block] : text_.size();
}

size_t PaneDocument::Block_End(size_t block) const {
    if (block + 1 >= starts_.size()) return text_.size();
    size_t next = starts_[block + 1];
    return text_[next - 1] == u'\n' ? next - 1 : next;
}

std::u16string_view PaneDocument::Block_Text(size_t block) const {
    size_t start = Block_Start(block);
    return std::u16string_view(text_).substr(start, Block_End(block) - start);
}

size_t PaneDocument::Block_At(size_t position) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    return it == starts_.begin() ? 0 : static_cast<size_t>(it - starts_.begin()) - 1;
}

// ---- rows ------------------------------------------------------------------------------

int PaneDocument::Estimate(size_t block) const {
    if (chars_per_row_ == 0) return 1;
    size_t length = Block_End(block) - Block_Start(block);
    return static_cast<int>(std::max<size_t>(1, (length + chars_per_row_ - 1) / chars_per_row_));
}

void PaneDocument::Reset_Rows(size_t chars_per_row) {
    chars_per_row_ = chars_per_row;
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = -Estimate(i);
    Rebuild_Sums();
}

int PaneDocument::Rows(size_t block) const {
    if (block >= rows_.size()) return 1;
    return rows_[block] > 0 ? rows_[block] : -rows_[block];
}

bool PaneDocument::Rows_Exact(size_t block) const {
    return block < rows_.size() && rows_[block] > 0;
}

void PaneDocument::Set_Rows(size_t block, int rows) {
    if (block >= rows_.size()) return;
    rows = std::max(1, rows);
    int64_t delta = rows - Rows(block);
    rows_[block] = rows;
    if (delta != 0) Add_Row_Delta(block, delta);
}

void PaneDocument::Rebuild_Sums() {
    size_t n = rows_.size();
    sums_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        sums_[i] += Rows(i - 1);
        size_t parent = i + (i & (~i + 1));
        if (parent <= n) sums_[parent] += sums_[i];
    }
}

void PaneDocument::Add_Row_Delta(size_t block, int64_t delta) {
    for (size_t i = block + 1; i < sums_.size(); i += i & (~i + 1))
        sums_[i] += delta;
}

int64_t PaneDocument::Rows_Before(size_t block) const {
    int64_t sum = 0;
    for (size_t i = std::min(block, rows_.size()); i > 0; i -= i & (~i + 1))
        sum += sums_[i];
    return sum;
}

size_t PaneDocument::Block_At_Row(int64_t row, int* row_in_block) const {
    size_t n = rows_.size();
    if (row < 0) row = 0;
    // The largest count of whole blocks whose rows end at or before `row`.
    size_t found = 0;
    int64_t before = 0;
    size_t step = 1;
    while (step * 2 <= n)
        step *= 2;
    for (; step > 0; step /= 2) {
        if (found + step <= n && before + sums_[found + step] <= row) {
            found += step;
            before += sums_[found];
        }
    }
    if (found >= n) {
        if (row_in_block) *row_in_block = Rows(n - 1) - 1;
        return n - 1;
    }
    if (row_in_block) *row_in_block = static_cast<int>(row - before);
    return found;
}

// ---- editing ---------------------------------------------------------------------------

PaneDocument::Change PaneDocument::Apply(size_t from, size_t to, std::u16string_view with) {
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    // A text that grows gets room for more, so that typing into a long text
    // does not double its buffer at the first key.
    size_t need = text_.size() - (to - from) + with.size();
    if (need > text_.capacity()) text_.reserve(need + need / 32 + 1024);
    text_.replace(from, to - from, with);
    Reindex(from, to, with.size());
    return Change{from, to - from, with.size()};
}

// Brings the block index up to date after [from, old_to) of the old text
// became `added` units. The blocks are cut again from the block of the edit
// on, until a cut meets an old block start past the edit: from there on the
// text, and so every later cut, is the same as before, shifted.
void PaneDocument::Reindex(size_t from, size_t old_to, size_t added) {
    const int64_t delta = static_cast<int64_t>(added) - static_cast<int64_t>(old_to - from);
    // A block cut short of its line's end is cut by what follows it up to
    // kMaxBlock units on: an edit there may move the cut.
    size_t first = Block_At(from);
    while (first > 0 && text_[starts_[first] - 1] != u'\n' && starts_[first - 1] + kMaxBlock >= from)
        --first;
    size_t kept = Block_At(old_to) + 1;  // the first old block that starts after the edit
    const size_t old_count = starts_.size();
    std::vector<uint32_t> cuts;
    bool met = false;
    for (size_t next = Next_Block(text_, starts_[first]); next != kNoBlock; next = Next_Block(text_, next)) {
        while (kept < old_count && static_cast<int64_t>(starts_[kept]) + delta < static_cast<int64_t>(next))
            ++kept;
        if (kept < old_count && static_cast<int64_t>(starts_[kept]) + delta == static_cast<int64_t>(next)) {
            met = true;
            break;
        }
        cuts.push_back(static_cast<uint32_t>(next));
    }
    if (!met) kept = old_count;

    // In place, so that an edit in a pane of many lines allocates nothing.
    const auto gone_from = static_cast<ptrdiff_t>(first) + 1, gone_to = static_cast<ptrdiff_t>(kept);
    starts_.erase(starts_.begin() + gone_from, starts_.begin() + gone_to);
    starts_.insert(starts_.begin() + gone_from, cuts.begin(), cuts.end());
    for (size_t i = first + 1 + cuts.size(); i < starts_.size(); ++i)
        starts_[i] = static_cast<uint32_t>(static_cast<int64_t>(starts_[i]) + delta);
    rows_.erase(rows_.begin() + gone_from - 1, rows_.begin() + gone_to);
    rows_.insert(rows_.begin() + gone_from - 1, cuts.size() + 1, 0);
    for (size_t i = first; i <= first + cuts.size(); ++i)
        rows_[i] = -Estimate(i);
    Rebuild_Sums();
}

PaneDocument::Change PaneDocument::Replace(size_t from, size_t to, std::u16string_view with, EditKind kind) {
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    if (from == to && with.empty()) return Change{from, 0, 0};
    for (const Step& step : redo_)
        history_units_ -= step.text.size();
    redo_.clear();

    Step* last = undo_.empty() ? nullptr : &undo_.back();
    bool merge = merge_open_ && kind != EditKind::Other && kind == last_kind_ && last;
    std::u16string_view removed = std::u16string_view(text_).substr(from, to - from);
    if (merge && kind == EditKind::Typing)
        merge = from == to && last->position + last->length == from;
    else if (merge && kind == EditKind::Backspace)
        merge = with.empty() && last->length == 0 && to == last->position;
    else if (merge && kind == EditKind::Delete)
        merge = with.empty() && last->length == 0 && from == last->position;

    if (merge) {
        if (kind == EditKind::Typing) {
            last->length += with.size();
        } else if (kind == EditKind::Backspace) {
            last->text.insert(0, removed);
            last->position = from;
        } else {
            last->text.append(removed);
        }
        history_units_ += removed.size();
    } else {
        Step step;
        step.position = from;
        step.length = with.size();
        step.text.assign(removed);
        step.caret_before = kind == EditKind::Delete ? from : to;
        history_units_ += step.text.size();
        undo_.push_back(std::move(step));
    }
    Change change = Apply(from, to, with);
    undo_.back().caret_after = from + with.size();
    merge_open_ = kind != EditKind::Other;
    last_kind_ = kind;
    Keep_Budget();
    return change;
}

bool PaneDocument::Undo(Change* change, size_t* caret) {
    merge_open_ = false;
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    std::u16string now = text_.substr(step.position, step.length);
    Change done = Apply(step.position, step.position + step.length, step.text);
    if (change) *change = done;
    if (caret) *caret = step.caret_before;
    history_units_ += now.size();
    history_units_ -= step.text.size();
    step.length = step.text.size();
    step.text = std::move(now);
    redo_.push_back(std::move(step));
    Keep_Budget();
    return true;
}

bool PaneDocument::Redo(Change* change, size_t* caret) {
    merge_open_ = false;
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    std::u16string now = text_.substr(step.position, step.length);
    Change done = Apply(step.position, step.position + step.length, step.text);
    if (change) *change = done;
    if (caret) *caret = step.caret_after;
    history_units_ += now.size();
    history_units_ -= step.text.size();
    step.length = step.text.size();
    step.text = std::move(now);
    undo_.push_back(std::move(step));
    Keep_Budget();
    return true;
}

// The oldest undo steps go first; a history that is still over the budget
// (one step larger than all of it) is dropped whole, as no part of it can be
// taken back without the steps before it.
void PaneDocument::Keep_Budget() {
    while (history_units_ > kUndoBudget && !undo_.empty()) {
        history_units_ -= undo_.front().text.size();
        undo_.pop_front();
    }
    if (history_units_ > kUndoBudget) Clear_History();
}

void PaneDocument::Clear_History() {
    undo_.clear();
    redo_.clear();
    history_units_ = 0;
    merge_open_ = false;
}

}  // namespace quorva
