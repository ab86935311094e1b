// Arrays sized 0 to N. A read outside the bounds gives the empty value and a
// write outside is dropped, so a rule that looks past the end of a sentence
// reads nothing instead of failing. Resizing is explicit.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quorva {

template <class T>
class SafeArray {
  public:
    SafeArray() = default;
    explicit SafeArray(long upper) { ReDim(upper); }
    SafeArray(const SafeArray&) = default;
    SafeArray& operator=(const SafeArray&) = default;
    // An array moved from is left empty, its size with it.
    SafeArray(SafeArray&& other) noexcept
        : items_(std::move(other.items_)),
          size_(std::exchange(other.size_, 0)),
          scratch_(std::move(other.scratch_)) {
        other.items_.clear();
    }
    SafeArray& operator=(SafeArray&& other) noexcept {
        if (this != &other) {
            items_ = std::move(other.items_);
            size_ = std::exchange(other.size_, 0);
            other.items_.clear();
        }
        return *this;
    }

    // Size the array 0..upper, every element empty. A negative upper empties it.
    void ReDim(long upper) {
        // Emptied and made anew in place (each element built empty, not
        // copied from an empty one); the storage is kept where it is large
        // enough.
        items_.clear();
        items_.resize(upper >= 0 ? static_cast<size_t>(upper) + 1 : 0);
        size_ = items_.size();
    }
    // Size the array 0..upper, keeping the elements that remain.
    void ReDim_Preserve(long upper) {
        items_.resize(upper >= 0 ? static_cast<size_t>(upper) + 1 : 0);
        size_ = items_.size();
    }
    // Every element back to empty, the size kept.
    void Clear() {
        for (auto& item : items_)
            item = T{};
    }
    // Every element from `first` to the end back to empty.
    void Clear_From(long first) {
        for (size_t i = first > 0 ? static_cast<size_t>(first) : 0; i < items_.size(); ++i) {
            if constexpr (requires { items_[i].clear(); }) {
                if (!items_[i].empty()) items_[i].clear();
            } else {
                items_[i] = T{};
            }
        }
    }
    long UBound() const { return static_cast<long>(size_) - 1; }
    // One unsigned comparison: a negative index, turned unsigned, lies past
    // every size. The size is kept beside the elements, so the test reads it
    // rather than working it out from the two ends of the storage.
    bool In_Range(long i) const { return static_cast<size_t>(i) < size_; }

    // The rules read slots thousands of times for every word: the access is
    // inline wherever it is made, and the rare index outside goes to a call.
    [[gnu::always_inline]] T& operator[](long i) {
        if (In_Range(i)) [[likely]]
            return items_.data()[static_cast<size_t>(i)];
        return Outside();
    }
    [[gnu::always_inline]] const T& operator[](long i) const {
        if (In_Range(i)) [[likely]]
            return items_.data()[static_cast<size_t>(i)];
        return Empty();
    }

  private:
    // A write outside lands here and is lost at the next one.
    [[gnu::noinline, gnu::cold]] T& Outside() {
        scratch_ = T{};
        return scratch_;
    }
    [[gnu::noinline, gnu::cold]] static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::vector<T> items_;
    size_t size_ = 0;  // items_.size(), always
    T scratch_{};
};

}  // namespace quorva
