// Stage 3, ninth run of rules: agent participles in the genitive plural,
// infinitives of purpose, plural case stems with possessive suffixes, the
// superlative with "even the", illatives, and elatives after an elative or
// a number ("from").
#include "fianalyser/stage3/stage3_rules.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kAgentPurposeAndPluralStemEndings{
    {U" mien ", U" kseen ", U" osi ösi ", U" eina einä ", U" tta ttä ", U" ksiensa ksiensä ", U" ksieni ",
     U" ksiesi ", U" ksiemme ", U" siko sikö ", U" telivat telivät "}};

bool Agent_Purpose_And_Plural_Stem_Rules() {
    if (!Gate_Open(kAgentPurposeAndPluralStemEndings)) return false;
    if (Tail_In(4, U" mien ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        Suffix_T(U" by");
        return Genitive_Hit();
    }
    if (Tail_In(5, U" kseen ") && Probe(5) && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"in order to");
    if (Tail_In(3, U" osi ösi ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(4, U" eina einä ") && Probe(4, U"i")) {
        Plural = 1;
        return Pending_Hit(U"as");
    }
    if (Tail_In(3, U" tta ttä ") && Probes({{3, U""}, {3, U"s"}})) return true;
    if (Tail_In(7, U" ksiensa ksiensä ") && Probe(7, U"s")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(6, U" ksieni ") && Probe(6, U"s")) return Pending_Hit(U"my");
    if (Tail_In(6, U" ksiesi ") && Probe(6, U"s")) return Pending_Hit(U"your");
    if (Tail_In(7, U" ksiemme ") && Probe(7, U"s")) return Pending_Hit(U"our");
    if (Tail_In(4, U" siko sikö ") && Probe(4, U"a")) {
        Hold_Verb_Back(U"did");
        return true;
    }
    if (Tail_In(7, U" telivat telivät ") && Probe(7, U"ella")) return Tense_Hit(1);
    return false;
}

constexpr EndingGate kSuperlativeIllativeAndElativeEndings{
    {U" matkin mätkin ", U" itu ity ", U" aisista äisistä ", U" lista listä ", U" isivat isivät ", U" kseen ",
     U" tellut tellyt ", U" tumaan tymään ", U" aansa äänsä ", U" vaan vään ", U" eltu elty ", U" sta stä "},
    {{5, U" mista mistä "}}};

bool Superlative_Illative_And_Elative_Rules() {
    if (!Gate_Open(kSuperlativeIllativeAndElativeEndings)) return false;
    // "kauneimmatkin": even the most beautiful.
    if (Tail_In(6, U" matkin mätkin ") && Probe(6, U"pi")) {
        T(0) = Replace_Word(T(0), U"more ", U"most ");
        Prefix_T(U"even the ");
        return true;
    }
    if (Tail_In(3, U" itu ity ") && Probe(1, U"taa")) return Tense_Hit(2);
    if (Tail_In(7, U" aisista äisistä ") && Probe(5, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    // An elative in -mista of a -nen word that translates as an -ing form.
    if (Tail_Inside(5, U" mista mistä ") && Probe(3, U"nen") &&
        Accept_Or_Undo(Ends_With(T(0), U"ing") || Contains(T(0), U"ing "))) {
        WordClass = 2;
        return true;
    }
    if (Tail_In(5, U" lista listä ") && Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5)) return true;
    if (Tail_In(6, U" isivat isivät ") && Probe(6, U"a")) return Pending_Hit(U"would");
    if (Tail_In(5, U" kseen ") && Probe(5, U"s")) return Pending_Hit(U"to");
    if (Tail_In(6, U" tellut tellyt ") && Probe(6, U"ella")) return Tense_Hit(2);
    if (Tail_In(6, U" tumaan tymään ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"to");
    if (Tail_In(5, U" aansa äänsä ") && Probe(4)) return Pending_Hit(U"to");
    if (Tail_In(4, U" vaan vään ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(4, U" eltu elty ") && Probe(2, U"la")) return Tense_Hit(3);
    // Two elatives in a row, or an elative after a number: "from".
    if (Tail_In(3, U" sta stä ") && Ends_In(S(2), 3, U" sta stä ") && Probe(3)) return Pending_Hit(U"from");
    if (Tail_In(3, U" sta stä ") && TargetIndex > 2 &&
        (Number_Of(T(-1)) > 0 || InList(T(-1), NumberWords) || PrevPendingWord == U"from"sv) && Probe(3))
        return Pending_Hit(U"from");
    return false;
}

}  // namespace

bool Stage3_Plural_Stem_Superlative_And_Elative_Rules(Stage3Word&) {
    if (Agent_Purpose_And_Plural_Stem_Rules()) return true;
    return Superlative_Illative_And_Elative_Rules();
}

}  // namespace quorva
