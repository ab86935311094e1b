// Stage 7, seventh run of rules: elatives in -mista, -lista and -ista
// ("from", or the -ing form of a verb), inessives in -vassa ("in"), -aansa
// (the subject's possessive), plurals, comparatives, -ksiin ("to"), forms in
// -taan after a verb, the clitics -han and -kaan (cut off for every later
// rule until a reload), -staan, the temporal -iessaan ("when he was ...ing"),
// a word after "ei", plural and genitive endings, -naan ("as" + possessive),
// short words tried as verbs, and -lleen through the case-ending analysis.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -lista/-mista: at the start of a sentence a noun with "a" is a plural
// "from"; else an adjective in -nen, or the -ing form of a verb.
bool Lista_Mista() {
    if (!Tail_In(5, U" lista listä mista mistä ")) return false;
    if (TargetIndex < 2 && PrevWordClass < 3) {
        if (Probe(4, U"a")) {
            if (WordClass != 3) {
                Plural = 1;
                return Pending_Hit(U"from");
            }
            Undo_Hit();
        }
        if (Probe(5, U"a")) Undo_Hit();
        if (Probe(3)) {
            if (WordClass != 3) return Pending_Hit(U"from");
            Undo_Hit();
        }
    }
    if (Probe(3, U"nen")) return true;
    if (Verb_Stem_Probe(1, 5)) {
        Ing_Form();
        IngForm = 0;
        WordClass = 2;
        return true;
    }
    return false;
}

// -ista: found with two letters cut it stands; else a noun with "from",
// plural unless its base ends in "i".
bool Ista() {
    if (!Tail_In(4, U" ista istä ")) return false;
    if (Probe(2)) return true;
    Probes({{3, U""}, {5, U"i"}, {4, U"a"}});
    if (Hit() && WordClass > 2) Undo_Hit();
    if (Right(Headword, 1) != U"i"sv && Hit()) Plural = 1;
    if (Hit()) return Pending_Hit(U"from");
    return false;
}

constexpr EndingGate kInessivePossessiveAndComparativeEndings{
    {U" vassa vässä ", U" aansa äänsä ", U" mat mät ", U" mman mmän mmat mmät mmin ", U" ksiin ",
     U" tetaan tetään ", U" otetaan ", U" taan tään dään daan laan lään "}};

bool Inessive_Possessive_And_Comparative_Rules() {
    if (!Gate_Open(kInessivePossessiveAndComparativeEndings)) return false;
    if (Tail_In(5, U" vassa vässä ") && Probe(3)) return Pending_Hit(U"in");
    if (Tail_In(5, U" aansa äänsä ") && Probe(4)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(3, U" mat mät ") && Probes({{1, U""}, {3, U"n"}})) return Plural_Hit();
    if (Tail_In(4, U" mman mmän mmat mmät mmin ") && Comparison_Probe()) return true;
    if (Tail_In(5, U" ksiin ")) {
        if (!(Noun_Stem_Probe(8, 0) || Noun_Stem_Probe(9, 0)) && Probe(6)) PendingWord = U"to";
        if (Hit()) return true;
    }
    if (!Tail_In(6, U" tetaan tetään ") && !Whole_Word(U"otetaan") && CodesEnd(U"03") &&
        Tail_In(4, U" taan tään dään daan laan lään ")) {
        if (Probe(2)) {
            if (WordClass != 3) return Pending_Hit(U"to");
            Undo_Hit();
        }
        if (Probe(4)) return Pending_Hit(PossessivePronoun);
    }
    return false;
}

bool Staan() {
    if (!Tail_In(5, U" staan stään ")) return false;
    if (Probe(4)) return Pending_Hit(U"to");
    if (Probe(5)) {
        if (T(0) == U"just"sv) T(0) = U"root";
        return Pending_Hit(U"from");
    }
    if (Probe(5, U"nen")) return Pending_Hit(U"from");
    return false;
}

