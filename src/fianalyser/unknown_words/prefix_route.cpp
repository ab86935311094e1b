// The prefix route: the longest known left part that the prefix split pass
// left behind gets one more chance, with the rest taken from the token as
// written and handed to the full word-form analysis, so that an inflected
// rest is found too.
#include "fianalyser/unknown_words/compound_prefixes.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr TextView kLeadingWords = U" my your our their his her its also to of from for in on at ";

// The rest found: its leading possessive or preposition (and an article after
// it) moves in front of the joined translation.
void Join_After_Left_Part(const UnknownWordWork& w) {
    Text& rest = T(0);
    long b = InStr(rest, U" ");
    if (b > 0 && Leads_With(rest, b, kLeadingWords)) {
        const Text word = Trim(Left(rest, b));
        PendingWord = PendingWord.empty() ? word : PendingWord + U" " + word;
        Cut_Front(rest, b);
        Drop_Leading_Articles(rest);
    }
    if (!PendingWord.empty() && InStr(CasePrepositions, U" " + PendingWord + U" ") > 0)
        PendingWord += U" the";
    if (PendingWord.empty()) {
        rest = w.FirstPartText + U" " + rest;
        return;
    }
    // The moved words are written into the slot; they do not wait as well.
    rest = PendingWord + U" " + w.FirstPartText + U" " + rest;
    WordClass = 9;
    PendingWord.clear();
}

}  // namespace

Phase Prefix_Route(UnknownWordWork& w) {
    if (w.FirstPartLength > 0) {
        const Text rest = Mid(w.Token, w.FirstPartLength + 1);
        const Text modifier = Prefix_English(LCase(Left(w.Token, w.FirstPartLength)));
        if (!modifier.empty()) w.FirstPartText = modifier;
        if (!w.FirstPartText.empty()) {
            LookupWord = rest;
            Probe_Part(0);
            if (Found() && WordClass == 3) Give_Back(w);
            if (!Found() && rest == U"ajan"sv) {
                Write_Slot(U"time");
                WordClass = 1;
            }
            if (!Found() && Contains(rest, U"-")) Hyphen_Part(w);
            if (!Found()) Analyse_Part(w);
            if (Found()) {
                Join_After_Left_Part(w);
                return Phase::Done;
            }
        }
    }
    LookupFound = 0;
    LookupWord = w.SplitWord;
    return Phase::Pass;
}

}  // namespace quorva
