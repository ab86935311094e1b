// Stage 7, last run of rules: from the whole word again: the clitic -kaan
// and the third-person imperatives -koon and -koot (" size" behind the
// genitive of a word in -ko, "should" before an imperative, case forms and
// participles of the stem, "did not" for a preceding "not"), illatives in
// -ttaan and -aan (a possessive, "to" or "after having"), elatives in
// -aistä, inhabitants in -laisia (" resident"), -hde, the essive -sena
// ("as"), the participle -tuttu, and elatives in -sta ("from").
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Koon_Clitic_Steps() {
    if (Probe(4)) {
        Suffix_T(U" size");
        if (W_Ends(U"t")) return Plural_Hit();
        return Genitive_Hit();
    }
    if (Probe(1)) return Genitive_Hit();
    if (Tail_In(6, U" aakaan ääkään ") && Probe(5, U"ta")) return true;
    Probes({{4, U"a"}, {4, U""}});
    // An imperative "should ..." unless the stem ends in a or ä.
    if (Hit() && !Occurs(Mid(LookupWord, Len(LookupWord) - 1, 1), U"aä")) {
        Prefix_T(U"should ");
        WordClass = 9;
        return true;
    }
    if (Hit()) return true;
    if (Noun_Stem_Probe(4, 4)) return true;
    if (Noun_Stem_Probe(7, 4)) return true;
    if (Noun_Stem_Probe(8, 4)) return Pending_Hit(U"to");
    if (Noun_Stem_Probe(9, 4)) return Pending_Hit(U"to");
    Cut_Word(4);
    if (Tail_In(3, U" paa paä ") && Probe(2, U"i")) return true;
    if (Framed_In(Tail(3), CaseEndings) && Case_Probe()) return true;
    if (Tail_In(3, U" nut nyt ") && Verb_Stem_Probe(4, 0)) {
        if (TargetIndex > 0) {
            if (T(-2) == U"not"sv) T(-2) = U"did not";
            if (Left(T(0), 3) != U"be "sv) Tense = 0;
        }
        return true;
    }
    (void)(Verb_Stem_If_Missing(1, 0) || Noun_Stem_Probe(1, 0) || Verb_Stem_Probe(3, 0));
    if (!Word_Tail_In(AnalysedWord, 4, U" koon köön koot kööt ") && !Hit()) Participle_Probe(0);
    (void)(Noun_Stem_If_Missing(3, 0) || Noun_Stem_Probe(2, 0) || Probe(0, U"a"));
    return Hit();
}

bool Illative_Rules(const Stage7Word& word) {
    if (Tail_In(5, U" ttaan ttään ")) {
        if (Probe(2)) return Pending_Hit(U"to");
        if (Noun_Stem_Probe(7, 0)) return true;
        if (Noun_Stem_Probe(7, 2)) return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(3, U" aan ään ") && word.IllativeContext) {
        const bool stem_hit = Probe(3) || Noun_Stem_Probe(5, 3) || Noun_Stem_Probe(6, 3);
        if (!stem_hit && (Probe(5, U"a") || Verb_Stem_Probe(6, 4, U"iin"))) {
            Tense = 2;
            return Pending_Hit(U"after having ");
        }
        if (stem_hit) return Pending_Hit(PossessivePronoun);
    }
    return false;
}

constexpr EndingGate kLastEndingEndings{
    {U" aistä äistä ", U" laisia läisiä ", U" hde ", U" sena senä ", U" tuttu tytty ", U" sta stä "}};

bool Last_Ending_Rules() {
    if (!Gate_Open(kLastEndingEndings)) return false;
    if (Tail_In(5, U" aistä äistä ")) {
        if (Probes({{5, U"a"}, {4, U""}})) return Pending_Hit(U"from");
        if (Probe(3, U"nen")) return true;
    }
    if (Tail_In(6, U" laisia läisiä ") && Probe(6)) {
        if (T(0) == U"eagle"sv) T(0) = U"Kotka";
        Suffix_T(U" resident");
        return Plural_Hit();
    }
    if (Tail_In(3, U" hde ") && Probe(2, U"tea")) return true;
    if (Tail_In(4, U" sena senä ") && Probe(4, U"nen")) return Pending_Hit(U"as");
    if (Tail_In(5, U" tuttu tytty ") && Probes({{4, U"a"}, {4, U"taa"}})) return Tense_Hit(3);
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 && (PrevWordClass == 3 || Gen(-1) > 0)) {
        if (Probe(3, U"nen")) return true;
        if (Probe(3)) return Pending_Hit(U"from");
    }
    if (Tail_In(3, U" sta stä ") && SourceIndex > 2 && Source_Ends(-2, 3, U" sta stä ")) {
        Probe(3);
        if (Mid(LookupWord, Len(LookupWord) - 3, 1) == U"i"sv && !Hit()) Noun_Stem_Probe(6, 3);
        (void)(Noun_Stem_If_Missing(5, 3) || Noun_Stem_Probe(6, 3));
        if (Hit()) return Pending_Hit(U"from");
    }
    return false;
}

}  // namespace

bool Stage7_Koon_Clitic_And_Last_Rules(Stage7Word& word) {
    Reload_Word();
    if (Tail_In(4, U" kaan kään ") && Probe(4)) return true;
    if (Tail_In(4, U" kaan kään koon köön koot kööt ")) {
        if (Koon_Clitic_Steps()) return true;
        Reload_Word();
    }
    // The third infinitive in -maan is never an illative of a noun.
    if (Tail_In(4, U" maan mään ")) word.IllativeContext = false;
    if (Illative_Rules(word)) return true;
    return Last_Ending_Rules();
}

}  // namespace quorva
