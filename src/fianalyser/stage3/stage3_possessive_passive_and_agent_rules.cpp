// Stage 3, sixth run of rules: superlatives, possessive suffixes on plural
// and case forms, the passive in -taan ("to", "is", the subject's
// possessive), the agent participle with "by", genitives, partitives at the
// end of a sentence or before "ja", and the imperative "osta".
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kSuperlativeAndPossessivePluralEndings{
    {U" mmillaan mmillään ", U" tuisa tyisä ", U" ttelemiin ", U" jensa jensä ", U" tisia tisiä ",
     U" oisista öisistä ", U" mallaan mällään ", U" tomat tömät tomin tomia tömiä "}};

bool Superlative_And_Possessive_Plural_Rules() {
    if (!Gate_Open(kSuperlativeAndPossessivePluralEndings)) return false;
    if (Tail_In(8, U" mmillaan mmillään ") && Probe(7, U"pi")) return Pending_Hit(U"with");
    if (Tail_In(5, U" tuisa tyisä ") && Probe(2, U"nen")) return true;
    if (Tail_In(9, U" ttelemiin ") && Probe(8, U"ella")) {
        PendingWord = U"to";
        return Tense_Hit(3);
    }
    if (Tail_In(5, U" jensa jensä ") && Probes({{5, U""}, {4, U"a"}})) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(5, U" tisia tisiä ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(7, U" oisista öisistä ") && Probe(5, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(7, U" mallaan mällään ") && Probe(7, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 3;
        return Pending_Hit(U"with");
    }
    if (Tail_In(5, U" tomat tömät tomin tomia tömiä ") && Probe(5, U"on")) return Plural_Hit();
    return false;
}

// The passive in -taan/-daan, except after the stems whose -taan is part of
// another form; each of its three probes is taken back before the next.
bool Passive_Rule() {
    if (!Tail_In(4, U" taan tään daan dään ") ||
        Tail_In(6,
                U" lataan lätään kataan kätään hataan hätään vataan vätään rataan rätään detaan detään "
                U"tetaan tetään "))
        return false;
    if (Probe(2) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
    if (Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Probe(4) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
    return false;
}

constexpr EndingGate kParticiplePossessiveAndAgentEndings{
    {U" nneet ", U" ojensa öjensä ", U" tena tenä ", U" :n ", U" malla mällä ", U" viamaan viämään ",
     U" tkin ", U" milla millä malla mällä ", U" neensa neensä ", U" ksen ", U" mmin "}};

bool Participle_Possessive_And_Agent_Rules() {
    if (!Gate_Open(kParticiplePossessiveAndAgentEndings)) return false;
    if (Tail_In(5, U" nneet ") && Probes({{5, U"da"}, {5, U"ta"}, {5, U"a"}})) return Tense_Hit(2);
    if (Tail_In(6, U" ojensa öjensä ") && Probe(6, U"a")) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(4, U" tena tenä ") && Probe(4, U"s")) return Pending_Hit(U"as");
    if (Tail(2) == U":n"sv && Probe(2)) return Genitive_Hit();
    // The third infinitive in the adessive: "on" after a genitive noun,
    // otherwise "by" and the -ing form.
    if (Tail_In(5, U" malla mällä ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        if (CodesEnd(U"01") && TagAt(TargetIndex - 2) == U"g1"sv) {
            Participle_As(2, 5);
            return Pending_Hit(U"on");
        }
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"by ");
        WordClass = 8;
        return true;
    }
    if (Tail_In(5, U" malla mällä ") && Probe(4, U"inen")) {
        Prefix_T(U"by ");
        WordClass = 8;
        return true;
    }
    if (Tail_In(7, U" viamaan viämään ") && Probe(5, U"ta") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"to");
    if (Tail(4) == U"tkin"sv && Probe(4)) return Pending_Hit(U"also your");
    // The agent participle: "done by".
    if (Tail_In(5, U" milla millä malla mällä ") && !Hit() && Probes({{5, U"a"}, {6, U"ata"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Past_Form(2);
        Suffix_T(U" by");
        Tense = 0;
        WordClass = 9;
        return true;
    }
    if (Tail_In(6, U" neensa neensä ") && Probe(6, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"to have");
    }
    if (Tail(4) == U"ksen"sv && Probe(4, U"s")) return Genitive_Hit();
    if (Tail(4) == U"mmin"sv && Probe(4, U"n")) return Genitive_Hit();
    return false;
}

constexpr EndingGate kPartitiveConditionalAndFixedEndings{
    {U" misemme ", U" nneet ", U" isivat isivät ", U" vat vät ", U" osta "}, {{2, U"aaää"}}};

bool Partitive_Conditional_And_Fixed_Rules() {
    if (!Gate_Open(kPartitiveConditionalAndFixedEndings)) return false;
    if (Tail_Inside(2, U"aaää") && SourceIndex + 2 >= SourceCount && Probe(1)) return true;
    if (S(2) == U"ja"sv && Tail_Inside(2, U"aaää") && Probe(1)) return true;
    if (Tail_In(7, U" misemme ") && Probe(5, U"nen")) {
        WordClass = 8;
        Suffix_T(U" us");
        return true;
    }
    if (Tail_In(5, U" nneet ") && Probes({{3, U"a"}, {5, U"ta"}})) return Tense_Hit(2);
    if (Tail_In(6, U" isivat isivät ") && TargetIndex > 1 && Ends_With(S(-2), U"t") && PrevWordClass < 3 &&
        Probes({{6, U"ada"}, {6, U"a"}}) && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"would");
    // A partitive after an elative whose base is an adjective in -nen.
    if (Tail_Inside(2, U"aaää") && SourceIndex > 2 && Ends_In(S(-2), 3, U" sta stä ") &&
        Ends_With(PrevHeadword, U"nen") && Probe(1))
        return true;
    if (CodesEnd(U"01") && Tail_In(3, U" vat vät ") && Ends_With(S(-2), U"t") &&
        Probes({{3, U"ta"}, {4, U"ta"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    if (CodesEnd(U"05") && Tail_In(3, U" vat vät ") && Ends_With(S(-2), U"sti") && Probe(3, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return true;
    }
    if (LookupWord == U"osta"sv) {
        Emit(U"buy");
        WordClass = 3;
        return true;
    }
    return false;
}

}  // namespace

bool Stage3_Possessive_Passive_And_Agent_Rules(Stage3Word&) {
    if (Superlative_And_Possessive_Plural_Rules()) return true;
    if (Passive_Rule()) return true;
    if (Participle_Possessive_And_Agent_Rules()) return true;
    return Partitive_Conditional_And_Fixed_Rules();
}

}  // namespace quorva
