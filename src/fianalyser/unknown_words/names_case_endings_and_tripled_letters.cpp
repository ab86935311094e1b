// Names and simple splits before the general compound pass: a capitalised
// word after a capitalised word, a compound with a case ending, a word
// written with three equal letters in a row, and a capitalised genitive name.
#include "fianalyser/special_words/nominative_names.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Two known words, or else a name: after a capitalised word a capitalised
// word is always completed here.
void Capitalised_Pair(UnknownWordWork& w) {
    for (w.SplitPos = 3; w.SplitPos <= Len(w.WholeWord); ++w.SplitPos) {
        Word_Left(w.WholeWord, w.SplitPos);
        if (!Probe_Part(0)) continue;
        Word_From(w.WholeWord, w.SplitPos + 1);
        if (Probe_Part(0)) {
            Join_Parts(false);
            return;
        }
        Give_Back(w);
    }
    // A case ending becomes the preposition before the name.
    LookupWord = w.WholeWord;
    long p = InStr(CaseEndings, U" " + Right(LookupWord, 3));
    if (p > 0) {
        PendingWord = Case_Preposition(p, CasePrepositions);
        LookupWord = Left(LookupWord, Len(LookupWord) - 3);
        if (!LookupWord.empty()) LookupWord[0] = UCase_Char(LookupWord[0]);
    }
    Write_Slot(LookupWord);
    Headword = LookupWord;
    WordClass = 2;
}

// A stem of at least six letters before a case ending, split from the
// longest first part down; the first part may stand in a genitive form.
bool Case_Ending_Split(UnknownWordWork& w) {
    long p = Case_Ending_Column(LookupWord);
    if (p == 0) return false;
    const Text stem = Left(LookupWord, Len(LookupWord) - 3);
    PendingWord = Case_Preposition(p, CaseEndings);
    for (w.SplitPos = Len(stem) - 3; w.SplitPos >= 3; --w.SplitPos) {
        Word_Left(stem, w.SplitPos);
        Probe_Part(0);
        if (!Found() && Ends_With(LookupWord, U"en")) Probe_Part(2, U"i");
        if (!Found() && Ends_With(LookupWord, U"n")) Probe_Part(1);
        if (!Found() && Ends_With(LookupWord, U"nnan")) Probe_Part(3, U"ta");
        if (!Found() && Ends_With(LookupWord, U"don")) Probe_Part(3, U"to");
        if (!Found()) continue;

        Word_From(stem, w.SplitPos + 1);
        Probe_Part(0);
        if (!Found() && Contains(LookupWord, U"-")) Hyphen_Part(w);
        // No pass after this one asks in the same state: each rest here is
        // another part, and the passes after it run with CompoundSplitting2
        // set (General_Pass_Setup). The analysis is not kept for a replay.
        if (!Found()) Analyse_Part(w, false);
        if (Found()) {
            Join_Parts(false);
            PendingWord = Case_Preposition(p, CasePrepositions);
            return true;
        }
        Give_Back(w);
    }
    return false;
}

// Three equal letters in a row are read as two, and the word tried again.
bool Tripled_Letters(UnknownWordWork& w) {
    PendingWord.clear();
    LookupWord = LCase(w.Token);
    for (w.SplitPos = 1; w.SplitPos + 2 <= Len(LookupWord); ++w.SplitPos) {
        const Text letter = Mid(LookupWord, w.SplitPos, 1);
        if (Mid(LookupWord, w.SplitPos + 1, 1) != letter || Mid(LookupWord, w.SplitPos + 2, 1) != letter)
            continue;
        LookupWord.erase(static_cast<size_t>(w.SplitPos), 1);
        Probe_Part(0);
        if (!Found() && Contains(LookupWord, U"-")) Hyphen_Part(w);
        // Not kept, as in the case-ending split: the passes after this one
        // run with CompoundSplitting2 set.
        if (!Found()) Analyse_Part(w, false);
        if (Found()) return true;
    }
    return false;
}

// The word before, written with a capital, opens a name: after the head of
// the sentence always; at the head only where it was kept as written, as a
// name is, or left out (The Guardian), or is a given name of the lists
// (Pamela Tolalle, Jukka Keskisalolle), since the first word of a sentence
// takes a capital whatever it is (Menin Stockmannille: to Stockmann).
bool Name_Before() {
    if (SourceIndex <= 2 || !Is_Capitalised(S(-2))) return false;
    if (SourceIndex > 3 || TargetWords[1].empty() || LCase(TargetWords[1]) == LCase(SourceWords[1]))
        return true;
    const Text lower = LCase(S(-2));
    return In_Long_List(lower, MaleNames) || In_Long_List(lower, FemaleNames) ||
           In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

}  // namespace

Phase Names_Case_Endings_And_Tripled_Letters(UnknownWordWork& w) {
    if (Name_Before() && Is_Capitalised(w.Token)) {
        Capitalised_Pair(w);
        return Phase::Done;
    }
    LookupWord = w.WholeWord;
    if (Case_Ending_Split(w)) return Phase::Done;
    if (Tripled_Letters(w)) return Phase::Done;

    // A capitalised name in "-n" is a genitive; "-in" loses both letters,
    // "-sen" after a vowel stands for "-nen".
    // A name in "-nen" is a nominative and is left to the passes below, and
    // so is a name whose shape says it ends in "n" itself (Clinton).
    const Text lower = LCase(w.Token);
    if (SourceIndex > 1 && Is_Capitalised(w.Token) && Ends_With(lower, U"n") && !Ends_With(lower, U"nen") &&
        (Ends_With(lower, U"in") || !Nominative_Name_In_N(lower))) {
        long cut = Ends_With(lower, U"in") ? 2 : 1;
        // "-sen" after a vowel is the genitive of a -nen name (Virtasen).
        const bool nen_name = Len(lower) > 5 && Ends_With(lower, U"sen") &&
                              Contains(U"aeiouyäö", Mid(lower, Len(lower) - 3, 1));
        Write_Slot(nen_name ? Left(w.Token, Len(w.Token) - 3) + U"nen" : Left(w.Token, Len(w.Token) - cut));
        WordClass = 2;
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    return Phase::Pass;
}

}  // namespace quorva
