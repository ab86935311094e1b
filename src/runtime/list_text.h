// A text that the rules test over and over while it seldom changes: a word
// list, the table of irregular verbs, the words met so far in a run. It reads
// as a Text wherever one is read (InStr, Contains, Mid, comparisons, "+"),
// but every change goes through its own operators, so that an index made
// from it can tell in one comparison whether it still stands for the text:
//
// - Stamp() changes with every change but an append, and no two lists share
//   a stamp (a copy gets a stamp of its own);
// - so a list with the stamp and the length an index was made at holds the
//   characters the index was made from, and one with the same stamp and a
//   greater length holds them with more characters appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "runtime/text.h"

namespace quorva {

class ListText {
  public:
    ListText() : stamp_(New_Stamp()) {}
    explicit ListText(const Char* text) : text_(text), stamp_(New_Stamp()) {}
    explicit ListText(TextView text) : text_(text), stamp_(New_Stamp()) {}
    explicit ListText(Text text) : text_(std::move(text)), stamp_(New_Stamp()) {}
    ListText(const ListText& other) : text_(other.text_), stamp_(New_Stamp()) {}
    // A move hands over the characters with their stamp, so the index made
    // for them serves the list they went to; the list left behind is empty
    // and stamped afresh.
    ListText(ListText&& other) noexcept : text_(std::move(other.text_)), stamp_(other.stamp_) {
        other.text_.clear();
        other.stamp_ = New_Stamp();
    }
    ListText& operator=(ListText&& other) noexcept {
        if (this != &other) {
            text_ = std::move(other.text_);
            stamp_ = other.stamp_;
            other.text_.clear();
            other.stamp_ = New_Stamp();
        }
        return *this;
    }

    ListText& operator=(const ListText& other) {
        if (this != &other) Set(Text(other.text_));
        return *this;
    }
    ListText& operator=(const Char* text) { return Set(Text(text)); }
    ListText& operator=(TextView text) { return Set(Text(text)); }
    ListText& operator=(const Text& text) { return Set(Text(text)); }
    ListText& operator=(Text&& text) { return Set(std::move(text)); }
    // An append keeps the stamp: what was there stays as it was.
    ListText& operator+=(TextView more) {
        text_.append(more);
        return *this;
    }
    ListText& operator+=(const Char* more) { return *this += TextView(more); }
    ListText& operator+=(const Text& more) { return *this += TextView(more); }
    ListText& operator+=(Char c) {
        text_.push_back(c);
        return *this;
    }
    void clear() { Set(Text()); }

    const Text& str() const { return text_; }
    operator const Text&() const { return text_; }
    operator TextView() const { return text_; }
    uint64_t Stamp() const { return stamp_; }

    // The reading side of a Text.
    size_t size() const { return text_.size(); }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    const Char* data() const { return text_.data(); }
    const Char* c_str() const { return text_.c_str(); }
    Text::const_iterator begin() const { return text_.begin(); }
    Text::const_iterator end() const { return text_.end(); }
    const Char& operator[](size_t i) const { return text_[i]; }
    const Char& front() const { return text_.front(); }
    const Char& back() const { return text_.back(); }
    size_t find(TextView s, size_t from = 0) const { return text_.find(s, from); }
    size_t find(Char c, size_t from = 0) const { return text_.find(c, from); }
    size_t rfind(TextView s, size_t from = Text::npos) const { return text_.rfind(s, from); }
    size_t rfind(Char c, size_t from = Text::npos) const { return text_.rfind(c, from); }
    Text substr(size_t from = 0, size_t count = Text::npos) const { return text_.substr(from, count); }
    int compare(TextView s) const { return TextView(text_).compare(s); }

    friend bool operator==(const ListText& a, TextView b) { return TextView(a.text_) == b; }
    friend bool operator==(const ListText& a, const ListText& b) { return a.text_ == b.text_; }
    friend Text operator+(const ListText& a, TextView b) { return Join(a.text_, b); }
    friend Text operator+(TextView a, const ListText& b) { return Join(a, b.text_); }
    friend Text operator+(const ListText& a, const ListText& b) { return Join(a.text_, b.text_); }
    friend Text operator+(const ListText& a, Char b) { return Join(a.text_, TextView(&b, 1)); }

  private:
    static uint64_t New_Stamp();
    static Text Join(TextView a, TextView b) {
        Text out;
        out.reserve(a.size() + b.size());
        out.append(a);
        out.append(b);
        return out;
    }
    ListText& Set(Text text) {
        text_ = std::move(text);
        stamp_ = New_Stamp();
        return *this;
    }

    Text text_;
    uint64_t stamp_;
};

// The 1-based position of the first `open`, `word`, `close` in `list`, 0 when
// there is none: exactly InStr(list, open + word + close). Answered from an
// index of the runs that start after an `open` and end before the next
// `close`, kept while the list keeps its stamp and extended over what was
// appended; a word holding `close` is searched for.
long Find_Between(const ListText& list, Char open, TextView word, Char close);

// Lets go of the indexes made for the list as it stands now. A list that is
// about to be replaced by a much shorter one calls it first: an index of a
// replaced list is otherwise kept among the recent ones until newer lists push
// it out, and the index of a long list is large.
void Drop_List_Indexes(const ListText& list);

// `separator`, `word`, `separator` occurs in `list`: the blank-framed (or
// "*"-framed) membership test of a word list. An empty word is in no list.
inline bool In_Framed_List(const ListText& list, TextView word, Char separator = U' ') {
    return !word.empty() && Find_Between(list, separator, word, separator) > 0;
}

}  // namespace quorva
