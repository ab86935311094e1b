// The first split pass: the shortest known left part whose rest is known or
// analysable, joined with it into one slot.
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

Phase First_Split_Pass(UnknownWordWork& w) {
    for (w.FirstSplitPos = 3; w.FirstSplitPos <= Len(w.WholeWord); ++w.FirstSplitPos) {
        // The left part and the rest are made in the buffer W already has.
        LookupWord.assign(w.WholeWord, 0, static_cast<size_t>(w.FirstSplitPos));
        if (!Probe_Part(0)) continue;

        LookupWord.assign(w.WholeWord, static_cast<size_t>(w.FirstSplitPos));
        LookupFound = 0;
        Probe_Part(0);
        // A function-word rest: its leading preposition waits before the
        // word, its leading article goes.
        if (Found() && WordClass == 9) {
            Text& rest = T(0);
            long b = InStr(rest, U" ");
            if (b > 0) {
                if (Leads_With(rest, b, CasePrepositions)) {
                    PendingWord = Left(rest, b - 1);
                    Cut_Front(rest, b);
                    WordClass = 1;
                }
                Drop_Leading_Articles(rest);
            }
        }
        // The street-name split asks for the same rest again in this state,
        // but takes only a left part that is a noun or a name, and a rest
        // that starts with "n" it first looks up without the "n", so that
        // it asks in another state: after any other left part, and for such
        // a rest, the analysis is not worth keeping.
        const bool asked_again = WordClass <= 2 && Char_At(w.WholeWord, w.FirstSplitPos + 1) != U'n';
        if (!Found()) Analyse_Part(w, asked_again);
        if (Found()) {
            Join_Parts(true);
            return Phase::Done;
        }
        Give_Back(w);
        LookupWord = w.WholeWord;
    }
    LookupWord = w.WholeWord;
    return Phase::Pass;
}

}  // namespace quorva
