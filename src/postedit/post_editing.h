// Fixed phrase corrections of a finished translated sentence. Each works on
// OutputSentence in place; the driver calls the one of the target language at
// the end of every sentence, after the sentence is assembled.
#pragma once

#include "runtime/text.h"

namespace quorva {

// English output fixes (target English). Among them every dash-between-digits
// mark becomes "-" again. Clean-up of blanks, commas and quotes, the first
// capital, the ordered replacement table, the final phrase fixes and the
// translate-verb fix; yields to the window three times.
void Polish_English();
// Finnish output fixes (target Finnish), the same mark included: trim, first
// capital, one ordered replacement table. Never yields.
void Polish_Finnish();

// The final phrase fixes of an English sentence, run near the end of
// Polish_English: articles, modals, prepositions, and the writing back of the
// placeholder forms of the table.
void Polish_English_Articles();
// "turns"/"turned" become "translates"/"translated" when the sentence speaks of
// a sentence, word, document, text, page or language. The last step of
// Polish_English.
void Fix_Translate_Verb();

// The ordered replacement table of Polish_English, in its two halves. The
// second half yields to the window between its two stretches.
void Apply_English_Table_First_Half(Text& sentence);
void Apply_English_Table_Second_Half(Text& sentence);

}  // namespace quorva
