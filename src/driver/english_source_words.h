// The routines for English source words: hyphenated words, possessive
// determiners and context retries, numbers and clock times, and irregular
// verb forms.
#pragma once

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

}  // namespace quorva
