// Text tests that the stage-1 rules ask of every word, answered without
// building the texts they compare: a lower-case copy of a slot, or the
// framed word a list is searched for.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "fianalyser/special_words/list_entry_gate.h"
#include "fien/word_tools/word_tests.h"
#include "runtime/fast_find.h"
#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Val(s) > 0. Val reads a number only from a text that begins (after
// blanks) with a digit, a sign, a point or "&H", so a text that begins with a
// letter a-z or A-Z is no number and is not read at all.
inline bool Positive_Value(TextView s) {
    if (!s.empty() && ((s[0] >= U'a' && s[0] <= U'z') || (s[0] >= U'A' && s[0] <= U'Z'))) return false;
    return Val(s) > 0;
}

// s == word. Short words and separators often share a length with the
// word they are compared with, and the standard comparison then goes out of
// line; here the letters are compared inline, the first one first.
inline bool Is_Word(TextView s, TextView word) {
    if (s.size() != word.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != word[i]) return false;
    return true;
}

// Contains(s, part). A text shorter than the part, or without the part's
// first letter, cannot hold it, so it is passed over without a search: most
// slots are single words shorter than the phrases looked for, and hold no
// blank, hyphen or colon, which those begin with. The letter is looked for
// four characters at a time. A literal part is taken with its length, not
// counted on every call.
inline bool Contains_Part(TextView s, TextArg part) {
    if (part.empty()) return true;
    return s.size() >= part.size() && Find_Char(s, part.front()) != TextView::npos && Contains(s, part);
}

// whole == head + tail, without building head + tail.
inline bool Joins(TextView whole, TextView head, TextView tail) {
    return whole.size() == head.size() + tail.size() && Starts_With(whole, head) && Ends_With(whole, tail);
}

// CodesEnd(code) for a code of two characters ("01"), read straight off the
// end of ClassCodes: the rules ask it dozens of times for every word, and
// CodesEnd goes out of line to compare views of equal length.
inline bool Last_Code_Is(const Char (&code)[3]) {
    const Text& codes = ClassCodes;
    const size_t n = codes.size();
    return n >= 2 && Same_Chars(codes.data() + n - 2, code, 2);
}

// CodesEnd(codes) for two or three codes ("0301", "010301"), read the same way.
template <size_t N>
inline bool Last_Codes_Are(const Char (&codes)[N]) {
    static_assert(N > 1, "an empty code never ends the trail");
    constexpr size_t k = N - 1;
    const Text& trail = ClassCodes;
    return trail.size() >= k && Same_Chars(trail.data() + trail.size() - k, codes, k);
}

// A noun after a noun: the word is of class 1 or 2 (or below) and the trail
// ends in "01". Long runs of rules ask this first, and it holds for fewer
// than one word in ten, so a run whose every rule asks it is passed over as a
// whole when it fails: a rule that does not fire changes nothing, so the
// next rule of the run sees the same word and fails as well.
inline bool Noun_After_Noun() {
    return WordClass < 3 && Last_Code_Is(U"01");
}

// The literal texts that a run of rules compares one slot with, held as a
// mask of their lengths and one of their first letters (the bit c % 64 for
// the first letter c): a slot whose length or first letter none of them has
// equals none of them. A run whose every rule asks for the slot to equal one
// of the texts is then passed over as a whole: a rule that does not fire
// changes nothing, so the next rule of the run sees the same slot. (A text
// of 64 letters or more does not compile: the shift is worked out at
// compile time.)
struct Literal_Gate {
    uint64_t lengths = 0;
    uint64_t first_letters = 0;
    consteval Literal_Gate(std::initializer_list<TextView> texts) {
        for (TextView text : texts) {
            lengths |= uint64_t{1} << text.size();
            if (!text.empty()) first_letters |= uint64_t{1} << (text[0] % 64);
        }
    }
    // False only when `s` is none of the texts.
    bool May_Be(TextView s) const {
        if (s.size() >= 64 || !((lengths >> s.size()) & 1)) return false;
        return s.empty() || ((first_letters >> (s[0] % 64)) & 1);
    }
};

// The slot holds a subject pronoun and one verb form after it, as a Finnish
// verb gives them with its person ending ("näin": I saw, "ostimme": we
// bought); not an auxiliary ("I have", "we are going").
bool Subject_And_Verb(TextView slot);

// InList(word, list), remembering the last word asked and its answer: the
// same head word is tested against the postposition list by more than one
// rule block of a word. The answer is reused only for the same word and a
// list with the same stamp and length, which (see ListText) holds the same
// characters as when it was given.
//
// The gate in front of the list (the lengths of its entries by their first
// two letters), made again whenever the list asked about has changed, turns
// most head words away in place, before the call that remembers and
// searches.
extern ListEntryGate ListAgainGate;
bool In_List_Again_Past_Gate(TextView word, const ListText& list);
inline bool In_List_Again(TextView word, const ListText& list) {
    return ListAgainGate.May_Hold(list, ListEntryGate::Shape_Of(word)) && In_List_Again_Past_Gate(word, list);
}

// The owner word of the clause's subject for a third person suffix with no
// pronoun before it: "their" when "he" or "ne" follows as the subject, "her"
// for a subject already known to be a woman, else "his".
Text Subject_Owner_Word();

// The Finnish word is an allative, with or without a possessive suffix
// ("äidille", "äidilleen").
bool Is_Allative_Form(TextView word);

}  // namespace quorva
