// An English word that is the whole sentence: typed on its own, or one word
// a line. Nothing around it tells its reading or its form.
#pragma once

namespace quorva {

// The sentence holds the current word and nothing but the mark that closes
// it; a word before a colon is a label of what follows, and no such word.
bool Word_Is_Whole_Sentence();
// The word is the whole sentence and the text gave it no closing mark of its
// own (the run closes every sentence with a full stop): a word looked up,
// whose verb stays in its dictionary form, where "Come!" is an imperative.
bool Word_Given_Without_Mark();

}  // namespace quorva
