// Derivatives of -lainen words (residents and persons) and -minen verbal
// nouns, compounds ending in "kone" after a -lainen stem, and the prefix
// "vale". The first group runs right after the whole-word lookup, the second
// right after the first split pass.
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A word split after the "s" at position s of a derivative syllable: the
// first part is the letters before it with "nen" (the -lainen or -minen
// word), the rest is the whole word after it. A miss of the first part leaves
// that form in LookupWord.
bool Derivative_Split(UnknownWordWork& w, long s) {
    LookupWord = Left(LookupWord, s - 1) + U"nen";
    if (!Probe_Part(0)) return false;
    LookupFound = 0;
    LookupWord = Mid(w.WholeWord, s + 1);
    if (!Probe_Part(0)) Analyse_Part(w);
    if (Found()) {
        Join_Parts(false);
        return true;
    }
    Give_Back(w);
    LookupWord = w.WholeWord;
    return false;
}

}  // namespace

Phase Derivative_Rules(UnknownWordWork& w) {
    if (LookupWord == U"degette"sv) return Phase::Stop;

    // A plane of a place: the -lainen word and " plane".
    if (Word_Tail_In(LookupWord, 8, U" laiskone läiskone ") && Probe_Part(5, U"nen")) {
        T(0) += U" plane";
        WordClass = 1;
        LookupFound = 1;
        return Phase::Done;
    }

    long q = Lainen_Syllable(LookupWord);
    if (q > 0 && Derivative_Split(w, q + 3)) return Phase::Done;

    q = InStr(LookupWord, U"mis");
    if (q > 0 && Derivative_Split(w, q + 2)) return Phase::Done;

    // A -lainen genitive whose parts were not found: its stem as a genitive.
    if (Word_Tail_In(LookupWord, 6, U" laisen läisen ")) {
        Write_Slot(Left(LookupWord, Len(LookupWord) - 6));
        WordClass = 1;
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    return Phase::Pass;
}

Phase Guards_And_Lainen_Family(UnknownWordWork& w) {
    if (Contains(LookupWord, U" ") || Len(LookupWord) < 7) return Phase::Stop;

    Yield_To_Window();
    if (Left(LookupWord, 4) == U"vale"sv) {
        LookupWord = Mid(LookupWord, 5);
        if (!Probe_Part(0)) Analyse_Part(w);
        if (Found()) {
            T(0) = U"fake " + T(0);
            return Phase::Done;
        }
    }
    LookupWord = w.WholeWord;

    auto tail = [](long letters, TextView list) { return Word_Tail_In(LookupWord, letters, list); };

    if (tail(6, U" ilevia ileviä ") && Probe_Parts({{6, U""}})) {
        WordClass = 5;
        Plural = 1;
        return Phase::Done;
    }
    if (tail(6, U" laisia läisiä ") && Probe_Parts({{6, U""}, {7, U"i"}})) {
        T(0) += U" resident";
        Plural = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (tail(6, U" laiset läiset ") && Probe_Parts({{6, U""}, {7, U"i"}})) {
        T(0) += U" person";
        Plural = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (tail(6, U" laisen läisen ") && Probe_Parts({{6, U""}})) {
        T(0) += U" person";
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    // A plural genitive of residents is always completed, found or not.
    if (tail(7, U" laisten läisten ")) {
        if (!Probe_Parts({{7, U""}, {8, U"i"}})) Write_Slot(Left(LookupWord, Len(LookupWord) - 7));
        WordClass = 1;
        T(0) += U" resident";
        GenitiveFlags[TargetIndex] = 1;
        Plural = 1;
        return Phase::Done;
    }
    if (tail(7, U" elainen eläinen ") && Probe_Parts({{7, U"i"}})) {
        T(0) += U" resident";
        return Phase::Done;
    }
    if (tail(6, U" lainen läinen ")) {
        if (Probe_Parts({{6, U""}})) {
            T(0) += U" resident";
            return Phase::Done;
        }
        // A common noun before "-lainen" is accepted only when its stem's
        // translation is the stem itself (a name); any other stem hit is
        // given back.
        if (!Is_Capitalised(w.Token)) {
            const long before = TargetIndex;
            Try_Noun_Stem(5, 6, U"");
            if (Found() && TargetIndex == before + 1) {
                if (Headword == T(0)) {
                    T(0) += U" resident";
                    return Phase::Done;
                }
                Give_Back(w);
            }
            LookupFound = 0;
        }
        LookupWord = w.WholeWord;
    }
    if (tail(6, U" laista läistä ") && Probe_Parts({{6, U""}})) {
        T(0) += U" resident";
        WordClass = 1;
        return Phase::Done;
    }
    return Phase::Pass;
}

}  // namespace quorva
