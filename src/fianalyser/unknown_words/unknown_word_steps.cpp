// The shared steps of the unknown-word handler: probes on parts of the word,
// giving parts back, joining them, and the column reading of the case lists.
#include "fianalyser/unknown_words/unknown_word_steps.h"

#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "fianalyser/unknown_words/part_analysis_memo.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"
#include "sentence/unknown_word_list.h"
#include "sentence/untranslated_words.h"
#include "windows/forms.h"

namespace quorva {

bool Probe_Part(long cut, TextView ending) {
    // An empty part (a cut at the very end of the word) is never looked up.
    if (Len(LookupWord) - cut <= 0 && ending.empty()) {
        LookupFound = 0;
        return false;
    }
    Look_Up_Word(cut, ending);
    return LookupFound > 0;
}

bool Probe_Parts(std::initializer_list<ProbeStep> steps) {
    for (const ProbeStep& step : steps)
        if (Probe_Part(step.cut, step.ending)) return true;
    return false;
}

namespace {

// Runs `routine` on the part in LookupWord. While it runs, the part is the
// current word as written too (slot, word and token), so that no rule builds its translation from
// the whole token (a street name "kivikatu" whose rest "katu" would become
// "kivi road" after "stone"). The part, the token and the word as written
// are put back afterwards.
bool Run_On_Part(const UnknownWordWork& w, void (*routine)()) {
    if (Trimmed(LookupWord).empty()) {
        LookupFound = 0;
        return false;
    }
    // The word as written and the token are set aside by swapping buffers,
    // not copied: they come back unchanged, and the part goes in their place.
    Text part;
    const Reused_Text_Lease part_lease(part);
    part = LookupWord;
    Text written;
    const Reused_Text_Lease written_lease(written);
    written.swap(SourceWord);
    Text token;
    const Reused_Text_Lease token_lease(token);
    token.swap(SourceToken);
    S(0) = part;
    SourceWord = part;
    SourceToken = part;
    routine();
    LookupWord.swap(part);
    S(0) = w.Token;
    SourceWord.swap(written);
    SourceToken.swap(token);
    return LookupFound > 0;
}

bool Analyse_Whole_Part(const UnknownWordWork& w) {
    return Run_On_Part(w, Fi_Analyse_Stage_1);
}

}  // namespace

bool Analyse_Part(const UnknownWordWork& w, bool asked_again) {
    return Analyse_Part_Once(w, Analyse_Whole_Part, asked_again);
}

bool Hyphen_Part(const UnknownWordWork& w) {
    return Run_On_Part(w, Translate_Finnish_Hyphen_Word);
}

void Give_Back(const UnknownWordWork& w) {
    LookupFound = 0;
    if (TargetIndex <= w.BaseTargetIndex) return;
    GenitiveFlags[TargetIndex] = 0;
    TargetIndex -= 1;
    if (TargetIndex == w.BaseTargetIndex) {
        Plural = w.BasePlural;
        Tense = w.BaseTense;
    }
}

void Join_Parts(bool rest_genitive) {
    T(-1) = T(-1) + U" " + T(0);
    TargetIndex -= 1;
    if (rest_genitive) GenitiveFlags[TargetIndex] = GenitiveFlags[TargetIndex + 1];
}

void Write_Slot(TextView text) {
    LookupFound = 1;
    Add_Target_Slot(text);
}

void Word_Left(TextView s, long n) {
    if (n <= 0) {
        LookupWord.clear();
        return;
    }
    LookupWord.assign(s.substr(0, static_cast<size_t>(n)));
}

void Word_From(TextView s, long start) {
    if (start < 1 || static_cast<size_t>(start) > s.size()) {
        LookupWord.clear();
        return;
    }
    LookupWord.assign(s.substr(static_cast<size_t>(start - 1)));
}

void Cut_Front(Text& s, long k) {
    s = Right(s, Len(s) - k);
}

void Drop_Leading_Articles(Text& s) {
    if (Starts_With(s, U"a ")) Cut_Front(s, 2);
    if (Starts_With(s, U"an ")) Cut_Front(s, 3);
    if (Starts_With(s, U"the ")) Cut_Front(s, 4);
}

bool Leads_With(TextView text, long b, TextView list) {
    return b > 0 && InStr(list, U" " + Left(text, b)) > 0;
}

Text Case_Preposition(long p, TextView stop_list) {
    long stop = InStr(p + 1, stop_list, U" ");
    return Trim(stop > 0 ? Mid(CasePrepositions, p + 1, stop - p) : Mid(CasePrepositions, p + 1));
}

long Case_Ending_Column(TextView word) {
    if (Len(word) < 3) return 0;
    return InStr(CaseEndings, U" " + Right(word, 3) + U" ");
}

void Copy_And_List(TextView text, TextView token) {
    Write_Slot(text);
    if (Target_Letter() == U'S') Note_Untranslated_Word(text);
    WordClass = 2;
    Add_To_Unknown_Words(token);
}

void Add_To_Unknown_Words(TextView token) {
    // The driver's rule: a number is never listed, nor a word already listed
    // in this run, nor any word once the list is full.
    if (Form1.Combo1.ListCount() >= kMostUnknownWordsListed) return;
    const Text trimmed = LTrim(token);
    if (!Starts_With(trimmed, U"&") && Val(trimmed) != 0) return;
    const Text lower = LCase(token);
    if (Trim(lower).empty() || InList(lower, UnknownWordsSeen, U'*')) return;
    UnknownWordsSeen += lower + U"*";
    Form1.Combo1.AddItem(lower);
}

}  // namespace quorva
