// The last resort for a word that nothing found. With a Finnish target the
// word is copied through as a name and listed for the user. With an English
// target a short word is written through; a long one is tried as a derivative
// or a compound by a fixed series of special cases and splitting passes, and
// what none of them completes is copied through and listed.
//
// On return LookupFound is above 0 with the word's translation in the last
// target slot (WordClass, and where a step set them GenitiveFlags, Plural and
// PendingWord), or 0 when the word is left to the caller's own handling.
#pragma once

#include "runtime/text.h"

namespace quorva {

void Handle_Unknown_Word();

// The source slot at which compound handling was last begun; a second call
// for the same slot returns at once. The hyphenated-word routine sets it too,
// and the rule chain clears it for every word.
extern long CompoundTriedPos;

// A word part in a genitive or compound-joining form ("-sen", "-jen",
// "-ksen", "-s", "-in") looked up by its base form. LookupWord is unchanged
// afterwards; a hit appends the translation as a lookup does.
void Look_Up_Genitive_Stem();

// Adds a source token to the main window's list of unknown words, as the
// driver lists them: in lower case, once per run, never a number or an
// empty token.
void Add_To_Unknown_Words(TextView token);

}  // namespace quorva
