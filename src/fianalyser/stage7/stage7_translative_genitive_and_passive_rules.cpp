// Stage 7, eleventh run of rules: the translative of -ton adjectives ("to
// be"), plurals in -set and -kset, superlative partitives, genitive plurals,
// the essive of the passive participle -tavana ("as", "is being"), the
// passive conditional -aisiin ("would be"), partitives of -linen adjectives,
// pasts in -tui, the passive potential -tane, genitives in -in of
// capitalised words, participles in -tuin, and words in -un ("i" for a verb,
// else a genitive).
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kTranslativeAndPluralEndings{
    {U" tomiksi tömiksi ", U" set ", U" tuinta tyintä ", U" kaiden käiden ", U" ksen ", U" kset "}};

bool Translative_And_Plural_Rules() {
    if (!Gate_Open(kTranslativeAndPluralEndings)) return false;
    if (Tail_In(7, U" tomiksi tömiksi ") && Probes({{7, U"on"}, {7, U"ön"}})) return Pending_Hit(U"to be");
    if (Tail_In(3, U" set ") && Probe(3, U"nen")) return Plural_Hit();
    // The same form is looked up twice before the rule gives up.
    if (Tail_In(6, U" tuinta tyintä ") && Probes({{5, U"tu"}, {5, U"tu"}})) return Plural_Hit();
    if (Tail_In(6, U" kaiden käiden ") && Probe(6, U"e")) return Genitive_Hit(true);
    if (Tail_In(4, U" ksen ") && Probe(4, U"s")) return Genitive_Hit();
    if (Tail_In(4, U" kset ") && Probe(4, U"s")) return Plural_Hit();
    return false;
}

// -tavana: with two letters cut an essive "as"; else the passive
// participle "is being" or "are being", a leading "be " dropped.
bool Tavana() {
    if (!Tail_In(6, U" tavana tävänä ")) return false;
    if (Probe(2)) return Pending_Hit(U"as");
    if (Probes({{6, U""}, {6, U"a"}, {6, U"la"}})) {
        Remove_Leading(T(0), U"be ");
        Tense = 2;
        return Pending_Hit(PrevPlural == 0 ? U"is being" : U"are being");
    }
    return false;
}

}  // namespace

constexpr EndingGate kStage7TranslativeGenitiveAndPassiveLateEndings{
    {U" tten ", U" lista listä ", U" tui tyi ", U" tane täne ", U" in ", U" tuin tyin ", U" un yn "}};

bool Stage7_Translative_Genitive_And_Passive_Rules(Stage7Word&) {
    if (Translative_And_Plural_Rules()) return true;
    if (Tavana()) return true;
    if (Tail_In(6, U" aisiin äisiin ") && (Verb_Stem_Probe(3, 2) || Verb_Stem_Probe(6, 6, U"iin"))) {
        Tense = 2;
        return Pending_Hit(U"would be");
    }
    Reload_Word();
    if (!Gate_Open(kStage7TranslativeGenitiveAndPassiveLateEndings)) return false;
    if (Tail_In(4, U" tten ") && (Noun_Stem_If_Missing(6, 4) || Noun_Stem_Probe(5, 4))) return Genitive_Hit();
    if (Tail_In(5, U" lista listä ") && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" tui tyi ") && Probe(1, U"a")) return Tense_Hit(1);
    if (Tail_In(4, U" tane täne ") && Verb_Stem_Probe(5, 0, U"et")) return Tense_Hit(2);
    if (W_Ends(U"in") && Upper_Start(S(0))) {
        if (Noun_Stem_Probe(8, 0)) return true;
        if (Probe(2)) return Genitive_Hit();
    }
    if (Tail_In(4, U" tuin tyin ") && Participle_Probe(2)) return Genitive_Hit();
    if (Tail_In(2, U" un yn ") && Probes({{1, U""}, {2, U"ku"}})) {
        if (WordClass != 3) Set_Genitive();
        if (WordClass == 3) PendingWord = U"i";
        return true;
    }
    return false;
}

}  // namespace quorva
