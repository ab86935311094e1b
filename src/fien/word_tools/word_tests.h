// Tests that the rules of the stages ask of a slot in nearly every block,
// answered by one pass over its characters instead of the general text
// search or an upper-case copy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "runtime/text.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// InStr(s, c) for a text of one character: the 1-based position of its first
// occurrence, 0 when there is none.
inline long Char_Pos(TextView s, Char c) {
    const size_t p = s.find(c);
    return p == TextView::npos ? 0 : static_cast<long>(p) + 1;
}

// InStr(s, " "): the 1-based position of the first blank, 0 when there is none.
inline long First_Blank(TextView s) {
    return Char_Pos(s, U' ');
}

// Contains(s, " ").
inline bool Has_Blank(TextView s) {
    return Holds_Char(s, U' ');
}

// Contains(s, part). A part that holds a blank is not in a single word, and
// most slots hold one word, so that is told before the search.
inline bool Holds(TextView s, TextArg part) {
    if (!Has_Blank(s) && Holds_Char(part, U' ')) return false;
    return Contains(s, part);
}

// UCase(s) == s: a text in capitals (a number, a mark or the empty text counts too).
inline bool In_Capitals(TextView s) {
    for (const Char c : s)
        if (UCase_Char(c) != c) return false;
    return true;
}

// word == UCase(text), compared letter by letter.
inline bool Is_Upper_Case_Of(TextView word, TextView text) {
    if (word.size() != text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (word[i] != UCase_Char(text[i])) return false;
    return true;
}

// LCase(whole) == LCase(head) + tail, for a tail in lower case ("in"),
// compared letter by letter where the two sides stand.
inline bool Lower_Joins(TextView whole, TextView head, TextView tail) {
    if (whole.size() != head.size() + tail.size()) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (whole[i] != head[i] && LCase_Char(whole[i]) != LCase_Char(head[i])) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (LCase_Char(whole[head.size() + i]) != tail[i]) return false;
    return true;
}

// A short blank-framed list of single words, and the length of its longest
// word, worked out when the list is built (at compile time for a literal).
// The words that stand between two blanks are kept as their places in the
// list, up to kMostWords of them; a list with more, or longer than 255
// characters, is only searched (`listed` false). `first_letters` has the bit
// (c % 64) set for the first letter c of each.
//
// A literal passed to a rule is built afresh on the caller's stack at every
// call, so the list is kept small: a word is its start and its length as
// bytes, not a view of its own.
struct Short_List {
    static constexpr size_t kMostWords = 12;
    TextView text;
    uint64_t first_letters = 0;
    uint8_t starts[kMostWords] = {};
    uint8_t lengths[kMostWords] = {};
    uint8_t count = 0;
    uint8_t longest = 0;
    bool listed = true;
    bool double_blank = false;  // the list holds "  ", where an empty word is framed
    // A literal list is read at compile time wherever it is passed.
    template <size_t N>
    consteval Short_List(const Char (&list)[N]) : Short_List(TextView(list, N - 1)) {}
    constexpr explicit Short_List(TextView list) : text(list) {
        if (list.size() > 255) {
            listed = false;
            return;
        }
        size_t run = 0;
        for (Char c : list) {
            run = c == U' ' ? 0 : run + 1;
            if (run > longest) longest = static_cast<uint8_t>(run);
        }
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i] == U' ' && list[i + 1] == U' ') double_blank = true;
        size_t after_blank = TextView::npos;  // where the run after the last blank starts
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] != U' ') continue;
            if (after_blank != TextView::npos && i > after_blank) {
                if (count == kMostWords) {
                    listed = false;
                    return;
                }
                starts[count] = static_cast<uint8_t>(after_blank);
                lengths[count] = static_cast<uint8_t>(i - after_blank);
                ++count;
                first_letters |= uint64_t{1} << (list[after_blank] % 64);
            }
            after_blank = i + 1;
        }
    }
    // Word i of the list (0-based, below count).
    constexpr TextView Word(size_t i) const { return text.substr(starts[i], lengths[i]); }
};

// The first letters and lengths of the words of a blank-framed list of
// words in lower case, worked out when the program is compiled: a word whose
// first letter, lowered, and length are those of none of the words cannot be
// framed in the list as one of them. A word that holds a blank may be framed
// as several words together, and is let through. Letters are folded to
// their low five bits, so two letters may share a row: the gate then lets
// more words through, never fewer.
struct Word_Shape_Gate {
    uint32_t lengths_of_letter[32] = {};
    template <size_t N>
    consteval Word_Shape_Gate(const Char (&list)[N]) {
        const TextView text(list, N - 1);
        for (size_t at = 0; at < text.size();) {
            if (text[at] == U' ') {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < text.size() && text[end] != U' ')
                ++end;
            lengths_of_letter[text[at] & 31u] |= Length_Bit(end - at);
            at = end;
        }
    }
    // False only when InList(LCase(word), list) is false.
    constexpr bool May_Hold_Lower(TextView word) const {
        if (word.empty()) return false;
        if (lengths_of_letter[LCase_Char(word[0]) & 31u] & Length_Bit(word.size())) return true;
        return Holds_Char(word, U' ');
    }
    static constexpr uint32_t Length_Bit(size_t length) { return 1u << (length < 31 ? length : 31); }
};

