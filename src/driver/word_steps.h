// The steps of one pass of the word loop, in the order the loop runs them.
#pragma once

#include "driver/word_loop.h"
#include "runtime/text.h"

namespace quorva {

enum class WordPath {
    LookedUp,  // the word was looked up and analysed, found or not
    Copy,      // a blank token or a backslash code: copied through untranslated
};

// From the token at SourceIndex to its lookup and analysis.
WordPath Take_Word_To_Lookup();
// The fall-backs for a word that nothing found. False when the run ends here
// (single-word mode).
bool Handle_Unknown_Steps();

// A code written after a backslash at the end of the current word
// ("word\abc"): it is taken off the word before the lookup and goes out
// right after the word's translation.
extern Text BackslashCode;

// What the loop does after a word.
enum class WordStep { Next, EndSentence, EndRun };
// The rule chain of the direction, the default code and the common tail.
WordStep Complete_Word();
// The copy path: the token goes through untranslated, then the common tail.
WordStep Copy_Token_Through();

}  // namespace quorva
