// Stage 6, last rules: plural and partitive forms (some only after a
// number word, after "he", "she" or "it", or after "few", "many" or
// "all"); illatives and other local cases ("to", "from", "in") or the
// subject's possessive for a possessive suffix; the conditional -lisi
// ("would"); past persons in -stuin and -stuit ("i", "you"); "after has"
// for -uaan; past participles in -llun; verb and noun stems in -aa.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Partitive_After_Number() {
    if (!(Tail_In(3, U" tta ttä ") && TargetIndex > 1)) return false;
    if (Probes({{3, U""}, {3, U"s"}, {3, U"si"}}) && Accept_Or_Undo(WordClass < 3)) return true;
    if (Tag(-1) == U"Nu"sv && Probe(3, U"s")) return Plural_Hit();
    return false;
}

bool Plural_Verb_Or_Number() {
    if (!(Tail_In(2, U" aa ää ") && TargetIndex > 1)) return false;
    if (InList(T(-1), U" he she it ") && Probes({{0, U"da"}, {1, U"ta"}})) return Plural_Hit();
    if (Tag(-1) == U"Nu"sv && Probe(1)) return Plural_Hit();
    return false;
}

bool Plural_Teita() {
    if (!Tail_In(5, U" teita teitä ")) return false;
    if (Probes({{3, U""}, {5, U"re"}, {5, U"e"}})) return Plural_Hit();
    return Noun_Stem_Probe(4, 0);
}

// "-jaan": an illative for a name, after an adverb in -sesti and for a few
// nouns; otherwise a possessive suffix on a noun stem.
bool Illative_Or_Possessive() {
    if (!Tail_In(4, U" jaan jään ")) return false;
    const bool illative = Is_Capitalised(S(0)) || (SourceIndex > 2 && Right(S(-2), 5) == U"sesti"sv) ||
                          Tail(7) == U"kirjaan"sv || Tail(7) == U"pohjaan"sv || Tail(9) == U"armeijaan"sv;
    if (illative && Probe(2)) return Pending_Hit(U"to");
    if (Noun_Stem_Probe(4, 2)) return Pending_Hit(PossessivePronoun);
    return false;
}

// "-hin": an illative plural; month and weekday names stay singular.
bool Illative_Hin() {
    if (!(Tail_In(3, U" hin ") && Probe(3))) return false;
    PendingWord = U"to";
    Plural = In_List_Lower(T(0), DateWords) ? 0 : 1;
    return true;
}

// "-uaan": "after has" and the past participle.
bool After_Having() {
    if (!(Tail_In(4, U" uaan yään ") && Verb_Stem_Probe(6, 4, U"iin"))) return false;
    PendingWord.clear();
    Past_Form(2);
    Tense = 0;
    Prefix_T(U"after has ");
    if (CodesEnd(U"98")) T(-2).clear();
    WordClass = 81;
    return true;
}

constexpr EndingGate kPluralAndIllativeLateEndings{{U" kiin ", U" oiten öiten ", U" dat dät ", U" sta stä ",
                                                    U" iaa iää ", U" mattomassa mättömässä ", U" lisää ",
                                                    U" aa ää "}};

bool Plural_And_Illative_Rules() {
    if (Partitive_After_Number()) return true;
    if (Tail_In(5, U" aista äistä ") && Probe(3, U"nen")) return true;
    if (Plural_Verb_Or_Number()) return true;
    if (Tail_In(5, U" impia impiä ") && Probes({{1, U""}, {5, U"a"}}) && Accept_Or_Undo(WordClass == 5))
        return Plural_Hit();
    if (Tail_In(3, U" pia piä ") && Probe(2, U"a")) return Plural_Hit();
    if (Plural_Teita()) return true;
    if (Illative_Or_Possessive()) return true;
    if (!Gate_Open(kPluralAndIllativeLateEndings)) return false;
    if (Tail_In(4, U" kiin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(5, U" oiten öiten ") && Probes({{3, U"n"}, {3, U"nmpi"}})) return Plural_Hit();
    if (Tail_In(3, U" dat dät ") && Probe(3, U"ta")) return Plural_Hit();
    if (CodesEnd(U"95") && Tail_In(3, U" sta stä ") && Probe(2)) return true;
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Tail_In(3, U" sta stä ") && Probe(3) &&
        Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"from");
    if (Tail_In(3, U" iaa iää ") && Probe(2, U"ta")) return Plural_Hit();
    if (Tail_In(10, U" mattomassa mättömässä ") && Probe(7, U"on")) return Pending_Hit(U"in");
    if (Whole_Word(U"lisää") && CodesEnd(U"01") && Probe(1, U"ta")) return Plural_Hit();
    // A verb after a noun that the previous word's own entry gave.
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && SourceIndex > 2 && LCase(S(-2)) == PrevHeadword &&
        Verb_Stem_Probe(1, 0))
        return true;
    if (Tail_In(2, U" aa ää ") && Noun_Stem_Probe(7, 0)) return true;
    return false;
}

constexpr EndingGate kPersonFormAndLastLateEndings{
    {U" tyn lun ", U" lenpa lenpä ", U" loita löitä ", U" ttua ttyä "}, {{1, U"aä"}}};

bool Person_Form_And_Last_Rules() {
    if (Tail_In(5, U" aisia äisiä ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(3, U" tut tyt ") && Probes({{2, U"tu"}, {2, U"ty"}})) return Plural_Hit();
    if (Tail_In(4, U" lisi ") && Probe(6, U"ella")) return Pending_Hit(U"would");
    // A verb in -aa after a noun that is neither a number's noun nor an
    // owner, where the word before does not end in a vowel a/ä.
    if (CodesEnd(U"01") && Tag(-1) != U"Nu"sv && TargetIndex > 0 && Gen(-1) == 0 && Tail_In(2, U" aa ää ") &&
        SourceIndex > 2 && !S(-2).empty() && !Contains(U"aä", Right(S(-2), 1)) && Verb_Stem_Probe(1, 0))
        return true;
    if (Tail_In(5, U" stuin ") && Probe(2, U"a")) {
        PendingWord = U"i";
        return Tense_Hit(1);
    }
    if (Tail_In(5, U" stuit ") && Probe(2, U"a")) {
        PendingWord = U"you";
        return Tense_Hit(1);
    }
    if (Illative_Hin()) return true;
    if (Tail_In(4, U" lisi ") && Verb_Stem_Probe(3, 0) && Verb_Hit()) return true;
    if (Tail_In(6, U" aiseen äiseen ") && Probe(4, U"nen")) return Pending_Hit(U"to");
    if (Tail_In(5, U" mpiin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(4, U" llun llyn ") && Probe(2, U"a") && Verb_Hit()) {
        Stage6_Participle_As(5);
        return true;
    }
    if (After_Having()) return true;
    if (!Gate_Open(kPersonFormAndLastLateEndings)) return false;
    if (Tail_In(3, U" tyn lun ") && Probes({{1, U""}, {3, U"tu"}})) return Genitive_Hit();
    if (Tail_In(5, U" lenpa lenpä ") && Probe(7, U"ella")) return Pending_Hit(U"i");
    if (Tail_Inside(1, U"aä") && TargetIndex > 1 && InList(T(-1), U" few many all ") && Probe(1))
        return Plural_Hit();
    if (Tail_In(5, U" loita löitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(4, U" ttua ttyä ") && Probe(1)) return true;
    return false;
}

}  // namespace

bool Stage6_Partitive_Illative_And_Last_Rules(Stage6Word&) {
    if (Plural_And_Illative_Rules()) return true;
    return Person_Form_And_Last_Rules();
}

}  // namespace quorva