// InList(word, list.text), answered from the words of the list. A word that
// does not begin with a blank is framed in the list only when the part
// before its first blank is one of the words: a word without a blank is then
// that word; a word with one is searched for after its first part matched.
// A first letter that begins no word turns the word away at once.
//
// The loop over the words is unrolled to the most a list holds, each round
// ending the loop past the list's count: for a literal or a constant list,
// whose words the compiler knows, every round becomes a comparison with the
// word's letters written into the code, and the list is not laid out on the
// stack at all.
inline bool In_Short_List(TextView word, const Short_List& list) {
    if (!list.listed || (!word.empty() && word[0] == U' ')) return InList(word, list.text);
    if (word.empty() || !((list.first_letters >> (word[0] % 64)) & 1)) return false;
#pragma GCC unroll 12
    for (size_t i = 0; i < Short_List::kMostWords; ++i) {
        if (i >= list.count) break;
        // Most words of the list begin with another letter: that is read first.
        const Char* listed = list.text.data() + list.starts[i];
        if (listed[0] != word[0]) continue;
        const size_t n = list.lengths[i];
        if (word.size() < n) continue;
        if (word.size() > n && word[n] != U' ') continue;
        size_t k = 1;
        while (k < n && word[k] == listed[k])
            ++k;
        if (k < n) continue;
        return word.size() == n || InList(word, list.text);
    }
    return false;
}

// Ends_In(word, n, list): the last `n` characters of the word (all of it when
// it is shorter) are a word of the blank-framed list. The ending is asked for
// as a view of the word, without a copy; a short list of endings answers from
// its words, so an ending whose first letter begins none of them is turned
// away at once (most words end in none of the endings a rule asks for).
inline bool Ending_In(TextView word, long n, const Short_List& list) {
    if (n <= 0) return false;  // the ending is empty, and an empty word is in no list
    const size_t k = std::min(word.size(), static_cast<size_t>(n));
    return In_Short_List(word.substr(word.size() - k), list);
}
// The same for a list held in a text (CaseEndings), searched as it stands.
inline bool Ending_In_List(TextView word, long n, TextArg list) {
    if (n <= 0) return false;
    const size_t k = std::min(word.size(), static_cast<size_t>(n));
    return InList(word.substr(word.size() - k), list);
}

// InList(LCase(word), list.text). A word whose first letter, lowered, is no
// blank and begins no word of the list cannot stand between two of its
// blanks, so it is turned away without being lowered and searched for.
inline bool In_Short_List_Lower(TextView word, const Short_List& list) {
    if (list.listed && !word.empty()) {
        const Char first = LCase_Char(word[0]);
        if (first != U' ' && !((list.first_letters >> (first % 64)) & 1)) return false;
        // A word without a blank stands between two blanks of the list only
        // as one of its words: it is compared with those of its length,
        // lowered letter by letter, without the lowered copy and the search.
        // Of a word with one, the part before its first blank must be one of
        // them before the whole is searched for.
        const size_t blank = Find_Char(word, U' ');
        if (blank != 0) {
            const TextView head = blank == TextView::npos ? word : word.substr(0, blank);
            bool listed = false;
            // Unrolled as in In_Short_List, so that a constant list's words
            // are written into the code.
            if (head.size() <= list.longest) {
#pragma GCC unroll 12
                for (size_t i = 0; i < Short_List::kMostWords; ++i) {
                    if (i >= list.count || listed) break;
                    listed = list.lengths[i] == head.size() && Lower_Is(head, list.Word(i));
                }
            }
            if (!listed || blank == TextView::npos) return listed;
        }
    }
    return In_List_Lower(word, list.text);
}

// InList(word, list) for a word list the program keeps in a ListText and
// sets only when the direction changes (NumberWords, DateWords,
// CasePrepositions, TitleWords): answered from the index of the list's
// words that InList keeps while the list keeps its stamp.
bool In_Kept_List(TextView word, const ListText& list);

