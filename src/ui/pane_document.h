// The text of a multi-line pane as the window's pane widget keeps it: one
// UTF-16 buffer with "\n" line breaks, an index of where each block starts,
// the number of screen rows each block takes, and a bounded undo history.
//
// A block is a line of the text, or a piece of a long line: a line longer
// than kMaxBlock units is cut, after a blank where there is one, so that the
// widget never lays out more than one block's worth of text at a time. A
// pane of hundreds of thousands of lines costs its text and a few bytes a
// block; nothing is kept per character beyond the text itself.
//
// The rows of a block are an estimate from its length until the widget has
// laid the block out and set the exact count; a running sum over the blocks
// maps a scroll position in rows to a block and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

class PaneDocument {
  public:
    // The longest block, in UTF-16 units.
    static constexpr size_t kMaxBlock = 2048;
    // The undo history keeps at most this many units of removed text (8 MB);
    // the oldest steps go first.
    static constexpr size_t kUndoBudget = size_t{4} << 20;

    // How an edit was made: consecutive typing, or consecutive deleting in
    // one direction, is taken back as one step.
    enum class EditKind { Other, Typing, Backspace, Delete };

    // What an edit changed: `removed` units at `position` were replaced by
    // `added` units.
    struct Change {
        size_t position = 0;
        size_t removed = 0;
        size_t added = 0;
    };

    PaneDocument();

    // Replaces the whole text and forgets the undo history.
    void Set_Text(std::u16string text);
    const std::u16string& Text() const { return text_; }
    size_t Size() const { return text_.size(); }

    size_t Block_Count() const { return starts_.size(); }
    size_t Block_Start(size_t block) const;
    // The end of the block's text, before its line break if it has one.
    size_t Block_End(size_t block) const;
    std::u16string_view Block_Text(size_t block) const;
    // The block that holds `position`: the last one that starts at or
    // before it.
    size_t Block_At(size_t position) const;

    // Rows: `chars_per_row` sets the estimate of blocks not laid out (0: one
    // row each) and makes every count an estimate again (the width changed).
    void Reset_Rows(size_t chars_per_row);
    int Rows(size_t block) const;
    bool Rows_Exact(size_t block) const;
    void Set_Rows(size_t block, int rows);
    // The rows of the blocks before `block`, and of all of them.
    int64_t Rows_Before(size_t block) const;
    int64_t Total_Rows() const { return Rows_Before(starts_.size()); }
    // The block that holds row `row` (counted from the top of the text) and
    // the row within it; rows past the end give the last block's last row.
    size_t Block_At_Row(int64_t row, int* row_in_block) const;

    // Replaces [from, to) with `with` and records the step for undo.
    Change Replace(size_t from, size_t to, std::u16string_view with, EditKind kind = EditKind::Other);
    // Takes back or redoes one step; returns false when there is none. The
    // change tells what moved, `caret` where the caret goes.
    bool Undo(Change* change, size_t* caret);
    bool Redo(Change* change, size_t* caret);
    bool Can_Undo() const { return !undo_.empty(); }
    bool Can_Redo() const { return !redo_.empty(); }
    // Ends the current typing step: the next typed text starts a new one.
    void Close_Step() { merge_open_ = false; }
    // Units of text the history holds.
    size_t History_Units() const { return history_units_; }

  private:
    // One step: at `position`, `length` units of text now stand where
    // `text` stood (undo puts `text` back; redo likewise the other way).
    struct Step {
        size_t position = 0;
        size_t length = 0;
        std::u16string text;
        size_t caret_before = 0;
        size_t caret_after = 0;
    };

    Change Apply(size_t from, size_t to, std::u16string_view with);
    void Split(size_t from, size_t to, std::vector<uint32_t>& out) const;
    void Reindex(size_t from, size_t old_to, size_t added);
    int Estimate(size_t block) const;
    void Rebuild_Sums();
    void Add_Row_Delta(size_t block, int64_t delta);
    void Keep_Budget();
    void Clear_History();

    std::u16string text_;
    std::vector<uint32_t> starts_;
    std::vector<int32_t> rows_;  // > 0 exact, < 0 an estimate of -rows
    std::vector<int64_t> sums_;  // a Fenwick tree over the rows, 1-based
    size_t chars_per_row_ = 0;

    std::deque<Step> undo_;
    std::vector<Step> redo_;
    size_t history_units_ = 0;
    bool merge_open_ = false;
    EditKind last_kind_ = EditKind::Other;
};

}  // namespace quorva
