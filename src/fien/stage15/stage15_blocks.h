// The two halves of the last Finnish-to-English stage: its word rules, and
// the closing step that every word reaching their end passes.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The last stage's rules: possessive "'s" joins, "kohden", translative "to
// be", numbers, "he" for "she", per cent, adjective merges and the noun after
// a neutral slot. True when a rule ended the chain for the word.
bool Stage15_Possessives_Numbers_And_Merges();

// Closes a word that no rule completed: its plural and past forms, the
// waiting English word in front of it (or a merge into the previous slot),
// its tags, and its default class code.
void Close_Word_With_Default_Code();

// The code a word's class gives it when no rule coded it: the class's two
// digits, a proper name coded as a noun.
Text Default_Class_Code(long word_class);

}  // namespace quorva
