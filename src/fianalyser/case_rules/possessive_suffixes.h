// Words with a possessive suffix (-ni, -si, -mme, -nne, -nsa/-nsä) and the
// forms built on them, for the analyser stage that tries them.
#pragma once

namespace quorva {

// Finds the base form of a word with a possessive suffix in LookupWord and
// puts the English possessive (or the words that go before the word) into
// PendingWord or the translation. Reports through LookupFound.
void Check_Possessive();

}  // namespace quorva
