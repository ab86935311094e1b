#include "enfi/shared/word_alone.h"

#include "sentence/sentence_state.h"

namespace quorva {

namespace {

// The sentence as the text wrote it, trimmed; empty outside a run.
Text Written_Sentence() {
    if (SentenceIndex < 0 || SentenceIndex > LayoutSentences.UBound()) return Text();
    return Trim(LayoutSentences[SentenceIndex]);
}

}  // namespace

bool Word_Is_Whole_Sentence() {
    if (SourceIndex != 1 || SourceCount != 2 || TargetIndex > 1 || SourceWords[1].empty()) return false;
    // A word before a colon is a label of what follows ("Note:", "Look:"),
    // read as the sentence's first word is.
    const Text written = Written_Sentence();
    return written.empty() || written.back() != U':';
}

bool Word_Given_Without_Mark() {
    if (!Word_Is_Whole_Sentence()) return false;
    const Text written = Written_Sentence();
    return !written.empty() && TextView(U".!?:;").find(written.back()) == TextView::npos;
}

}  // namespace quorva
