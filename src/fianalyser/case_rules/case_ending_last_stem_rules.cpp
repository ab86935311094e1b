// The last stem rules of the case-ending analysis: further plural and weak
// stems, a few words translated by the rule itself, comparatives in -mpi,
// the noun stem probes, and participles and verbal nouns through the verb
// stem probes and the participle probe.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Words whose stem is translated without a lookup.
struct StemWord {
    TextView stem;
    TextView translation;
    long plural;
};

bool Emit_Stem_Word(const StemWord& word) {
    if (Hit() || LookupWord != word.stem) return false;
    Emit(word.translation);
    WordClass = 1;
    if (word.plural > 0) Plural = 1;
    return true;
}

// The participle probe with literal arguments.
bool Participle(long cut) {
    long participle_cut = cut;
    Text ending;
    Try_Participle(participle_cut, ending);
    return Hit();
}

// A participle made an English adjective: past participle or -ing form.
void Past_Participle_Adjective() {
    Past_Form(2);
    Tense = 0;
    WordClass = 5;
}
void Ing_Adjective(long word_class) {
    Ing_Form();
    IngForm = 0;
    WordClass = word_class;
}

// The endings that the plural, weak-stem and comparative rows below test W
// for, whole words included: a word that ends in none of them passes none.
constexpr EndingGate kPluralAndWeakStemEndings{
    {U" mma mmä ", U" aisi äisi ", U" laisi läisi ", U" veloi velöi ", U" noi nöi ",
     U" ksi ",     U" lloi llöi ", U" lui lyi ",     U" mene ",        U" joe ",
     U" ove ",     U" a ",         U" tei ",         U" koo ",         U" vuode ",
     U" e ",       U" mai ",       U" käsi ",        U" ui ",          U" vi ",
     U" ai äi ",   U" joi jöi ",   U" doi döi ",     U" oi öi ",       U" poji pöji ",
     U" ii ",      U" tee ",       U" ise ",         U" isi ",         U" kohda yhde malti poji ",
     U" ki ",      U" hoi höi ",   U" koi köi ",     U" pi ",          U" tomi tömi ",
     U" ei ",      U" nei ",       U" mpa mpä ",     U" mmi "}};

// Two runs of the rows below, each gated by the endings (whole words
// included) that its rows test W for before any step with an effect: a word
// ending in -a or -e, which passes the rows' common gate for the rows of
// those single letters, passes few rows of these runs.
constexpr EndingGate kObliqueStemEndings{{U" mma mmä ", U" aisi äisi ", U" laisi läisi ", U" veloi velöi ",
                                          U" noi nöi ", U" ksi ", U" lloi llöi ", U" lui lyi ", U" mene ",
                                          U" joe ", U" ove "}};

// Plural stems in -oi, -ui and -isi, weak stems in -mma and -mene.
void Oblique_Stem_Rows() {
    if (!Gate_Open(kObliqueStemEndings)) return;
    Text& W = LookupWord;

    Row(Tail_In(3, U" mma mmä "), {{2, U"pi"}});
    if (Row(Tail_In(4, U" aisi äisi "), {{2, U"nen"}})) Plural = 1;
    if (Row(Tail_In(5, U" laisi läisi "), {{5, U""}, {6, U"i"}})) {
        WordClass = 1;
        Suffix_T(U" resident");
        Plural = 1;
    }
    if (Row(Tail_In(5, U" veloi velöi "), {{2, U"ka"}})) Plural = 1;
    if (Row(Tail_In(3, U" noi nöi "), {{1, U""}})) Plural = 1;
    Row(Tail_In(3, U" ksi "), {{1, U"et"}});
    if (Row(Tail_In(4, U" lloi llöi "), {{3, U"ta"}})) Plural = 1;
    if (Row(Tail_In(3, U" lui lyi "), {{2, U"ku"}, {2, U"ky"}})) Plural = 1;
    Row(Tail_In(4, U" mene "), {{0, U"n"}});
    Row(W == U"joe"sv, {{1, U"ki"}});
    Row(W == U"ove"sv, {{1, U"i"}});
}

constexpr EndingGate kPluralIStemEndings{{U" mai ", U" käsi ", U" ui ", U" vi ", U" ai äi ", U" joi jöi ",
                                          U" doi döi ", U" oi öi ", U" poji pöji ", U" ii ", U" tee ",
                                          U" ise ", U" isi ", U" kohda yhde malti poji ", U" ki ",
                                          U" hoi höi ", U" koi köi ", U" pi ", U" tomi tömi "}};

