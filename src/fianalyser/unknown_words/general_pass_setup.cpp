// The start of the general compound pass: the flag that tells the analysis
// it works on a part of a compound, the state the later passes start from,
// and a word with "ilais" inside, whose part after that syllable is
// translated and preceded by the part before it as written.
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

Phase General_Pass_Setup(UnknownWordWork& w) {
    CompoundSplitting2 = 1;
    const Text lower = LCase(w.Token);
    Yield_To_Window();

    w.WordLength = Len(lower);
    w.RestWord = lower;
    w.SplitWord = lower;
    w.WholeWord.clear();
    w.FoundPartLength = 0;
    w.CompoundEnglish.clear();
    w.SplitFinished = false;
    w.CompoundSlot = TargetIndex + 1;
    PendingWord.clear();

    long p = InStr(lower, U"ilais");
    if (p == 0) p = InStr(lower, U"iläis");
    if (p > 0) {
        LookupWord = Mid(lower, p + 5);
        Probe_Part(0);
        if (!Found() && Contains(LookupWord, U"-")) Hyphen_Part(w);
        if (!Found()) Analyse_Part(w);
        if (Found()) {
            T(0) = Left(w.Token, p - 1) + U" " + T(0);
            return Phase::Done;
        }
    }

    Yield_To_Window();
    LookupWord = w.SplitWord;
    return Phase::Pass;
}

}  // namespace quorva
