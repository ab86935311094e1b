// Stage 3, seventh run of rules: past participles and their case forms, a
// possessor with "on" after it, past persons,
// possessives, plural case stems, -ko questions with "do", and genitive
// stems.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The function below returns before its first rule when this gate stays shut, so an ending added
// to a rule must be listed here too or that rule is never reached.
constexpr EndingGate kParticiplePersonAndPossessiveEndings{
    {U" nneet ", U" tolla töllä ", U" lutkin lytkin ", U" sivat sivät ", U" paan pään ", U" aan ään ",
     U" nevat nevät ", U" ksiin ", U" ioita iöitä ", U" tettuna tettynä ", U" nnut nnyt ",
     U" neista neistä "}};

bool Participle_Person_And_Possessive_Rules() {
    if (!Gate_Open(kParticiplePersonAndPossessiveEndings)) return false;
    // A probe cuts that many letters and adds the given ones: "saanneet" less 5 is "saa", and with
    // "da" it is "saada".
    if (Tail_In(5, U" nneet ") && Probes({{5, U"da"}, {5, U"ta"}})) return Tense_Hit(2);
    // An adessive in -tolla with "on" after it: the owner "has", and the
    // "on" gets no translation of its own.
    if (Tail_In(5, U" tolla töllä ") && Analysing_Current_Token() && S(2) == U"on"sv && Probe(4, U"to")) {
        Suffix_T(U" have");
        WordClass = 8;
        // Words stand two slots apart with the separator between them, so 2 takes in the separator
        // and "on".
        Consume(2);
        return true;
    }
    // "tullutkin" gives "tull" and then "tulla". A hit of a class other than 3 is taken back, so
    // that it cannot colour the later rules.
    if (Tail_In(6, U" lutkin lytkin ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(2);
    if (Tail_In(5, U" sivat sivät ") && Probe(5, U"ta") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    // This has to precede the "aan" rule, which also matches every word in "paan" and would read
    // it as a possessive.
    if (Tail_In(4, U" paan pään ") && Probe(3, U"i")) return Genitive_Hit();
    if (Tail_In(3, U" aan ään ") && Probe(3)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(5, U" nevat nevät ") && Probe(4, U"taa")) return true;
    // "panevat" was tried as "pantaa" just above; here it becomes "panna", but only after a
    // plural.
    if (Tail_In(5, U" nevat nevät ") && PrevPlural > 0 && Probe(4, U"na")) return true;
    if (Tail_In(5, U" ksiin ") && Probe(5, U"s")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    // Only "ita" is cut, so "radioita" gives "radio".
    if (Tail_In(5, U" ioita iöitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(7, U" tettuna tettynä ") && Probe(6, U"taa")) {
        Tense = 3;
        return Pending_Hit(U"as");
    }
    if (Tail_In(4, U" nnut nnyt ") && Probes({{4, U"da"}, {4, U"ta"}, {4, U"a"}})) return Tense_Hit(2);
    // The second probe cuts one letter more than the first.
    if (Tail_In(6, U" neista neistä ") && Probes({{6, U"da"}, {7, U"ta"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Participle_As(3, 5);
        return Pending_Hit(U"from");
    }
    return false;
}

// As with the first gate, each ending tested below has to appear here.
constexpr EndingGate kPastQuestionAndGenitiveEndings{
    {U" paakin pääkin ", U" oivat öivät ", U" kesi ", U" matta mättä ", U" ttivat ttivät ", U" oita öitä ",
     U" sivatkin sivätkin ", U" ksien ", U" nevatko nevätkö ", U" lyt lut ", U" koneen köneen ",
     U" tomien tömien ", U" pon pön "}};

bool Past_Question_And_Genitive_Rules() {
    if (!Gate_Open(kPastQuestionAndGenitiveEndings)) return false;
    if (Tail_In(6, U" paakin pääkin ") && Probe(5, U"i")) return Pending_Hit(U"also");
    if (Tail_In(5, U" oivat öivät ") && PrevPlural > 0 && Probes({{5, U"ata"}, {3, U"da"}}))
        return Tense_Hit(1);
    if (Tail_In(4, U" kesi ") && Probe(2, U"a")) return Tense_Hit(1);
    // "tuntematta" becomes "tuntematon", and its translation stands with no preposition added.
    if (Tail_In(5, U" matta mättä ") && Probe(2, U"on")) return true;
    if (Tail_In(6, U" ttivat ttivät ") && Probe(4, U"aa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    // "omenoita" gives "omen" and then "omena"; words in "ioita" have already been tried with
    // their "o" kept.
    if (Tail_In(4, U" oita öitä ") && Probe(4, U"a")) return Plural_Hit();
    if (Tail_In(8, U" sivatkin sivätkin ") && Probe(8, U"ta")) {
        Tense = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(5, U" ksien ") && Probe(5, U"s")) return Genitive_Hit(true);
    // "panevatko" less 6 is "pan", which makes "panna".
    if (Tail_In(7, U" nevatko nevätkö ") && Probe(6, U"na")) {
        Hold_Verb_Back(U"do");
        WordClass = 8;
        return true;
    }
    if (Tail_In(3, U" lyt lut ")) {
        // The plural noun comes first: "taulut" gives "taulu". "tullut" fails as "tullu" and is
        // then found as "tulla".
        if (Probe(1)) return Plural_Hit();
        if (Probe(2, U"a")) return Tense_Hit(2);
    }
    if (Tail_In(6, U" koneen köneen ") && Probe(2)) return Genitive_Hit();
    if (Tail_In(6, U" tomien tömien ") && Probe(6, U"on")) return Genitive_Hit(true);
    // The single "p" is doubled again: "helpon" gives "help" and then "helppo".
    if (Tail_In(3, U" pon pön ") && Probe(2, U"po")) return Genitive_Hit();
    return false;
}

}  // namespace

bool Stage3_Participle_Person_And_Genitive_Rules(Stage3Word&) {
    if (Participle_Person_And_Possessive_Rules()) return true;
    return Past_Question_And_Genitive_Rules();
}

}  // namespace quorva
