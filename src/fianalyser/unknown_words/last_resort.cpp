// The end of the handling of a Finnish word that no pass could split: a word
// with a case ending is taken for an inflected name, its preposition waiting
// before it; any other word is copied through and listed for the user.
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

Phase Unsplit_Word_Last_Resort(UnknownWordWork& w) {
    LookupWord = LCase(w.Token);
    long q = Case_Ending_Column(LookupWord);
    if (q > 0) {
        PendingWord = Case_Preposition(q, CasePrepositions);
        LookupWord = Left(LookupWord, Len(LookupWord) - 3);
        if (Ends_With(LookupWord, U"i")) LookupWord = Left(LookupWord, Len(LookupWord) - 1);
        Write_Slot(LookupWord);
        WordClass = 2;
        return Phase::Done;
    }
    Copy_And_List(w.Token, w.Token);
    return Phase::Done;
}

}  // namespace quorva
