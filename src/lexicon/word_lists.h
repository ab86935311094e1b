// The fixed word lists that the analysers and rule stages test words against:
// titles, case endings with their prepositions, number words, modifier words,
// punctuation characters, month and weekday names. Built afresh from
// constants by Init_Word_Lists for the source language of Direction.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Word lists: entries framed by blanks (" " & w & " " finds w).
extern Text TitleWords;
extern Text NumberWords;
extern Text ModifierWords;
extern Text DateWords;
// Column pair: an ending and its preposition begin at the same position.
extern Text CaseEndings;
extern Text CasePrepositions;
// Character set: a character belongs when it occurs in the text.
extern Text PunctuationChars;

// Loads the word tables on the first call, then sets every list for the
// source language of Direction (its eighth character, "S" or "E").
void Init_Word_Lists();
void Init_Finnish_Lists();
void Init_English_Lists();

}  // namespace quorva
