// The fixed word lists that the analysers and rule stages test words against:
// titles, case endings with their prepositions, number words, modifier words,
// punctuation characters, month and weekday names. Built afresh from
// constants by Init_Word_Lists for the source language of Direction.
#pragma once

#include "runtime/list_text.h"
#include "runtime/text.h"

namespace quorva {

// Word lists: entries framed by blanks (" " & w & " " finds w). The lists
// that the rules test nearly every word against are ListTexts, so that
// InList answers from an index of their words kept while the list keeps
// its stamp, with no compare of the list on every call.
extern ListText TitleWords;
extern ListText NumberWords;
extern Text ModifierWords;
extern ListText DateWords;
// The month and weekday names in lower case: LCase(DateWords), made again
// only when DateWords has changed (its stamp or length) since the last call.
const ListText& Lower_Date_Words();
// Column pair: an ending and its preposition begin at the same position.
extern Text CaseEndings;
extern ListText CasePrepositions;
// Character set: a character belongs when it occurs in the text.
extern Text PunctuationChars;

// Loads the word tables on the first call, then sets every list for the
// source language of Direction (its eighth character, "S" or "E").
void Init_Word_Lists();
void Init_Finnish_Lists();
void Init_English_Lists();

}  // namespace quorva
