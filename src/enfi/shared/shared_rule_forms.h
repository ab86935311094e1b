// Word forms that the shared English-to-Finnish rule routines build on a
// target slot: several-word entries split at their first blank, and forms of
// the current ending table that fall back to the word itself when the table's
// cut is longer than the word.
#pragma once

#include "enfi/declension/finnish_endings.h"
#include "runtime/text.h"

namespace quorva {

// A Finnish entry of one or more words: the first word, which the rules
// inflect, and the rest, a blank and everything after the first blank (empty
// for a single word).
struct EntryWords {
    Text first;
    Text rest;
    // The entry as it was: first word and rest.
    Text Whole() const { return first + rest; }
};

inline EntryWords Split_Entry(const Text& text) {
    const long blank = InStr(text, U" ");
    if (blank == 0) return {text, Text()};
    return {Left(text, blank - 1), Mid(text, blank)};
}

// Form k of `word` by the current ending table, or the word as it is when the
// form cannot be built.
inline Text Form_Or_Word(const Text& word, long k) {
    Text form = word;
    Finnish_Form(word, k, form);
    return form;
}

// Form k of the entry's first word, then `ending` and the rest. When the form
// cannot be built the entry keeps its whole text, so no word of it is lost.
inline Text Entry_Form(const EntryWords& entry, long k, const Text& ending = Text()) {
    Text form;
    if (!Finnish_Form(entry.first, k, form)) return entry.Whole();
    return form + ending + entry.rest;
}

// The last word of a slot's text ("harjoituksen tärkeys": tärkeys) in form k
// of a noun (mode 1), or in form `plural_k` where the word's own table is
// that of a nominative plural; the words before it stay. The text is left as
// it is when the form cannot be built.
inline void Decline_Last_Word(Text& text, long k, long plural_k) {
    const long blank = InStrRev(text, U" ");
    Text word = blank > 0 ? Mid(text, blank + 1) : text;
    Get_Finnish_Endings(1, word);
    Text form;
    if (!Finnish_Form(word, EndingsOfPlural ? plural_k : k, form)) return;
    text = (blank > 0 ? Left(text, blank) : Text()) + form;
}

}  // namespace quorva
