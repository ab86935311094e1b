// Stage 7, fifth run of rules: from the whole word again, with no pending
// word left over: two fixed words, passive forms (-tettavaksi "to be",
// -teta "is", -tiin "to"), genitive endings, plurals, -aa forms after a verb
// or a quantity word, -viksi ("to be"), -vatkin ("also"), -len and -let
// ("i", "you"), and -sta sent to the case-ending analysis in three contexts.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kFixedAndPassiveEndings{
    {U" olleesta ", U" tettavaksi tettäväksi ", U" joudutaan ", U" tiin "},
    {{3, U" vat vät "}, {4, U" teta tetä "}}};

bool Fixed_And_Passive_Rules() {
    if (!Gate_Open(kFixedAndPassiveEndings)) return false;
    if (InList(LookupWord, U" olleesta ")) {
        Emit(U"be");
        WordClass = 3;
        return Tense_Hit(2);
    }
    if (Tail_In(10, U" tettavaksi tettäväksi ") && Probes({{9, U"taa"}, {9, U"aa"}})) {
        Tense = 2;
        return Pending_Hit(U"to be");
    }
    if (Whole_Word(U"joudutaan")) {
        PendingWord = U"will be";
        Emit(U"force");
        WordClass = 3;
        return Tense_Hit(2);
    }
    // The tails are looked for as plain substrings of the literals, so a word
    // of one or two letters inside them ("at", "te") passes too.
    if (Tail_Inside(3, U" vat vät ") && Probe(3, U"a")) return true;
    if (Tail_Inside(4, U" teta tetä ") && Probe(3, U"taa")) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (W_Ends(U"tiin") && TargetIndex > 1 && (Gen(-1) > 0 || CompoundSplitting2 == 1) && Probe(2))
        return Pending_Hit(U"to");
    return false;
}

constexpr EndingGate kGenitiveAndPluralLateEndings{
    {U" kkaa kkää ", U" aa ää ", U" viksi ", U" hden ", U" vatkin vätkin ", U" len ", U" let "}};

bool Genitive_And_Plural_Rules() {
    if (Tail_In(5, U" uisin yisin ") && Probe(2, U"a")) return Genitive_Hit();
    if (Tail_In(8, U" kkaaseen kkääseen ") && Probe(7, U"as")) return Pending_Hit(U"to");
    if (Tail_In(6, U" enteen ") && Probe(6, U"kene")) return Genitive_Hit();
    if (Tail_In(5, U" hteen ") && Noun_Stem_Probe(8, 0)) return true;
    if (Tail_In(4, U" nnan nnän ") && Probe(3, U"ta")) return Genitive_Hit();
    if (Tail_In(4, U" nnun nnyn ") && Probes({{3, U"tu"}, {3, U"ty"}})) return Genitive_Hit();
    if (Tail_In(3, U" ron rön ") && Probe(2, U"ko")) return Genitive_Hit();
    if (Tail_In(3, U" got göt ") && Probe(3, U"ko")) return Plural_Hit();
    if (CodesEnd(U"03") && Tail_In(2, U" aa ää ") && Probe(1)) return true;
    // The source word's last three letters against " vata vät ": only a
    // word in -vät can match.
    if (Source_Ends(0, 3, U" vata vät ") && Probe(0, U"va")) return Plural_Hit();
    if (!Gate_Open(kGenitiveAndPluralLateEndings)) return false;
    if (Tail_In(4, U" kkaa kkää ") && Probes({{2, U"ua"}, {2, U"yä"}})) return true;
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1 && InList(T(-1), U" many must more most ") && Probe(1))
        return true;
    if (Tail_In(5, U" viksi ") && Probe(4, U"a")) {
        Prefix_T(U"to be ");
        return true;
    }
    if (Tail_In(4, U" hden ") && Probe(4, U"ksi")) return Genitive_Hit();
    if (Tail_In(6, U" vatkin vätkin ") && PrevPlural > 0 && Probe(6, U"a")) return Pending_Hit(U"also");
    if (Tail_In(3, U" len ")) {
        if (Probe(2, U"i")) return Genitive_Hit();
        if (Probe(2, U"la")) return Pending_Hit(U"i");
    }
    if (Tail_In(3, U" let ") && Probe(2, U"la")) return Pending_Hit(U"you");
    return false;
}

// -sta/-stä as an elative: after an adverb in -sti, after a word that
// already reads "from ...", or after "from X and/or".
bool Elative_Rules() {
    if (!Tail_In(3, U" sta stä ")) return false;
    if (TargetIndex > 1 && Right(S(-2), 3) == U"sti"sv && Case_Probe()) return true;
    if (TargetIndex > 1) {
        if (Left(T(-1), 5) == U"from "sv && Case_Probe()) return true;
        Reload_Word();
    }
    if (Tail_In(3, U" sta stä ") && TargetIndex > 3 && Left(T(-3), 5) == U"from "sv &&
        InList(T(-1), U" and or ") && Case_Probe())
        return true;
    return false;
}

}  // namespace

bool Stage7_Passive_And_First_Case_Rules(Stage7Word&) {
    PendingWord.clear();
    Reload_Word();
    if (Fixed_And_Passive_Rules()) return true;
    if (Genitive_And_Plural_Rules()) return true;
    return Elative_Rules();
}

}  // namespace quorva
