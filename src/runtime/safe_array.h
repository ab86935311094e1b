// Arrays sized 0 to N. A read outside the bounds gives the empty value and a
// write outside is dropped, so a rule that looks past the end of a sentence
// reads nothing instead of failing. Resizing is explicit.
#pragma once

#include <cstddef>
#include <vector>

namespace quorva {

template <class T>
class SafeArray {
  public:
    SafeArray() = default;
    explicit SafeArray(long upper) { ReDim(upper); }

    // Size the array 0..upper, every element empty. A negative upper empties it.
    void ReDim(long upper) { items_.assign(upper >= 0 ? static_cast<size_t>(upper) + 1 : 0, T{}); }
    // Size the array 0..upper, keeping the elements that remain.
    void ReDim_Preserve(long upper) { items_.resize(upper >= 0 ? static_cast<size_t>(upper) + 1 : 0); }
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
    long UBound() const { return static_cast<long>(items_.size()) - 1; }
    bool In_Range(long i) const { return i >= 0 && static_cast<size_t>(i) < items_.size(); }

    T& operator[](long i) {
        if (In_Range(i)) return items_[static_cast<size_t>(i)];
        scratch_ = T{};
        return scratch_;
    }
    const T& operator[](long i) const {
        if (In_Range(i)) return items_[static_cast<size_t>(i)];
        static const T empty{};
        return empty;
    }

  private:
    std::vector<T> items_;
    T scratch_{};
};

}  // namespace quorva
