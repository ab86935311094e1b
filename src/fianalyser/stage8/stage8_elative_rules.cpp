// Stage 8, first rules: elatives in -sta/-stä, read as "from" with the base
// form found by its stem, plural stems in -ista and -uista, and a plural
// past participle found through its -tiin passive.
#include "fianalyser/stage8/stage8_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -iasta, -aista: the stem, the plural stem with -a, or an adjective in -nen.
bool Plural_Or_Adjective_Elative() {
    if (!Tail_In(5, U" iasta iästä aista äistä ")) return false;
    if (Probe(3)) return Pending_Hit(U"from");
    if (Probe(4, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    return Probes({{3, U"nen"}, {4, U"nen"}});
}

// -eista after a word that carries a genitive: "from those which" and the
// past participle of the verb.
bool Those_Which_Elative() {
    if (!Tail_In(5, U" eista eistä ") || TargetIndex <= 1 || Gen(-1) <= 0) return false;
    if (!Verb_Stem_Probe(5, 4, U"et")) return false;
    Past_Form(2);
    Prefix_T(U"from those which ");
    WordClass = 81;
    Tense = 0;
    return true;
}

// -uista: a plural past participle. The word is tried as its -tiin passive
// and stays so when the verb is found.
bool Plural_Participle_Elative(const Stage8Word& word) {
    if (!Tail_In(5, U" uista uistä ")) return false;
    LookupWord = Left(LookupWord, Len(LookupWord) - 5) + U"tiin";
    if (Verb_Stem_Probe(6, 0)) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        Plural = 1;
        return Pending_Hit(U"from");
    }
    Put_Back(word);
    return false;
}

// The probes of the last elative rules that an earlier rule has made (and
// missed) on the word as received: the stem less -sta, the noun stems less
// three letters after a "from" or an elative, and the noun stem of the whole
// word.
struct ElativeTries {
    bool stem = false;
    bool noun_cut_three = false;
    bool noun_after_elative = false;
    bool noun_whole = false;
};

}  // namespace

bool Stage8_Elative_Rules(Stage8Word& word) {
    // Two elatives in a row after an adjective: the second is found as it is.
    if (CodesEnd(U"05") && TargetIndex > 1 && Source_Ends(-2, 3, U" sta stä ") && Probe(2)) return true;
    if (Plural_Or_Adjective_Elative()) return true;
    if (Tail_In(5, U" eesta eestä eista eistä ") && TargetIndex > 1 && !PrevPendingWord.empty() &&
        Verb_Stem_Probe(5, 4, U"et")) {
        Tense = 3;
        return Pending_Hit(U"from");
    }
    if (Those_Which_Elative()) return true;
    // Every rule from here on returns on a hit, so each probe that comes back
    // here has missed with nothing but misses around it: the last rules make
    // again only the probes that no rule before them made of the word as
    // received (the tries below), since the same probe of the same word
    // misses again. A miss changes neither the word nor the slots nor the
    // class; the mark that it keeps is kept again by the next probe made.
    ElativeTries tried;
    if (PrevPendingWord == U"from"sv || PrevWordClass > 2) {
        if (Probe(3) || Noun_Stem_Probe(6, 3)) return Pending_Hit(U"from");
        tried.stem = tried.noun_cut_three = LookupWord == word.EntryCopy;
    }
    if (TargetIndex > 1 && Source_Ends(-2, 3, U" sta stä ")) {
        if (Noun_Stem_Probe(5, 3)) return Pending_Hit(U"from");
        tried.noun_after_elative = LookupWord == word.EntryCopy;
    }
    if (Plural_Participle_Elative(word)) return true;
    if (Tail_In(5, U" eista eistä ")) {
        if (Probe(5, U"i") || Noun_Stem_Probe(6, 3)) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
        tried.noun_cut_three = tried.noun_cut_three || LookupWord == word.EntryCopy;
    }
    // A partitive of a word in -sta: the word itself with -a.
    if (Probe(0, U"a")) return true;
    if (TargetIndex > 1 && Gen(-1) == 0) {
        if (Noun_Stem_Probe(7, 0)) return true;
        tried.noun_whole = LookupWord == word.EntryCopy;
    }
    if (Tail_In(6, U" hoista höistä ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" uista yistä ") && Probe(3, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(5, U" eista eistä ") && Probe(5, U"ti")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    // A try counts only while the word is still the one it was made of.
    if (LookupWord != word.EntryCopy) tried = ElativeTries();
    if (!tried.noun_whole && Noun_Stem_Probe(7, 0)) return true;
    if ((!tried.stem && Probe(3)) || (!tried.noun_after_elative && Noun_Stem_Probe(5, 3)) ||
        (!tried.noun_cut_three && Noun_Stem_Probe(6, 3)) || Case_Probe())
        return Pending_Hit(U"from");
    return false;
}

}  // namespace quorva