// First_Code_Pos(code) for a code of two characters ("78"): the first slot
// position (1, 3, 5, ...) whose code it is, 0 when none. Read straight off
// the grid of ClassCodes.
inline long First_Code(const Char (&code)[3]) {
    const Text& codes = ClassCodes;
    size_t i = 0;
#ifdef __SSE2__
    // Four slots a round: bit k of the mask is set where character i + k is
    // the code's character for its place in a slot, and a slot holds the
    // code where both of its bits are set.
    const __m128i want = _mm_set_epi32(static_cast<int>(code[1]), static_cast<int>(code[0]),
                                       static_cast<int>(code[1]), static_cast<int>(code[0]));
    auto lanes_at = [&](size_t at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes.data() + at));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(chars, want))));
    };
    auto eight_at = [&](size_t at) {
        const unsigned mask = lanes_at(at) | (lanes_at(at + 4) << 4);
        return mask & (mask >> 1) & 0x55u;
    };
    auto first_slot = [](size_t at, unsigned slots) {
        return static_cast<long>(at + static_cast<unsigned>(__builtin_ctz(slots))) + 1;
    };
    if (codes.size() >= 8) {
        for (; i + 8 <= codes.size(); i += 8)
            if (const unsigned slots = eight_at(i); slots != 0) return first_slot(i, slots);
        // The last slots, fewer than four, in one round of eight characters
        // ending at the last slot (its start even, on the grid): the slots in
        // it before `i` were tested already and fail again.
        if (i + 1 < codes.size()) {
            const size_t last = (codes.size() - 8) & ~size_t{1};
            if (const unsigned slots = eight_at(last); slots != 0) return first_slot(last, slots);
        }
        return 0;
    }
    // Two or three slots: the first two in one round of four characters,
    // the third with the second in another.
    if (codes.size() >= 4) {
        const unsigned front = lanes_at(0) & (lanes_at(0) >> 1) & 0x5u;
        if (front != 0) return first_slot(0, front);
        if (codes.size() >= 6) {
            const unsigned back = lanes_at(2) & (lanes_at(2) >> 1) & 0x5u;
            if (back != 0) return first_slot(2, back);
        }
        return 0;
    }
#endif
    // The two characters of a slot are compared as one 64-bit value.
    uint64_t wanted;
    std::memcpy(&wanted, code, sizeof wanted);
    for (; i + 1 < codes.size(); i += 2) {
        uint64_t slot;
        std::memcpy(&slot, codes.data() + i, sizeof slot);
        if (slot == wanted) return static_cast<long>(i) + 1;
    }
    return 0;
}

// CodesEnd(codes) for codes written as a literal ("01", "0301"): the last
// characters of ClassCodes are compared in place, as many as the literal
// holds, where the general test calls the out-of-line comparison of two
// texts. The rules ask it dozens of times for every word. More specialised
// than CodesEnd(TextArg), so every rule that includes this header takes it.
template <size_t N>
inline bool CodesEnd(const Char (&codes)[N]) {
    constexpr size_t n = N - 1;
    const Text& trail = ClassCodes;
    if (n == 0 || trail.size() < n) return false;  // an empty text never matches
    return Same_Chars(trail.data() + (trail.size() - n), codes, n);
}

// Codes_Is(codes) for a literal: the whole trail is the literal, compared in
// place (a trail of another length at once).
template <size_t N>
inline bool Codes_Is(const Char (&codes)[N]) {
    const Text& trail = ClassCodes;
    return trail.size() == N - 1 && Same_Chars(trail.data(), codes, N - 1);
}

// Val(s) for a slot's text. Val reads a number only from a text that begins
// with a digit, a sign, a point, "&" (a hexadecimal "&H") or a blank it
// skips; any other first character (a word's letter) gives 0 at once, where
// the general Val is an out-of-line call that builds the digits it read. The
// rules ask it of most words, nearly all of which are words. More specialised
// than Val(TextView), so every rule that includes this header takes it.
inline double Val(const Text& s) {
    if (s.empty()) return 0.0;
    const Char c = s[0];
    if ((c < U'0' || c > U'9') && c != U' ' && c != U'\t' && c != U'\n' && c != U'\r' && c != U'&' &&
        c != U'-' && c != U'+' && c != U'.')
        return 0.0;
    return Val(TextView(s));
}

// TagAt(i) == tag for a tag of two characters ("g1"): read straight off
// SlotTags, where TagAt would make a text of the two characters first. A slot
// outside the tags, or the last character alone, has no such tag.
inline bool Tag_Is(long i, const Char (&tag)[3]) {
    return i >= 1 && static_cast<size_t>(i) < SlotTags.size() &&
           SlotTags[static_cast<size_t>(i - 1)] == tag[0] && SlotTags[static_cast<size_t>(i)] == tag[1];
}

// Tag(k) == tag: the same test for the slot TargetIndex + k.
inline bool Tagged(long k, const Char (&tag)[3]) {
    return Tag_Is(TargetIndex + k, tag);
}

// In a yes-no question "se" straight after the question verb ("Oliko se hyvä?",
// "Onko se totta?") is the subject "it", not the article of the next word:
// the slot two back holds "se", the one before it a verb with -ko/-kö, and
// the current word ends the question. Where more follows ("Onko se talo
// iso?") "se" stays the article of its noun.
inline bool Se_Is_Question_Subject() {
    if (SourceIndex < 4 || SourceIndex + 2 < SourceCount || SourceWords[SourceCount] != U"?") return false;
    if (!Lower_Is(S(-2), U"se")) return false;
    const Text verb = LCase(S(-4));
    for (TextView end : {U"ko", U"k\u00f6", U"kohan", U"k\u00f6h\u00e4n"})
        if (verb.size() > end.size() + 1 && Ends_With(verb, end)) return true;
    return false;
}

}  // namespace quorva
