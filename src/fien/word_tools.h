// Word tools that every Finnish-to-English rule stage shares: letter case of
// the target word, articles, titles before names, and the phrases led by a
// preposition, "as", "to be" or "have".
#pragma once

#include "runtime/text.h"

namespace quorva {

// Gives T[0] the letter case of the source word, makes a word flagged plural
// plural, and takes a waiting preposition that now leads T[0] off the list.
void Restore_Word_Case();

// The article ("a", "an", "the" or "") that the target word in slot `index`
// wants. May join a following "ja"/"tai" and its noun into T[0].
void Choose_Article(long& index, Text& article);
// Takes a leading article off the target word in slot `index`.
void Strip_Article(long& index);

// Joins "ja"/"tai" before a capitalised word, places a held-back phrase or
// verb after the word, and merges a title with the name after it.
void Join_Title_And_Name();

// Possession ("has", "had"), "as" and prepositional phrases; `handled` must be
// RuleFired itself (the "to be" rules write the global).
void Apply_Have_And_As_Rules(long& handled);
// Articles, "to be" and leading prepositions of T[0] go into PendingWord.
void Apply_To_Be_Rules();

// Source slot of the word to be made plural because a number word stands
// before it; 0 for none. Cleared at the first word of every sentence.
extern long PluralNextPos;
// OriginalWordClass of the previous word, kept by stage 1 for later stages.
extern long PrevOriginalWordClass;

}  // namespace quorva
