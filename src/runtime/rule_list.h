// The word-list arguments of the rules: a literal's length from its array
// type (RuleText), and for a literal list the letter sets worked out when the
// program is compiled that turn away, without a search, a framed test that
// cannot match (RuleList). Shared by the Finnish analyser's tail tests, the
// ending tests of the word analysis and InList, the blank-framed membership
// test of every rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "runtime/text.h"

namespace quorva {

// A text argument of the rules. Rules pass their word lists and endings as
// string literals; a TextView made from a literal of char32_t counts its
// characters at run time on every call, which for thousands of rule tests a
// word was a large share of the analyser's time. A literal's length comes from
// its array type instead, so it costs nothing. Any other text converts as a
// view of itself.
struct RuleText {
    TextView view;
    template <size_t N>
    constexpr RuleText(const Char (&literal)[N]) : view(literal, N - 1) {}
    // A pointer (a choice between two literals decays to one) is counted.
    template <typename Pointer>
    requires std::is_same_v<Pointer, const Char*>
    constexpr RuleText(Pointer text) : view(text) {}
    constexpr RuleText(TextView text) : view(text) {}
    RuleText(const Text& text) : view(text) {}
    constexpr operator TextView() const { return view; }
};

// A word list of the tail tests. Besides its text, a literal list carries
// three letter sets worked out when the program is compiled: the letters that
// end an entry (followed by a blank), the letters that start one (after a
// blank), and every character of the list. A framed test whose word ends or
// starts with a letter outside those sets cannot match, so it answers at once
// without a search; most of the thousands of tail tests a word goes through
// end there. A set is a 64-bit mask over a hash of the letter, so two letters
// may share a bit: a shared bit only lets a test go on to the search. A list
// that is not a literal has full sets and is always searched.
//
// The same is done for pairs of neighbouring characters: the pairs that end
// an entry, those that start one, and every pair of the list. Most words end
// in a letter that many lists hold ("a", "n", "t"), so the single letters let
// through many tests that cannot match; a word's last two letters (and its
// first two) almost always tell them apart.
struct RuleList {
    TextView view;
    uint64_t ends = ~uint64_t{0};
    uint64_t starts = ~uint64_t{0};
    uint64_t any = ~uint64_t{0};
    uint64_t end_pairs = ~uint64_t{0};
    uint64_t start_pairs = ~uint64_t{0};
    uint64_t pairs = ~uint64_t{0};

    // The bit of a letter in the sets.
    [[gnu::always_inline]] static constexpr uint64_t Letter_Bit(Char c) {
        return uint64_t{1} << ((static_cast<uint32_t>(c) * 0x9E3779B1u) >> 26);
    }
    // The bit of two neighbouring characters in the pair sets.
    [[gnu::always_inline]] static constexpr uint64_t Pair_Bit(Char first, Char second) {
        const uint64_t key = (uint64_t{static_cast<uint32_t>(first)} << 21) | static_cast<uint32_t>(second);
        return uint64_t{1} << ((key * 0x9E3779B97F4A7C15u) >> 58);
    }

    template <size_t N>
    consteval RuleList(const Char (&literal)[N])
        : view(literal, N - 1), ends(0), starts(0), any(0), end_pairs(0), start_pairs(0), pairs(0) {
        for (size_t i = 0; i + 1 < N; ++i) {
            any |= Letter_Bit(literal[i]);
            if (i + 2 < N && literal[i + 1] == U' ') ends |= Letter_Bit(literal[i]);
            if (i > 0 && literal[i - 1] == U' ') starts |= Letter_Bit(literal[i]);
            if (i + 2 < N) {
                const uint64_t pair = Pair_Bit(literal[i], literal[i + 1]);
                pairs |= pair;
                if (i + 3 < N && literal[i + 2] == U' ') end_pairs |= pair;
                if (i > 0 && literal[i - 1] == U' ') start_pairs |= pair;
            }
        }
    }
    template <typename Pointer>
    requires std::is_same_v<Pointer, const Char*>
    constexpr RuleList(Pointer text) : view(text) {}
    constexpr RuleList(TextView text) : view(text) {}
    constexpr RuleList(RuleText text) : view(text.view) {}
    RuleList(const Text& text) : view(text) {}
    constexpr operator TextView() const { return view; }

    // Whether `word`, framed by blanks, may occur: false only when it cannot.
    [[gnu::always_inline]] constexpr bool May_Hold_Framed(TextView word) const {
        if (word.empty()) return true;
        if ((ends & Letter_Bit(word.back())) == 0 || (starts & Letter_Bit(word.front())) == 0) return false;
        const size_t n = word.size();
        return n < 2 || ((end_pairs & Pair_Bit(word[n - 2], word[n - 1])) != 0 &&
                         (start_pairs & Pair_Bit(word[0], word[1])) != 0);
    }
    // Whether a blank followed by `word` may occur.
    [[gnu::always_inline]] constexpr bool May_Hold_After_Blank(TextView word) const {
        if (word.empty()) return true;
        if ((starts & Letter_Bit(word.front())) == 0) return false;
        return word.size() < 2 || (start_pairs & Pair_Bit(word[0], word[1])) != 0;
    }
    // Whether `word` may occur anywhere.
    [[gnu::always_inline]] constexpr bool May_Hold(TextView word) const {
        if (word.empty()) return true;
        if ((any & Letter_Bit(word.back())) == 0 || (any & Letter_Bit(word.front())) == 0) return false;
        const size_t n = word.size();
        return n < 2 || ((pairs & Pair_Bit(word[n - 2], word[n - 1])) != 0 &&
                         (pairs & Pair_Bit(word[0], word[1])) != 0);
    }
};

}  // namespace quorva