// -iessaan: "when he was ...ing", the subject from the possessive pronoun.
// Tested on the word as received, before any clitic cut.
bool Iessaan(Stage7Word& word) {
    if (!Word_Tail_In(AnalysedWord, 7, U" iessaan iessään ")) return false;
    if (!Probe(7, U"ea")) return false;
    Ing_Form();
    IngForm = 0;
    if (PossessivePronoun == U"their"sv) word.CliticWord = U"they were";
    if (PossessivePronoun == U"his"sv) word.CliticWord = U"he was";
    if (PossessivePronoun == U"its"sv) word.CliticWord = U"it was";
    Text phrase = U"when ";
    if (!word.CliticWord.empty()) phrase += word.CliticWord + U" ";
    Prefix_T(phrase);
    WordClass = 81;
    return true;
}

constexpr EndingGate kPluralAndGenitiveLateEndings{
    {U" avia äviä ", U" paiden päiden ", U" aisen äisen ", U" leen ", U" aisesta äisestä "}};

bool Plural_And_Genitive_Rules() {
    if (SourceIndex > 2 && S(-2) == U"ei"sv && Probe(0, U"a")) return true;
    if (!Gate_Open(kPluralAndGenitiveLateEndings)) return false;
    if (Tail_In(4, U" avia äviä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(6, U" paiden päiden ") && Probe(6, U"mas")) return Genitive_Hit(true);
    if (Tail_In(5, U" aisen äisen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(4, U" leen ") && Probe(3, U"i")) return Pending_Hit(U"to");
    if (Tail_In(7, U" aisesta äisestä ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    return false;
}

// -naan: "as" + the possessive; found with two letters cut, "to".
bool Naan() {
    if (!Tail_In(4, U" naan nään ")) return false;
    if (TargetIndex > 1 && Gen(-1) == 0) Probe(4);
    if (!Hit() && Probe(2)) return Pending_Hit(U"to");
    if (Noun_Stem_If_Missing(5, 4)) return Pending_Hit(U"as " + PossessivePronoun);
    return false;
}

constexpr EndingGate kLastLateEndings{{U" peli teli ", U" eja ejä ", U" seen ", U" lleen "}};

bool Last_Rules() {
    if (Tail_In(6, U" tomien tömien ") && Probes({{6, U"on"}, {6, U"ön"}})) return Genitive_Hit();
    if (Tail_In(6, U" teiden ") && Probe(6, U"de")) return Genitive_Hit(true);
    if (Len(LookupWord) < 4 && (Verb_Stem_Probe(1, 0) || Verb_Stem_Probe(2, 0))) return true;
    if (!Gate_Open(kLastLateEndings)) return false;
    if (Tail_In(4, U" peli teli ")) {
        if (Verb_Stem_Probe(2, 0)) return true;
        if (Probe(4, U"ella")) return Tense_Hit(1);
    }
    if (Tail_In(3, U" eja ejä ") && Probe(3, U"i")) return Plural_Hit();
    if (Tail_In(4, U" seen ")) {
        if (Probe(4, U"nen")) return Pending_Hit(U"to");
        if (Verb_Stem_Probe(5, 1, U"t")) return Genitive_Hit();
    }
    if (Tail_In(5, U" lleen ")) {
        if (Case_Probe_Counted(2)) return true;
        Reload_Word();
    }
    return false;
}

}  // namespace

bool Stage7_Elative_Comparative_And_Clitic_Cut_Rules(Stage7Word& word) {
    if (Tail_In(5, U" mista mistä ") && Probe(3)) return Pending_Hit(U"from");
    if (Lista_Mista()) return true;
    if (Ista()) return true;
    if (Inessive_Possessive_And_Comparative_Rules()) return true;
    // The clitics -han and -kaan are cut off for every later rule until a
    // rule takes the word up again; -kaanhan loses both.
    if (Tail_In(3, U" han hän ")) Cut_Word(3);
    if (Tail_In(4, U" kaan kään ")) Cut_Word(4);
    if (Staan()) return true;
    if (Iessaan(word)) return true;
    if (Plural_And_Genitive_Rules()) return true;
    if (Naan()) return true;
    return Last_Rules();
}

}  // namespace quorva
