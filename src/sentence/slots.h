// The slot notation that every rule uses, so that a rule reads like its
// description: its test, its effect, nothing else.
//
//   S(k), T(k)          the source slot SourceIndex + k and the target slot
//                       TargetIndex + k; safe outside the arrays (a read gives
//                       "", a write is dropped)
//   CodeAt(i), TagAt(i) the class code and the tag of target slot i, on the
//                       two-character grid of ClassCodes and SlotTags
//   Append_Code(c)      gives the current word its code and keeps the grid
//   InList(w, list)     blank-framed membership (" w " occurs in the list)
//   Replace_Word(...)   replacement of whole words only ("he" never hits "the")
#pragma once

#include "runtime/fast_find.h"
#include "runtime/list_text.h"
#include "runtime/rule_list.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

// ---- slots relative to the cursor -----------------------------------------------
// The rules ask for slots, codes and tags thousands of times for every word,
// so these reads are inline and make nothing on the heap (a code or a tag of
// two characters fits in a Text without an allocation).
inline Text& S(long k) {
    return SourceWords[SourceIndex + k];
}
inline Text& T(long k) {
    return TargetWords[TargetIndex + k];
}
// Adds a target slot after TargetIndex and puts `text` into it.
void Add_Target_Slot(TextArg text);
// How many slots Add_Target_Slot has added since the program started. The
// Finnish word-form analyser and the lookups add their slots through it
// alone, so the count bounds how far an analysis can have moved TargetIndex
// up (the unknown-word handler's memo of part analyses relies on it).
long Target_Slots_Added();

// ---- the class-code grid ---------------------------------------------------------
// The code of target slot i stands at characters i and i + 1 of ClassCodes.
inline Text CodeAt(long i) {
    return Mid(ClassCodes, i, 2);
}
// Overwrites the code of slot i (and the following ones when `code` is longer,
// "8888"); never lengthens the trail, so a write past its end is dropped or cut.
void Set_Code_At(long i, TextArg code);
// The last one to four codes equal `codes` ("03", "0103", ...). An empty text
// never matches.
inline bool CodesEnd(TextArg codes) {
    return !codes.empty() && Ends_With(ClassCodes, codes);
}
Text Last_Code();
// Appends the current word's code. A trail that already reaches past the slot
// before the current word is cut there first, so a word that gets a second
// code keeps only the second and every later code stays on its slot. The trail
// is never padded.
void Append_Code(TextArg code);
// Removes the last code (a word merged into the previous slot).
void Remove_Last_Code();
// The two-digit code of a class: 5 gives "05", 29 gives "29".
Text Class_Code(long word_class);
// First slot position (1, 3, 5, ...) whose code sequence equals `codes`, 0 when
// none: a search never matches across two codes.
long Find_Code(TextArg codes, long start = 1);
bool Has_Code(TextArg codes);
// Replaces every grid-aligned occurrence of `from` by `to` (same length).
void Replace_Code(TextArg from, TextArg to);

// ---- the tag string ----------------------------------------------------------------
// The tag of target slot i (two characters; `length` 4 or 6 reads a window of
// neighbouring tags, "prpp").
inline Text TagAt(long i, long length = 2) {
    return Mid(SlotTags, i, length);
}
// Overwrites the tag of slot i; SlotTags keeps its 2000 characters, so a tag
// at position 2000 keeps only its first character.
void Set_Tag_At(long i, TextArg tag);

// ---- tags and codes of the slot TargetIndex + k ----------------------------------
// The same grid read relative to the current word, as the rules name slots.
inline Text Tag(long k, long length = 2) {
    return TagAt(TargetIndex + k, length);
}
void Set_Tag(long k, TextArg tag);
// `n` characters of SlotTags from the slot TargetIndex + k become blanks.
void Blank_Tags(long k, long n);
// The tag of the slot is two blanks.
inline bool Blank(long k) {
    const long i = TargetIndex + k;
    return i >= 1 && static_cast<size_t>(i) < SlotTags.size() &&
           SlotTags[static_cast<size_t>(i - 1)] == U' ' && SlotTags[static_cast<size_t>(i)] == U' ';
}
inline Text Code(long k) {
    return CodeAt(TargetIndex + k);
}
void Set_Code(long k, TextArg code);

// ---- word lists and word tests ---------------------------------------------------------
// The same for lists framed by another character ("*word*"). Inline, so that
// a literal list goes straight to the search its length calls for.
inline bool InList(TextView word, TextArg list, Char separator) {
    return !word.empty() && Find_Framed(list, word, separator);
}
// " word " occurs in the blank-framed list. An empty word is in no list.
// A literal list carries the letter sets worked out when the program is
// compiled (RuleList): a word that no entry of the list can be, by its first
// and last letters, is turned away before any search. Most words a rule
// tests are.
inline bool InList(TextView word, const RuleList& list) {
    return !word.empty() && list.May_Hold_Framed(word) && Find_Framed(list.view, word, U' ');
}
// The same answers for the long lists and the lists a run extends, from an
// index of their words instead of a search.
inline bool InList(TextView word, const ListText& list) {
    return In_Framed_List(list, word, U' ');
}
inline bool InList(TextView word, const ListText& list, Char separator) {
    return In_Framed_List(list, word, separator);
}
// InList(LCase(word), list): a word of up to 32 letters is lowered into a
// buffer on the stack instead of a new text. `list` is any list InList takes
// (a literal, a text, a ListText with its index).
template <typename List>
bool InList_Of_Lowered(TextView word, const List& list) {
    Char lower[32];
    if (word.size() > 32) return InList(LCase(word), list);
    Lower_Chars(word.data(), lower, word.size());
    return InList(TextView(lower, word.size()), list);
}
// A literal list turns away most words by their first two and last two
// letters (RuleList::May_Hold_Framed reads no others), so those four are
// lowered and tested first; only a word that gets past them is lowered whole
// for the search.
inline bool In_List_Lower(TextView word, const RuleList& list) {
    const size_t n = word.size();
    if (n > 4) {
        Char ends[4] = {word[0], word[1], word[n - 2], word[n - 1]};
        Lower_Chars(ends, ends, 4);
        if (!list.May_Hold_Framed(TextView(ends, 4))) return false;
    }
    return InList_Of_Lowered(word, list);
}
inline bool In_List_Lower(TextView word, const ListText& list) {
    return InList_Of_Lowered(word, list);
}
// First character equals its upper case (a digit or a sign counts too).
inline bool Is_Capitalised(TextView s) {
    return !s.empty() && UCase_Char(s[0]) == s[0];
}
// The text equals its upper-case form (a number or a sign counts too).
bool Is_In_Capitals(TextView s);

// ---- whole-word replacement ------------------------------------------------------------
// Replaces `word` only where it stands as a whole word: neither neighbour is
// a letter or a digit. Used where a plain replacement would also hit inside
// longer words.
Text Replace_Word(TextView text, TextArg word, TextArg with);

// ---- direction -------------------------------------------------------------------------
// Finnish to English: characters 8 and 9 of Direction are "SE".
inline bool FiEn() {
    return Direction.size() >= 9 && Direction[7] == U'S' && Direction[8] == U'E';
}
// English to Finnish: characters 8 and 9 of Direction are "ES".
inline bool EnFi() {
    return Direction.size() >= 9 && Direction[7] == U'E' && Direction[8] == U'S';
}
// The source and target letters ("S" Finnish, "E" English).
Char Source_Letter();
Char Target_Letter();

}  // namespace quorva
