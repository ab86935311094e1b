// Rules keyed on the ending of an unknown word: compounds whose last part is
// a frequent word (" court", " church", " flight", " plane" ...), a word split
// by a soft hyphen, names, and a word in capitals inside capitalised text.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr Char kSoftHyphen = U'\u00AD';

bool Ends(TextView ending) {
    return Ends_With(LookupWord, ending);
}

// The word without its soft hyphen, or both halves found and joined.
bool Soft_Hyphen_Word(const UnknownWordWork& w) {
    long p = InStr(LookupWord, Text(1, kSoftHyphen));
    LookupWord = Left(LookupWord, p - 1) + Mid(LookupWord, p + 1);
    if (Probe_Part(0)) return true;
    LookupWord = Left(LookupWord, p - 1);
    if (!Probe_Part(0)) {
        LookupWord = w.WholeWord;
        return false;
    }
    LookupWord = LCase(Mid(w.Token, p + 1));
    if (!Probe_Part(0)) Analyse_Part(w);
    if (!Found()) {
        Give_Back(w);
        LookupWord = w.WholeWord;
        return false;
    }
    Join_Parts(false);
    return true;
}

// A word in capitals right after another word in capitals (not a number) is
// read in lower case from here on, so the name rules no longer take it for a
// capitalised name.
void Lower_Run_Of_Capitals(UnknownWordWork& w) {
    if (SourceIndex > 2 && w.Token == UCase(LookupWord) && Val(S(-2)) == 0 && S(-2) == UCase(S(-2))) {
        w.Token = LCase(w.Token);
        S(0) = w.Token;
    }
}

}  // namespace

Phase Rules_By_Ending(UnknownWordWork& w) {
    LookupWord = w.WholeWord;
    const long length = Len(LookupWord);

    if (Word_Tail_In(LookupWord, 6, U" laiset läiset ") && Is_Capitalised(w.Token)) {
        Write_Slot(Left(LookupWord, length - 6));
        Plural = 1;
        WordClass = 2;
        return Phase::Done;
    }
    if (Ends(U"ajat") && Probe_Part(4)) {
        T(0) += U" time";
        Plural = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"henkisen") && Probe_Part(8)) {
        T(0) += U" person";
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"oikeus") && Probe_Parts({{6, U"nen"}, {10, U""}})) {
        T(0) += U" court";
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"kirkossa")) {
        // A capitalised place whose first part is not known keeps it as written.
        if (!Probe_Part(8) && Is_Capitalised(w.Token)) Write_Slot(Left(w.Token, Len(w.Token) - 8));
        if (Found()) {
            T(0) += U" church";
            WordClass = 1;
            PendingWord = U"in";
            return Phase::Done;
        }
    }
    if (Ends(U"kohtaa") && Probe_Part(6)) {
        T(0) += U" place";
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"lennon") && Probe_Part(6)) {
        T(0) += U" flight";
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"laiskoneen") && Probe_Part(7, U"nen")) {
        T(0) += U" plane";
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"laiskone") && Probe_Part(5, U"nen")) {
        T(0) += U" plane";
        WordClass = 1;
        return Phase::Done;
    }
    if (Ends(U"laiskonetta") && Probe_Part(8, U"nen")) {
        T(0) += U" plane";
        return Phase::Done;
    }
    if (Contains(LookupWord, Text(1, kSoftHyphen)) && Soft_Hyphen_Word(w)) return Phase::Done;
    if (Ends(U"nen") && Probe_Part(3)) return Phase::Done;
    if (Ends(U"selle") && Probe_Part(5)) {
        PendingWord = U"to";
        return Phase::Done;
    }
    if (Ends(U"lupaa") && Probe_Part(5)) {
        T(0) += U" permit";
        return Phase::Done;
    }
    if (Ends(U"kanta") && Probe_Part(5)) {
        T(0) += U" population";
        return Phase::Done;
    }
    Lower_Run_Of_Capitals(w);

    // Numbers and hyphenated words skip the rest of the list.
    if (Val(LookupWord) != 0 || Contains(LookupWord, U"-")) return Phase::Pass;
    if (Ends(U"laisen") && Probe_Parts({{6, U""}, {7, U"i"}})) {
        T(0) += U" resident";
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    if (Ends(U"laislasta") && Probe_Part(6, U"nen")) {
        T(0) += U" child";
        WordClass = 1;
        Plural = 1;
        return Phase::Done;
    }
    // A rapids name in the genitive needs no dictionary: "-kosken" is "-koski".
    if (Ends(U"kosken")) {
        Write_Slot(Left(LookupWord, length - 2) + U"i");
        WordClass = 2;
        GenitiveFlags[TargetIndex] = 1;
        return Phase::Done;
    }
    if (Ends(U"laiselle") && Probe_Parts({{8, U""}, {9, U"i"}})) {
        T(0) += U" resident";
        PendingWord = U"to";
        return Phase::Done;
    }
    LookupWord = w.WholeWord;
    return Phase::Pass;
}

}  // namespace quorva
