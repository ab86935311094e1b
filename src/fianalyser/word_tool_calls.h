// The Finnish-to-English word tools that the analyser calls back into: the
// analyser sits below the rule stages, so it declares them here and the word
// tools (fien/word_tools/) define them.
#pragma once

namespace quorva {

// Gives T[0] the letter case of the source word, makes a word flagged plural
// plural, and takes a waiting preposition that now leads T[0] off the list.
void Restore_Word_Case();

// Possession ("has", "had"), "as" and prepositional phrases; `handled` must be
// RuleFired itself (the "to be" rules write the global).
void Apply_Have_And_As_Rules(long& handled);
// Articles, "to be" and leading prepositions of T[0] go into PendingWord.
void Apply_To_Be_Rules();

}  // namespace quorva
