// Street names ("-katu" becomes " road"), the second and third -lainen
// splits, the start of compound splitting, and the short rules for names in
// "-laisella", events, genitive first parts and a few endings.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The street words as a whole rest, and what each sets besides " road".
bool Street_Rest(const Text& rest) {
    const bool genitive = rest == U"kadun"sv || rest == U"nkadun"sv;
    const bool adessive = rest == U"kadulla"sv || rest == U"nkadulla"sv;
    if (!(genitive || adessive || rest == U"katu"sv || rest == U"nkatu"sv)) return false;
    T(0) += U" road";
    WordClass = adessive ? 9 : 1;
    if (genitive) GenitiveFlags[TargetIndex] = 1;
    if (adessive) PendingWord = U"on";
    return true;
}

// A known noun or name followed by a known noun or name (or a street word).
bool Street_Name_Split(UnknownWordWork& w) {
    for (w.SplitPos = 3; w.SplitPos <= Len(w.WholeWord); ++w.SplitPos) {
        Word_Left(w.WholeWord, w.SplitPos);
        Probe_Part(0);
        if (!Found() && Ends_With(LookupWord, U"mis")) Probe_Part(1, U"nen");
        if (Found() && WordClass > 2) Give_Back(w);
        if (!Found()) continue;

        const Text rest = Mid(w.WholeWord, w.SplitPos + 1);
        LookupWord = rest;
        if (Street_Rest(rest)) return true;
        Probe_Part(0);
        if (!Found() && Starts_With(rest, U"n")) {
            LookupWord = Mid(rest, 2);
            if (!Probe_Part(0)) LookupWord = rest;
        }
        // The passes after this one analyse their parts as parts of a
        // compound (CompoundSplitting is set below and stays set for the
        // word), so no later pass asks for these parts in this state: their
        // analyses are not kept.
        if (!Found()) Analyse_Part(w, false);
        if (!Found() && Starts_With(LookupWord, U"a")) {
            const Text before = LookupWord;
            LookupWord = Mid(before, 2);
            if (!Analyse_Part(w, false)) LookupWord = before;
        }
        if (Found() && WordClass > 2) Give_Back(w);
        if (Found()) {
            Join_Parts(true);
            return true;
        }
        Give_Back(w);
    }
    return false;
}

// A -lainen word (or its place name) and the rest after "lais", taken from
// the token as written; a function-word rest gives its preposition to
// PendingWord.
bool Second_Lainen_Split(UnknownWordWork& w) {
    long q = Lainen_Syllable(LookupWord);
    if (q == 0) return false;
    LookupWord = Left(LookupWord, q + 2) + U"nen";
    if (!Probe_Part(0)) Probe_Part(6);
    if (!Found()) return false;

    const Text rest = Mid(w.Token, q + 4);
    LookupWord = rest;
    Probe_Part(0);
    if (!Found() && Contains(rest, U"-")) Hyphen_Part(w);
    if (!Found()) Analyse_Part(w);
    LookupWord = rest;
    if (Found()) {
        Text& slot = T(0);
        long b = InStr(slot, U" ");
        if (WordClass == 9 && b > 0 &&
            (Leads_With(slot, b, CasePrepositions) || Left(slot, 5) == U"with "sv)) {
            PendingWord = Left(slot, b - 1);
            Cut_Front(slot, b);
            Drop_Leading_Articles(slot);
        }
        Join_Parts(true);
        return true;
    }
    Give_Back(w);
    return false;
}

// A first part in the genitive of a -nen word ("-sen") and the rest after it.
bool Genitive_Split(UnknownWordWork& w) {
    long q = InStr(LookupWord, U"sen");
    LookupWord = Left(LookupWord, q - 1) + U"nen";
    if (!Probe_Part(0)) return false;
    LookupFound = 0;
    LookupWord = Mid(w.WholeWord, q + 3);
    Probe_Part(0);
    if (!Found() && Ends_With(LookupWord, U"n") && Probe_Part(1)) GenitiveFlags[TargetIndex] = 1;
    if (Found()) {
        Join_Parts(true);
        return true;
    }
    Give_Back(w);
    return false;
}

// The -lainen word before "lais" and the rest after it; a rest ending in a
// long vowel is looked up without its last letter.
bool Third_Lainen_Split(UnknownWordWork& w) {
    long s = Lainen_Syllable(LookupWord) + 3;
    LookupWord = Left(LookupWord, s - 1) + U"nen";
    if (!Probe_Part(0)) return false;
    LookupFound = 0;
    LookupWord = Mid(w.WholeWord, s + 1);
    if (InStr(U"aaää", Right(LookupWord, 2)) > 0) {
        Probe_Part(1);
    } else {
        Probe_Part(0);
    }
    if (!Found() && Ends_With(LookupWord, U"n") && Probe_Part(1)) GenitiveFlags[TargetIndex] = 1;
    if (!Found()) {
        Give_Back(w);
        return false;
    }
    Text& slot = T(0);
    long b = InStr(slot, U" ");
    if (b > 0 && Leads_With(slot, b, CasePrepositions)) {
        PendingWord = Left(slot, b - 1);
        Cut_Front(slot, b);
        if (Starts_With(slot, U"the ")) Cut_Front(slot, 4);
    }
    Join_Parts(true);
    return true;
}

// A -lainen name in the adessive: the name as written, "on" waiting.
void Adessive_Name(const UnknownWordWork& w, long cut) {
    Write_Slot(Left(w.Token, Len(w.Token) - cut));
    WordClass = 2;
    PendingWord = U"on";
}

}  // namespace

Phase Street_Names_And_Genitive_Splits(UnknownWordWork& w) {
    if (Street_Name_Split(w)) return Phase::Done;
    LookupWord = w.WholeWord;
    if (Second_Lainen_Split(w)) return Phase::Done;

    // From here on every analysis of a part knows that it works on a
    // compound. A blank separator slot keeps the word on an even slot.
    LookupWord = LCase(w.Token);
    CompoundSplitting = 1;
    if (TargetIndex > 0 && TargetIndex % 2 == 1) {
        Add_Target_Slot(U" ");
        w.BaseTargetIndex = TargetIndex;
    }

    if (Ends_With(LookupWord, U"ilaisella")) {
        Adessive_Name(w, 9);
        return Phase::Done;
    }
    if (Ends_With(LookupWord, U"laisella")) {
        Adessive_Name(w, 8);
        return Phase::Done;
    }
    if (Ends_With(LookupWord, U"tapahtumassa") && Probe_Part(12)) {
        T(0) += U" event";
        PendingWord = U"in";
        return Phase::Done;
    }
    if (Len(LookupWord) < 5) {
        Write_Slot(LookupWord);
        WordClass = 9;
        return Phase::Done;
    }
    if (Contains(LookupWord, U"sen") && Genitive_Split(w)) return Phase::Done;
    if (Word_Tail_In(LookupWord, 8, U" laistila läistila ") && (Probe_Part(8) || Probe_Part(9, U"i"))) {
        T(0) += U" farm";
        return Phase::Done;
    }
    if (Ends_With(LookupWord, U"eläisen") && Probe_Part(7, U"i")) {
        T(0) += U" resident";
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    if (Ends_With(LookupWord, U"lähteiden") && Probe_Part(9)) {
        T(0) += U" source";
        Plural = 1;
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    if (Lainen_Syllable(LookupWord) > 0 && Third_Lainen_Split(w)) return Phase::Done;

    LookupWord = w.WholeWord;
    return Phase::Pass;
}

}  // namespace quorva