// Plural stems in -i and -oi, and the stems translated by the rule itself.
void Plural_I_Stem_Rows() {
    if (!Gate_Open(kPluralIStemEndings)) return;
    Text& W = LookupWord;

    if (Row(W_Ends(U"mai"), {{1, U"a"}})) Plural = 1;
    if (W == U"käsi"sv) Plural = 1;
    if (!Hit() && Tail_In(2, U" ui ")) {
        if (Probe(1))
            Plural = 1;
        else
            Probe(1, U"u");
    }
    if (Row(Tail_In(2, U" vi "), {{1, U"a"}})) Plural = 1;
    if (Row(Tail_In(2, U" ai äi "), {{1, U"s"}})) Plural = 1;
    if (Row(Tail_In(3, U" joi jöi "), {{3, U"ika"}})) Plural = 1;
    if (Row(Tail_In(3, U" doi döi "), {{3, U"to"}})) Plural = 1;
    if (Row(Tail_In(2, U" oi öi "), {{1, U""}, {2, U"to"}, {2, U"a"}})) Plural = 1;
    if (Row(Tail_In(4, U" poji pöji "), {{2, U"ika"}})) Plural = 1;
    Row(Tail_In(2, U" ii "), {{1, U"s"}});
    Row(Tail_In(3, U" tee "), {{3, U"de"}});
    Row(Tail_In(3, U" ise "), {{2, U"nen"}});
    if (Row(Tail_In(3, U" isi "), {{2, U"nen"}})) Plural = 1;
    static constexpr StemWord kStemWords[] = {
        {U"kohda", U"position", 0},
        {U"yhde", U"one", 0},
        {U"malti", U"patience", 0},
        {U"poji", U"boy", 1},
    };
    for (const StemWord& stem : kStemWords)
        Emit_Stem_Word(stem);
    Row(Tail_In(2, U" ki "), {{1, U"ki"}, {1, U"kä"}});
    if (Row(Tail_In(3, U" hoi höi "), {{2, U"a"}})) Plural = 1;
    if (Row(Tail_In(3, U" koi köi "), {{2, U"ko"}, {2, U"ka"}})) Plural = 1;
    Row(Tail_In(2, U" pi "), {{1, U"pi"}});
    Row(Tail_In(4, U" tomi tömi "), {{4, U"on"}, {4, U"ön"}});
}

// Further plural and weak stems, the stems translated by the rule itself,
// and participle and comparative stems.
void Plural_And_Weak_Stem_Rows() {
    if (!Gate_Open(kPluralAndWeakStemEndings)) return;

    Oblique_Stem_Rows();
    Row(W_Ends(U"a"), {{1, U""}});
    if (Row(W_Ends(U"tei"), {{2, U"ti"}})) Plural = 1;
    Emit_Stem_Word({U"koo", U"size", 0});
    if (Row(Tail_In(3, U" tei "), {{3, U"de"}})) Plural = 1;
    Emit_Stem_Word({U"vuode", U"year", 0});
    Row(W_Ends(U"e"), {{1, U""}});
    Plural_I_Stem_Rows();
    Row(Tail_In(1, U" e "), {{1, U"i"}});
    if (Row(Tail_In(2, U" ei "), {{2, U"i"}, {1, U"et"}, {1, U""}})) Plural = 1;

    // Participle and comparative stems.
    if (!Hit() && Tail_In(3, U" nei ") && Verb_Stem(5, 1, U"et")) Past_Participle_Adjective();
    if (!Hit() && Tail_In(2, U" vi ") && Verb_Stem(6, 3, U"iin")) {
        Tense = 0;
        Ing_Adjective(5);
    }
    if (!Hit() && Tail_In(3, U" mpa mpä ") && !Probe(1, U"i") &&
        (Probes({{3, U""}, {5, U"nen"}}) || Plain_Comparative_Base(3)))
        Prefix_T(U"more ");
    Row(Tail_In(3, U" mmi "), {{2, U"pi"}, {4, U"mpi"}});
    Row(Tail_In(3, U" mmi "), {{4, U"a"}});
}

}  // namespace

