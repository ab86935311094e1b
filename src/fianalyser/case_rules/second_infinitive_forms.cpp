// The second infinitive in -essa/-essä ("tehdessäni": when I do), mostly with
// a possessive suffix, and its passive in -ttaessa: the verb with "when".
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The letters of the possessive suffix to cut; the person does not reach
// the translation.
long Possessive_Suffix_Length() {
    if (W_Ends(U"ni") || W_Ends(U"si")) return 2;
    if (W_Ends(U"mme") || W_Ends(U"nsa") || W_Ends(U"nsä")) return 3;
    if (W_Ends(U"aan") || W_Ends(U"ään")) return 2;
    return 0;
}

}  // namespace

void Fi_Analyse_Essa_Form(long& handled) {
    const Text original = LookupWord;
    handled = 0;
    long cut = Possessive_Suffix_Length();
    if (cut > 0) LookupWord = Left(LookupWord, Len(LookupWord) - cut);

    if (Tail_In(9, U" tettaessa tettäessä ") && Probe(8, U"aa")) Accept_Class(3);
    if (Tail_In(5, U" aessa äessä ") && !Hit()) Probes_Of_Class(3, {{4, U""}, {4, U"a"}, {6, U"a"}});
    if (Tail_In(4, U" essa essä ") && !Hit() && Probe(4, U"a")) Accept_Class(3);

    if (!Hit()) {
        LookupWord = original;
        PendingWord.clear();
        return;
    }
    Tense = 1;
    IngForm = 0;
    WordClass = 3;
    PendingWord = U"when";
    if (TargetIndex == 1) {
        Prefix_T(U"when ");
        WordClass = 8;
        PendingWord.clear();
    }
    handled = 1;
}

}  // namespace quorva
