// The rows of a table of form readings by their forms, in an open-addressed
// table made when the program is compiled: the look-up asks for many stems a
// word, most of them in no row, and a probe folds the form's characters once
// and compares a row's form only where its slot is taken. A filter of the
// forms' signs (three letters and the length) turns most forms away before
// the whole form is folded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "dictionary/finnish_form_readings.h"

namespace quorva {

// The slots and the sign filter of a table of rows, as Find_Form_Row reads
// them.
struct FormRowIndex {
    const FormReading* rows = nullptr;
    const uint32_t* slots = nullptr;  // 1 + the row's number, 0 for an empty slot
    size_t mask = 0;                  // the number of slots less one
    const uint64_t* signs = nullptr;  // kFormSignWords words: the Sign of each row's form
};

inline constexpr size_t kFormSignWords = 1024;

// Folded two characters at a time, as the characters' two 32-bit halves of
// a 64-bit number.
constexpr size_t Form_Row_Hash(TextView form) {
    uint64_t h = 0xCBF29CE484222325ull ^ form.size();
    size_t i = 0;
    for (; i + 2 <= form.size(); i += 2) {
        const uint64_t pair = static_cast<uint64_t>(form[i]) | static_cast<uint64_t>(form[i + 1]) << 32;
        h = (h ^ pair) * 0x9E3779B97F4A7C15ull;
    }
    if (i < form.size()) h = (h ^ form[i]) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29) ^ (h >> 43));
}

// The form's first, middle and last letters and its length, folded to 16
// bits (a form of one letter or more).
constexpr uint32_t Form_Row_Sign(TextView form) {
    const size_t n = form.size();
    const uint32_t h =
        (static_cast<uint32_t>(form[0]) * 0x9E3779B1u) ^ (static_cast<uint32_t>(form[n / 2]) * 0xC2B2AE3Du) ^
        (static_cast<uint32_t>(form[n - 1]) * 0x85EBCA77u) ^ (static_cast<uint32_t>(n) * 0x27D4EB2Fu);
    return (h ^ (h >> 15)) >> 16;
}

// Slots for twice the rows or more, a power of two.
constexpr size_t Form_Row_Capacity(size_t rows) {
    size_t capacity = 16;
    while (capacity < 2 * rows)
        capacity *= 2;
    return capacity;
}

template <size_t Capacity>
struct FormRowSlots {
    std::array<uint32_t, Capacity> slots{};
    std::array<uint64_t, kFormSignWords> signs{};
};

// The slots of `rows`: each form stands once, by its first row.
template <size_t Capacity, size_t N>
constexpr FormRowSlots<Capacity> Make_Form_Row_Slots(const FormReading (&rows)[N]) {
    FormRowSlots<Capacity> made;
    const size_t mask = Capacity - 1;
    for (size_t i = 0; i < N; ++i) {
        size_t at = Form_Row_Hash(rows[i].form) & mask;
        while (made.slots[at] != 0 && rows[made.slots[at] - 1].form != rows[i].form)
            at = (at + 1) & mask;
        if (made.slots[at] == 0) made.slots[at] = static_cast<uint32_t>(i + 1);
        if (rows[i].form.empty()) continue;
        const uint32_t sign = Form_Row_Sign(rows[i].form);
        made.signs[sign >> 6] |= uint64_t{1} << (sign & 63);
    }
    return made;
}

// The row of `form` in the table of `index`, or nullptr.
inline const FormReading* Find_Form_Row(const FormRowIndex& index, TextView form) {
    if (!form.empty()) {
        const uint32_t sign = Form_Row_Sign(form);
        if (!(index.signs[sign >> 6] >> (sign & 63) & 1)) return nullptr;
    }
    for (size_t at = Form_Row_Hash(form) & index.mask;; at = (at + 1) & index.mask) {
        const uint32_t row = index.slots[at];
        if (row == 0) return nullptr;
        if (index.rows[row - 1].form == form) return &index.rows[row - 1];
    }
}

// The index of FinnishFormReadings, made with its rows.
extern const FormRowIndex FinnishFormRowIndex;

}  // namespace quorva
