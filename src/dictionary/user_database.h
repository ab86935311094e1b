// The user's own database of a run: the lines "word{d}translation" of
// "Finnish.oma" or "English.oma", held in TextBuffers(2) with CR LF before
// every line, and an index of its words so that a look-up does not scan the
// whole text.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The file's text as the look-ups read it: CR LF, a lone LF and a lone CR all
// end a line; every line becomes CR LF-led, and a line that is not an entry
// (no "{d}" after a word, or nothing after "}") is left out, so it can never
// be copied into a translation.
Text Clean_User_Database(TextView contents);
// Puts the cleaned text into TextBuffers(2) and indexes its words.
void Set_User_Database(TextView contents);
// The 1-based position of the line break before the first entry of `word`
// in TextBuffers(2), as InStr(TextBuffers(2), LF & word & "{") finds it; 0
// when the word has no entry.
long Find_User_Entry(TextView word);

}  // namespace quorva
