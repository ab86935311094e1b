// Stage 7, tenth run of rules: the comitative -kein ("with"), plural and
// genitive stems, the illative -kisaan ("competition"), the partitive -kaa,
// and the clitic -kin ("also") on its own and with case and verb endings:
// the conditional ("would also"), the passive ("are also"), past
// participles ("those which"), adverbs in -sittain, and, with the clitic
// cut off, case endings, plural stems, superlatives and participles.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kPluralStemEndings{{U" kein ", U" kuja kyjä ", U" arkun ", U" sten ", U" kisaan ",
                                         U" jesten ", U" kaa kää ", U" tkin ", U" aankin äänkin ",
                                         U" matkin mätkin ", U" nakin näkin "}};

bool Plural_Stem_Rules() {
    if (!Gate_Open(kPluralStemEndings)) return false;
    if (Tail_In(4, U" kein ") && Probe(3, U"ki")) {
        Plural = 1;
        return Pending_Hit(U"with");
    }
    if (Tail_In(4, U" kuja kyjä ") && Probes({{3, U"ku"}, {3, U"ky"}})) return Plural_Hit();
    if (Tail_In(5, U" arkun ") && Probe(2, U"ku")) return Genitive_Hit();
    if (Tail_In(4, U" sten ") && Probes({{3, U""}, {3, U"a"}, {3, U"et"}, {4, U"nen"}}))
        return Genitive_Hit(true);
    if (Tail_In(6, U" kisaan ") && Probe(6)) {
        Suffix_T(U" competition");
        return true;
    }
    if (Tail_In(6, U" jesten ") && Probe(6, U"i")) return Genitive_Hit(true);
    if (Tail_In(3, U" kaa kää ") && (Probes({{3, U"da"}, {3, U""}, {3, U"a"}}) || Verb_Stem_Probe(1, 3))) {
        Plural = 0;
        return true;
    }
    if (Tail_In(4, U" tkin ") && (Probe(4) || Noun_Stem_Probe(3, 3))) {
        Plural = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(6, U" aankin äänkin ") && Probe(6, U"i")) return Pending_Hit(U"also as");
    if (Tail_In(6, U" matkin mätkin ") && Probe(6, U"pi")) {
        Prefix_T(U"also ");
        return true;
    }
    if (Tail_In(5, U" nakin näkin ")) {
        if (Probe(5)) return Pending_Hit(U"also on");
        if (Noun_Stem_Probe(6, 5) || Noun_Stem_Probe(5, 5)) return Pending_Hit(U"also as");
    }
    return false;
}

// -kin with a verb or noun ending that the steps recognise before the
// clitic is cut.
bool Kin_Forms_Whole() {
    if (W_Ends(U"isikin") && Probes({{6, U"la"}, {7, U"a"}})) return Pending_Hit(U"would also");
    if (Tail_In(7, U" tiinkin ") && Verb_Stem_Probe(6, 3)) return true;
    if (Tail_In(6, U" paakin pääkin ") && Probe(5, U"i")) return Pending_Hit(U"also to");
    if (Tail_In(8, U" nuttakin nyttäkin ") && Verb_Stem_Probe(4, 5)) {
        Make_Past_Form();
        Prefix_T(U"those which ");
        PendingWord = U"also";
        WordClass = 5;
        Tense = 0;
        return true;
    }
    if (Tail_In(7, U" taankin täänkin daankin däänkin laankin läänkin ") &&
        (Verb_Stem_Probe(6, 6, U"iin") || Verb_Stem_Probe(6, 6, U"tiin")))
        return Pending_Hit(U"are also");
    if (Tail_In(5, U" aakin ääkin ") && Verb_Stem_Probe(1, 3)) return Pending_Hit(U"also");
    if (Noun_Stem_If_Missing(1, 0)) return Genitive_Hit();
    if (Probe(3) || Noun_Stem_Probe(2, 3) || Noun_Stem_Probe(7, 3)) return Pending_Hit(U"also");
    if (Verb_Stem_Probe(2, 3)) {
        Tense = 1;
        return Pending_Hit(U"also");
    }
    if (Verb_Stem_Probe(4, 6, U"ut") || Verb_Stem_Probe(4, 6, U"yt")) {
        Tense = 2;
        return Pending_Hit(U"also");
    }
    return false;
}

// The word without the clitic: a hit of these steps only marks the word,
// and the clitic's "also" is put before it at the end.
bool Kin_Forms_Cut() {
    if (Tail_In(7, U" sittain sittäin ") && Probe(7, U"nen")) {
        T(0) = U"is even by " + T(0) + U" standards";
        return true;
    }
    if (Tail_In(3, U" ita itä oja eja ejä sia siä ")) Noun_Stem_Probe(4, 0);
    if (Tail_In(2, U" aa ää ") && !Hit() && Probe(1)) Plural = 1;
    if (Tail_In(3, U" sia siä ") && !Hit() && Probe(3, U"nen")) Plural = 1;
    if (Tail_In(2, U" aa ää ee ii oo uu öö yy ") && !Hit() && Verb_Stem_Probe(1, 1)) Plural = 1;
    if (Tail_In(2, U" uu yy ") && !Hit() && Probe(1, U"ä")) Plural = 1;
    if (Tail_In(3, U" uun yyn ") && !Hit() && Probe(2)) return Pending_Hit(U"also to");
    if (W_Ends(U"t") && !Hit() && Probe(1)) Plural = 1;
    if (Tail_In(3, CaseEndings) && !Hit() && Case_Probe()) return Pending_Hit(U"also " + PendingWord);
    if (!Hit())
        (void)(Noun_Stem_Probe(4, 0) || Noun_Stem_Probe(1, 0) || Noun_Stem_Probe(7, 0) ||
               Noun_Stem_Probe(8, 0) || Noun_Stem_Probe(9, 0) || Verb_Stem_Probe(1, 1) ||
               Verb_Stem_Probe(1, 0));
    if (W_Ends(U"t") && !Hit() && Noun_Stem_Probe(3, 0)) Plural = 1;
    if (W_Ends(U"mmin") && !Hit()) Probes({{3, U"pi"}, {4, U"n"}});
    if (Tail_In(4, U" tuja tyjä ") && !Hit()) Participle_Probe(2);
    if (Tail_In(3, U" man män ") && !Hit()) Probe(3, U"pi");
    if (Tail_In(6, U" simmat simmät ") && !Hit() && Probe(6, U"nen")) Plural = 1;
    if (Hit()) return Pending_Hit(U"also");
    return false;
}

}  // namespace

bool Stage7_Plural_Stem_And_Kin_Rules(Stage7Word&) {
    if (Plural_Stem_Rules()) return true;
    if (Tail_In(3, U" kin ")) {
        if (Kin_Forms_Whole()) return true;
        Cut_Word(3);
        if (Kin_Forms_Cut()) return true;
    }
    Reload_Word();
    return false;
}

}  // namespace quorva
