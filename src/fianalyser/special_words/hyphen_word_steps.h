// The pieces of the hyphenated-word translation: its first rules, the number
// block and the attempts over the word's parts. One call's working values
// travel in HyphenWork; every step reports whether it completed the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

struct HyphenWork {
    // The word as it passed the entry (the word the caller handed over).
    Text EntryWord;
    // The copy of the word that the rules go back to; the "-välin" rule
    // shortens it.
    Text SavedWord;
    // True when the word is the current source token itself. The calls from
    // the clock-time routine and the unknown-word handler hand over a word
    // that is not the current token: the token is then neither read as the
    // word's written form nor rewritten, and no following word is consumed.
    bool Direct = false;
    // The number block's split position and the second hyphen (0 for none).
    long Split = 0;
    long Second = 0;

    // The word as written: the source token in a direct call, else the word.
    Text Written() const;
};

// Shared moves of the steps.
bool Found_Word();
// A new target slot holding `text`.
void Append_Slot(TextView text);
// LookupFound 1 and a new slot holding `text` of class `word_class`.
void Place_Slot(TextView text, long word_class);
// Place_Slot, and the caller's flag `result` set to 1: a completed word of the
// special-phrase and idiom rules.
inline bool Fill(long& result, TextView text, long word_class) {
    Place_Slot(text, word_class);
    result = 1;
    return true;
}
// The current slot joined onto the one before it, `between` them.
void Join_Back(TextView between);
// After a join: the joined slot takes the genitive mark of the slot joined in.
void Carry_Genitive();
// The Finnish analysis of LookupWord when nothing is found yet.
void Analyse_If_Missing();
// The slot holds a blank and its first word is one of the case prepositions.
bool Leads_With_Case_Preposition(TextView slot);
// The slot's text up to its first blank, and after it.
Text Lead_Word(TextView slot);
Text Slot_Rest(TextView slot);
// The text before and after a 1-based position; `position` 0 (no hyphen)
// leaves `fallback`, as a cut that cannot be made keeps the word.
Text Before(TextView text, long position, TextView fallback);
Text After(TextView text, long position, TextView fallback);

// The rules in their order; each returns true when it completed the word.
bool Hyphen_First_Rules(HyphenWork& w);
// The number block: true when it completed the word. `entered` tells whether
// the word had a number (or one character) before its first hyphen.
bool Hyphen_Number_Block(HyphenWork& w, bool& entered);
// The attempts over the word's parts, from the "-seksi" test (`from_number_block`)
// or from the whole word.
void Hyphen_Word_Parts(HyphenWork& w, bool from_number_block);

}  // namespace quorva
