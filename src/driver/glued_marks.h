// A mark glued between two words ("kotiin.Kissa", "milk,bread") is read as
// if a blank followed it, so that the split and the token rules see two words
// and the mark between them, as they see the text written with the blank.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Writes a blank after every mark that stands between two words without one
// (before an opening bracket), wherever the blank cannot change what the
// writer meant: a number ("3.5", "1,5", "12.8."), a clock time, an
// abbreviation ("e.g.", "U.S.", "Ph.D."), a web or mail address or a file's
// name, a case ending after a colon (in a Finnish text) or an apostrophe
// ("EU:n", "Bordeaux'ssa"), a word with an inner apostrophe ("don't",
// "O'Brien") and marks that belong inside a word (hyphen, slash, "&" between
// capitals, the quotation marks) stay as written. "_" and "@" between two
// words get a blank on each side, and a full stop before a word in small
// letters the sentence mark "@@" after it. True when the text changed.
bool Space_Glued_Marks(Text& text, bool english_source);

}  // namespace quorva
