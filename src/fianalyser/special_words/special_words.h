// The routines for Finnish special source words: clock times, hyphenated
// compounds, acronyms with case endings, names that are also common words,
// special phrases, idioms and the abessive "without". Each works on
// LookupWord and the sentence state; a word it translates is appended as the
// next target word with LookupFound above 0.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The word of the hyphenated-word routine's last call that got past its plain
// lookup; with CompoundTriedPos (the source slot of that call, shared with
// Handle_Unknown_Word) it keeps a second call for the same word at the same
// slot from running again.
extern Text CompoundTriedWord;

// Clock times after "kello" or "klo".
void Translate_Time();
// A Finnish word containing "-".
void Translate_Finnish_Hyphen_Word();
// A word written as names joined by hyphens ("Virtanen-Korhonen",
// "Helsinki-Vantaa") whose translation `slot` holds each part as written
// (with a case ending at most), side by side: the parts are joined by
// hyphens again, as one name. A part translated as another word ("Itä-Suomi":
// "east Finland") leaves the slot as it is. Both directions' hyphen rules
// use it.
void Hyphenate_Name_Parts(TextView written, Text& slot);
// An acronym, possibly with a case ending after ":".
void Translate_Acronym();
// Fixed names and words with one fixed sense.
void Translate_Name();
// The necessive of a word in "-va"/"-vä": "must" and the verb. `fired` becomes
// 1 when the word was completed and is left as it came otherwise.
void Translate_Must(long& fired);
// The flag is set to 1 when a rule translated the word.
void Translate_Special_Phrase(long& result);
// 1 when the word was handled; 0 when not (a translation without "without"
// may then still have been appended).
void Translate_Without(long& result);
// Never changes the flag; a translation shows as LookupFound above 0.
void Translate_Idiom(long& result);

}  // namespace quorva
