// The abessive in "-tta"/"-ttä" ("rahatta", without money): the base word
// found by taking the ending off and undoing the plural and stem changes,
// with "without" waiting before its translation.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The base of a stem that is not a word of its own, by the plural and stem
// changes of the ending; true when one was found.
bool Find_Base(const Text& stem) {
    LookupWord = stem;
    if (Ends_With(stem, U"i")) {
        // The plural "i" after the base word ("autoi": "auto").
        if (Probe(1)) return Plural_Hit();
        const Text shorter = Left(stem, Len(stem) - 1);
        const Text last = Right(shorter, 1);
        // A consonant doubled back ("tiki": "tikki").
        LookupWord = shorter + last + U"i";
        Probe(0);
        LookupWord = stem;
        if (LookupFound > 0) return true;
        // A plural of a word in "-a" with a double consonant ("kuki": "kukka").
        LookupWord = shorter + last + U"a";
        Probe(0);
        LookupWord = stem;
        if (LookupFound > 0) return Plural_Hit();
        // A plural of a word in "-a" ("koiri": "koira").
        Probe(1, U"a");
        LookupWord = stem;
        if (LookupFound > 0) return Plural_Hit();
    }
    // "kysymykse": "kysymys".
    if (Ends_With(stem, U"kse")) {
        Probe(3, U"s");
        LookupWord = stem;
        if (LookupFound > 0) return true;
    }
    Fi_Analyse_Stage_1();
    LookupWord = stem;
    return LookupFound > 0;
}

}  // namespace

void Translate_Without(long& result) {
    // The abessive is a Finnish form: an English word in "-tta" is not one.
    if (!FiEn()) return;
    const Text word = LookupWord;
    if (InList(Right(word, 4), U" utta yttä ")) return;
    // A word the dictionary holds in this form is translated by its own entry.
    if (Probe(0)) {
        result = 1;
        return;
    }
    result = 0;
    const Text stem = Left(word, Len(word) - 3);
    // A stem in "-e" that is a word of its own ("kuumetta", from "kuume") is
    // its partitive, not an abessive (which would be "kuumeetta"): the stem's
    // translation stands alone and the caller ends the word with it.
    LookupWord = stem;
    const bool whole = Probe(0);
    if (whole && Ends_With(stem, U"e")) return;
    if (whole || Find_Base(stem)) {
        PendingWord = U"without";
        result = 1;
        return;
    }
    LookupWord = LCase(SourceWord);
}

}  // namespace quorva
