// The working values and the shared steps of the unknown-word handler's
// Finnish path. The phases (one file each) run in a fixed order from
// Handle_Unknown_Word; each one completes the word, ends the handling without
// a translation, or passes the word on with the target slots as it found them.
#pragma once

#include <initializer_list>

#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"
#include "sentence/lookup_state.h"

namespace quorva {

enum class Phase {
    Pass,  // not completed here: the next phase runs
    Done,  // translated: LookupFound above 0, the translation in the last slot
    Stop,  // left unhandled: LookupFound 0, nothing of the word stays appended
};

// The working values of one call. Every phase sets what it reads, so they
// live for one call only.
struct UnknownWordWork {
    // The source token as the handler reads it: as written when the handler
    // started (an analysis of a part may rewrite the slot; this copy is not),
    // lower-cased only by the run-of-capitals rule.
    Text Token;
    // The token in lower case; the part-by-part split reuses it for the rest
    // after the part it accepted last.
    Text WholeWord;
    long FirstSplitPos = 0;
    long SplitPos = 0;
    // The general pass: the lower-case word being cut, the longest known left
    // part the prefix split pass found and its English.
    Text SplitWord;
    long FirstPartLength = 0;
    Text FirstPartText;
    // The part-by-part split.
    long CompoundSlot = 0;
    long WordLength = 0;
    Text RestWord;
    long FoundPartLength = 0;
    Text FoundPartText;
    Text CompoundEnglish;
    bool SplitFinished = false;
    // The target position the word's own slots start after, and the flags
    // before any part was looked up: a part given back restores them.
    long BaseTargetIndex = 0;
    long BasePlural = 0;
    long BaseTense = 0;
};

// ---- probes on parts of the word ------------------------------------------------------
// One lookup of LookupWord less `cut` letters followed by `ending`; an empty
// key is a miss without a lookup. True on a hit.
bool Probe_Part(long cut = 0, TextView ending = U"");
// Probes in turn, each only while nothing is found.
bool Probe_Parts(std::initializer_list<ProbeStep> steps);
// The whole Finnish word-form analysis of LookupWord (an empty word is a
// miss). LookupWord and the source slot are put back afterwards: the passes
// read the part and the token as they were. A pass that knows no later pass
// asks for the part again in the same state says so (`asked_again` false):
// its analysis is then not kept for a replay.
bool Analyse_Part(const UnknownWordWork& w, bool asked_again = true);
// The hyphenated-word routine on LookupWord, with the same care.
bool Hyphen_Part(const UnknownWordWork& w);
inline bool Found() {
    return LookupFound > 0;
}

// ---- target slots ---------------------------------------------------------------------
// Gives back the last appended part: LookupFound 0, one slot less, the slot's
// genitive mark cleared, and when no part of the word stays, its plural and
// tense as before the first part.
void Give_Back(const UnknownWordWork& w);
// The last two slots become one: "left right". With `rest_genitive` the
// joined slot takes the genitive mark of the right part.
void Join_Parts(bool rest_genitive);
// A translation made without a lookup: a new last slot, LookupFound 1.
void Write_Slot(TextView text);

// ---- texts ------------------------------------------------------------------------------
// W := Left(s, n) and W := Mid(s, start), made in the buffer W already has:
// the passes cut the word at every place, and a new text for each cut costs
// an allocation. `s` may be W itself.
void Word_Left(TextView s, long n);
void Word_From(TextView s, long start);
// Keeps only the last Len - k characters.
void Cut_Front(Text& s, long k);
// A leading "a ", then "an ", then "the " is cut, each test on the result of
// the one before.
void Drop_Leading_Articles(Text& s);
// A blank followed by the first b characters of `text` occurs in `list`.
bool Leads_With(TextView text, long b, TextView list);
// The English preposition in the column of CaseEndings that starts with the
// blank at position p, read from CasePrepositions up to the first blank of
// `stop_list` after p.
Text Case_Preposition(long p, TextView stop_list);
// The position of " " & the last three letters of `word` & " " in
// CaseEndings (0 when absent).
long Case_Ending_Column(TextView word);
// The first "lais", or when there is none the first "läis".
inline long Lainen_Syllable(TextView word) {
    long q = InStr(word, U"lais");
    return q > 0 ? q : InStr(word, U"läis");
}

// ---- copy and list --------------------------------------------------------------------
// The word copied through unchanged as a proper name (a new last slot, class
// 2, LookupFound 1) and `token` listed as unknown.
void Copy_And_List(TextView text, TextView token);

// ---- the phases, in the order they run ---------------------------------------------------
Phase Derivative_Rules(UnknownWordWork& w);
Phase First_Split_Pass(UnknownWordWork& w);
Phase Guards_And_Lainen_Family(UnknownWordWork& w);
Phase Street_Names_And_Genitive_Splits(UnknownWordWork& w);
Phase Rules_By_Ending(UnknownWordWork& w);
Phase Names_Case_Endings_And_Tripled_Letters(UnknownWordWork& w);
Phase General_Pass_Setup(UnknownWordWork& w);
Phase Prefix_Split_Pass(UnknownWordWork& w);
Phase Prefix_Route(UnknownWordWork& w);
Phase Part_By_Part_Split(UnknownWordWork& w);
Phase Unsplit_Word_Last_Resort(UnknownWordWork& w);

// A capitalised word after the head of the sentence that the dictionary does
// not hold, in the shape of a foreign name with a case ending after a linking
// "i" (Johnsonia, McCourtille): the name as written, class 2, the ending's
// preposition pending. True when it was one.
bool Foreign_Name_With_Case_Ending(TextView token);

// A capitalised word after the head of the sentence that ends in a word of
// the landscape (Pääjärvellä, Oulujoesta): the place's name in its base form,
// class 2, the case ending's preposition pending. True when it was one.
bool Place_Name_Compound(const UnknownWordWork& w);

}  // namespace quorva
