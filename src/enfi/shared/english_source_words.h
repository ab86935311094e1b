// The routines for English source words: hyphenated words, possessive
// determiners and context retries, numbers and clock times, and irregular
// verb forms. The per-word analysis defines them; they are declared here,
// below it, because the English affix analysis and the rule stages call them
// too.
#pragma once

#include "runtime/text.h"

namespace quorva {

// An English word containing "-"; LookupFound above 0 when translated.
void Translate_English_Hyphen_Word();
// The flag becomes 2 when the word is complete, 1 when the closing steps of
// the analysis are to run; otherwise it is left as it came.
void Translate_Possessive_Determiner(long& result);
// An English number, clock time, ordinal or age.
void Translate_English_Number();
// Finds LookupWord among the irregular past forms; the tense result is 1 for
// a simple past, 2 for a past participle.
void Find_Irregular_Verb(long& tense);
// The number an English word begins with: blanks skipped, an optional sign,
// digits with at most one decimal point; 0 when the word does not begin with
// a number. Every number test of the English word rules reads words this way.
double English_Leading_Number(TextView word);
// An English number as Finnish writes it: thousands without the English
// comma ("3,000": 3000), a decimal with a comma ("3.5", which reaches the
// rules as "3:5": 3,5), a time of day with a point ("at 10:30": 10.30), and
// "kello" and the hour on the 24-hour clock before "am" or "pm" (`after`),
// and "kello" and the hour before "o'clock".
// `before` and `after` are the words around it, lower case.
Text Finnish_Number_Text(const Text& word, const Text& before, const Text& after);

}  // namespace quorva
