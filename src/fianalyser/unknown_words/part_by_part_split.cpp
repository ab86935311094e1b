// The part-by-part split: the word is split from left to right into any
// number of known parts. Each sweep looks for the longest known first part of
// the remaining word; a first part whose whole rest is known ends the split,
// otherwise the longest one found is taken and the next sweep works on its
// rest. The English of all parts ends up in one slot, in source order.
#include "fianalyser/unknown_words/compound_prefixes.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

enum class Sweep { Next, Done, Stop, LastResort };

// A rest translated "drive" after a pending "I" or "you" is the noun "time"
// ("ajan" read as a verb form).
void Time_Fix() {
    T(0) = U"time";
    WordClass = 1;
    PendingWord.clear();
}

// Candidate p of a sweep: a first part of the remaining word looked up with
// its genitive and joint forms. True when a candidate stands in the last slot.
// `stop` is set when the word must stay unfound.
bool Candidate(const UnknownWordWork& w, long p, bool first_sweep, bool& stop) {
    LookupFound = 0;
    // Left(RestWord, p), made in the buffer W already has.
    if (p > 0)
        LookupWord.assign(w.RestWord, 0, static_cast<size_t>(p));
    else
        LookupWord.clear();
    if (first_sweep) {
        const Text modifier = Prefix_English(LookupWord);
        if (!modifier.empty()) {
            Write_Slot(modifier);
            WordClass = 2;
        }
        if (!Found() && Word_Tail_In(LookupWord, 5, U" elais eläis ") && !Probe_Part(4)) Probe_Part(5, U"i");
    }
    if (!Found()) Probe_Part(0);
    if (Found()) {
        // After the first part only nouns, names and adjectives are taken.
        if (!first_sweep && WordClass > 2 && WordClass != 5) Give_Back(w);
        // An inflected word is not split as a compound.
        if (Found() && first_sweep && p + 3 >= w.WordLength) {
            Give_Back(w);
            stop = true;
            return false;
        }
        if (Found() && (WordClass == 9 || WordClass == 3)) Give_Back(w);
    }
    if (!Found() && (Ends_With(LookupWord, U"n") || Ends_With(LookupWord, U"s"))) {
        Look_Up_Genitive_Stem();
        if (!Found()) {
            if (Ends_With(LookupWord, U"non"))
                Probe_Part(3, U"to");
            else if (Ends_With(LookupWord, U"nön"))
                Probe_Part(3, U"tö");
            else if (Ends_With(LookupWord, U"nan"))
                Probe_Part(3, U"ta");
        }
    }
    if (Found()) {
        if (!first_sweep && T(0) == U"manure"sv) {
            Give_Back(w);
            stop = true;
            return false;
        }
        if (WordClass == 3) Give_Back(w);
    }
    // A part written with a hyphen is a noun as written.
    if (!Found() && Ends_With(LookupWord, U"-")) {
        const long offset = Len(w.SplitWord) - Len(w.RestWord);
        Write_Slot(Mid(w.Token, offset + 1, p));
        WordClass = 1;
    }
    return Found();
}

// The rest after an accepted candidate: true when it is found, with its
// English in the last slot and its leading preposition in PendingWord.
bool Rest_Of_Candidate(const UnknownWordWork& w) {
    Probe_Part(0);
    if (Found() && WordClass == 3) Give_Back(w);
    if (Found() && WordClass == 9) {
        Text& rest = T(0);
        long b = InStr(rest, U" ");
        if (b > 0 && Leads_With(rest, b, CasePrepositions)) {
            PendingWord = Left(rest, b - 1);
            Cut_Front(rest, b);
            if (Starts_With(rest, U"the ")) Cut_Front(rest, 4);
        }
    }
    if (Found()) return true;
    if (!Analyse_Part(w)) return false;
    // A verb in "-sta" is read as a noun in the elative when one is known.
    if (WordClass == 3 && InList(Right(LookupWord, 3), U" sta stä ")) {
        if (Probe_Part(2)) {
            T(-1) = T(0);
            TargetIndex -= 1;
        } else {
            LookupFound = 1;
        }
    }
    if (Ends_With(LookupWord, U"miehen")) Plural = 0;
    if (T(0) == U"drive"sv && LCase(PendingWord) == U"i"sv) {
        GenitiveFlags[TargetIndex] = 1;
        Time_Fix();
    } else if (T(0) == U"drive"sv && LCase(PendingWord) == U"you"sv) {
        Plural = 1;
        Time_Fix();
    }
    return true;
}