bool Case_Last_Stem_Rules(CaseEndingWord& word) {
    Text& W = LookupWord;

    Plural_And_Weak_Stem_Rows();
    // A past passive after a noun ends the analysis; otherwise the cut word.
    bool cut_word_probed = false;
    if (!Hit() && Tail_In(2, U" va vä ")) {
        if (Last_Code() == U"01"sv && (Verb_Stem(6, 3, U"iin") || Verb_Stem(6, 3, U"tiin"))) {
            PendingWord.clear();
            return true;
        }
        Probe(0);
        cut_word_probed = true;
    }
    // The cut word itself (the same key again would find the same entry).
    if (!Hit() && !cut_word_probed) Probe(0);
    Withdraw_Above_Class_5();
    if (Row(Tail_In(2, U" oi ui yi "), {{1, U""}})) Plural = 1;
    if (Row(Tail_In(2, U" ni "), {{2, U"ti"}, {1, U""}})) Plural = 1;
    Withdraw_Above_Class_5();
    Row(Tail_In(2, U" na nä "), {{2, U"ta"}});
    if (!Hit() && Tail_In(2, U" li mi ")) {
        if (Probe(1, U"a"))
            Plural = 1;
        else
            Probe(0, U"nen");
    }
    // An adjective in -nen stays found only in the elative.
    if (!Hit() && PrevWordClass != 5 && Probe(0, U"nen")) {
        TextView entry = word.Entry;
        if (Ends_With(entry, U"sta") || Ends_With(entry, U"stä")) return true;
        Withdraw();
    }
    if (!Hit() && Tail_In(2, U" ai äi ")) {
        if (Probe(1, U"ä"))
            Plural = 1;
        else
            Probe(0, U"nen");
    }
    if (Row(Tail_In(5, U" simpi sempi empia empiä "), {{5, U"nen"}})) Prefix_T(U"more ");
    if (!Hit() && Tail_In(3, U" mpi ") && Plain_Comparative_Base(3)) Prefix_T(U"more ");
    if (Row(W == U"luvi"sv, {{2, U"pa"}})) Plural = 1;
    Row(Tail_In(2, U" vu vy "), {{2, U"pa"}, {2, U"pu"}, {2, U"ku"}, {2, U"ky"}});
    if (Row(Tail_In(2, U" oi öi "), {{2, U"a"}})) Plural = 1;
    if (!Hit() && !Noun_Stem(6, 0, U"")) Noun_Stem(5, 0, U"");
    Withdraw_Above_Class_5();
    if (Row(Tail_In(1, U" i "), {{1, U"a"}})) Plural = 1;
    Withdraw_Above_Class_5();

    // Participles, passive participles and verbal nouns.
    if (!Hit() && Tail_In(2, U" lu su ly sy du dy tu ty ")) Participle(0);
    if (!Hit() && Tail_In(3, U" dui dyi tui tyi lui lyi ")) {
        if (Probe(3, U"tu"))
            Plural = 1;
        else
            Participle(1);
    }
    if (Row(Tail_In(2, U" mi ma mä "), {{2, U"a"}})) Past_Participle_Adjective();
    if (!Hit() && Tail_In(5, U" eimmi ") && (Verb_Stem(4, 5, U"ut") || Verb_Stem(4, 5, U"yt")))
        Past_Participle_Adjective();
    if (!Hit() && Tail_In(2, U" ee ei ") && (Verb_Stem(4, 2, U"ut") || Verb_Stem(4, 2, U"yt"))) Tense = 3;
    if (Row(Tail_In(3, U" ava ävä avi ävi "), {{2, U"a"}})) Ing_Adjective(5);
    if (!Hit() && Tail_In(2, U" ma mä ") && Verb_Stem(1, 2, U"")) Tense = 3;
    // The verbal noun in -minen: an English -ing noun.
    if (!Hit() && Tail_In(4, U" mise ") && (Probe(4, U"a") || Verb_Stem(1, 4, U""))) Ing_Adjective(1);
    // The weak-grade stem of a local case is the stem of the genitive
    // singular ("pojalla", "pojasta": "pojan", boy), whose own line the
    // dictionary holds where the stem rules above find no base form. A
    // noun only; the case is the one cut off, not the genitive.
    if (!Hit() && word.CaseSeen > 0 && Len(W) >= 3 && Tail_In(1, U" a ä e i o u y ö ") &&
        Word_Tail_In(word.Entry, 3, U" lla llä lle lta ltä ssa ssä sta stä ") && Probe(0, U"n")) {
        if (WordClass == 1)
            GenitiveFlags[TargetIndex] = 0;
        else
            Withdraw();
    }
    return false;
}

}  // namespace quorva
