// The bound of the unknown-word list that a run fills (Form1.Combo1, with
// UnknownWordsSeen as its "already listed" check).
#pragma once

namespace quorva {

// The most words the unknown-word list of a run (and of a text that goes on
// over several runs) takes: a longer list is of no use to the user, who picks
// words from it one by one, and without a bound a long text of made-up words
// would hold every one of them twice for as long as it runs. Only the list
// stops growing; the translation is the same.
constexpr long kMostUnknownWordsListed = 10000;

}  // namespace quorva