// The end of a sweep that took no part: the remaining word after a genitive
// "n" or "in", or the whole remaining word.
Sweep Remaining_Word(UnknownWordWork& w) {
    if (!w.WholeWord.empty()) LookupWord = w.WholeWord;
    const long joint = Starts_With(LookupWord, U"in") ? 2 : Starts_With(LookupWord, U"n") ? 1 : 0;
    if (joint > 0) {
        LookupWord = Mid(LookupWord, joint + 1);
        Probe_Part(0);
        if (Found() && WordClass == 3) Give_Back(w);
        Yield_To_Window();
        if (!Found()) Analyse_Part(w);
        if (Found()) {
            T(0) = w.CompoundEnglish + U" " + T(0);
            return Sweep::Done;
        }
    }
    if (w.RestWord == U"lan"sv) {
        PendingWord.clear();
        return Sweep::Stop;
    }
    LookupWord = w.RestWord;
    // A rest not found here ends the split, and the last resort after it
    // analyses nothing: the analysis is not kept for a replay.
    if (!Probe_Part(0)) Analyse_Part(w, false);
    if (!Found()) return Sweep::LastResort;
    if (WordClass == 3) {
        PendingWord.clear();
        Give_Back(w);
        return Sweep::Stop;
    }
    w.FoundPartText = T(0);
    w.FoundPartLength = Len(w.RestWord);
    TargetIndex -= 1;
    w.SplitFinished = true;
    return Sweep::Next;
}

// The part the sweep took joins the English so far; the split completes when
// it was the whole remaining word or when the remaining word after it is
// found.
Sweep Take_Found_Part(UnknownWordWork& w) {
    LookupFound = 1;
    if (w.FoundPartText == U"daddy"sv) w.FoundPartText = U" ";
    if (w.FoundPartText == U"i drive"sv) w.FoundPartText = U"time";
    w.CompoundEnglish += U" " + w.FoundPartText;

    LookupWord = Mid(w.RestWord, w.FoundPartLength + 1);
    w.RestWord = LookupWord;
    if (w.RestWord.empty()) {
        // Nothing remains: the parts taken are the whole word.
        TargetIndex = w.CompoundSlot;
        T(0) = w.CompoundEnglish;
        if (WordClass == 0) WordClass = 1;
        return Sweep::Done;
    }
    if (LookupWord == U"vuoden"sv) {
        Write_Slot(Trim(w.CompoundEnglish) + U" year");
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 1;
        return Sweep::Done;
    }
    if (LookupWord == U"lan"sv && Is_Capitalised(w.Token)) {
        Write_Slot(Left(w.Token, Len(w.Token) - 1));
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 2;
        return Sweep::Done;
    }
    Probe_Part(0);
    if (Found() && WordClass == 3) Give_Back(w);
    if (!Found()) {
        Analyse_Part(w);
        if (Found() && WordClass == 3) Give_Back(w);
        if (Found()) {
            const Text fixed = Part_Override_English(Headword);
            if (!fixed.empty()) T(0) = fixed;
        }
    }
    if (Found() && Headword == U"henkinen"sv) T(0) = U"person";
    LookupWord = w.RestWord;
    if (Found()) {
        if (Headword == U"jättää"sv) {
            T(0) = U"giant";
            WordClass = 1;
            PendingWord.clear();
            Tense = 0;
            if (LookupWord == U"jätin"sv) GenitiveFlags[TargetIndex] = 1;
        }
        w.CompoundEnglish += U" " + T(0);
        TargetIndex = w.CompoundSlot;
        T(0) = w.CompoundEnglish;
        if (WordClass == 0) WordClass = 1;
        w.RestWord.clear();
        LookupWord.clear();
        return Sweep::Done;
    }
    if (Len(LookupWord) < 3) return Sweep::Stop;
    return Sweep::Next;
}

// One sweep over the remaining word (LookupWord).
Sweep Run_Sweep(UnknownWordWork& w) {
    const bool first_sweep = w.CompoundEnglish.empty();
    w.FoundPartText.clear();
    w.WordLength = Len(LookupWord);
    for (w.SplitPos = 2; w.SplitPos <= w.WordLength; ++w.SplitPos) {
        bool stop = false;
        if (!Candidate(w, w.SplitPos, first_sweep, stop)) {
            if (stop) return Sweep::Stop;
            continue;
        }
        w.FoundPartLength = w.SplitPos;
        w.FoundPartText = T(0);
        // The slot is given back with the marks its lookup set, so the
        // compound's slot does not inherit a first part's genitive.
        Give_Back(w);

        Word_From(w.RestWord, w.SplitPos + 1);
        w.WholeWord = LookupWord;
        if (Rest_Of_Candidate(w)) {
            Text& slot = T(0);
            if (Starts_With(slot, U"to be ")) {
                Cut_Front(slot, 6);
                w.CompoundEnglish = U"to be " + w.CompoundEnglish;
            }
            slot = w.CompoundEnglish + U" " + w.FoundPartText + U" " + slot;
            return Sweep::Done;
        }
        LookupWord = w.WholeWord;
    }

    if (!first_sweep && w.FoundPartText.empty()) {
        Sweep end = Remaining_Word(w);
        if (end != Sweep::Next) return end;
    }
    if (w.FoundPartText.empty()) return Sweep::LastResort;
    return Take_Found_Part(w);
}

}  // namespace

Phase Part_By_Part_Split(UnknownWordWork& w) {
    LookupFound = 0;
    LookupWord = w.RestWord;
    for (;;) {
        switch (Run_Sweep(w)) {
            case Sweep::Done:
                return Phase::Done;
            case Sweep::Stop:
                return Phase::Stop;
            case Sweep::LastResort:
                LookupFound = 0;
                return Phase::Pass;
            case Sweep::Next:
                LookupWord = w.RestWord;
                break;
        }
    }
}

}  // namespace quorva
