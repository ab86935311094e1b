// Stage 4, rules for present plurals after "their", "he" or a plural word,
// plural and genitive stems, the passive with "is", the first person plural,
// "when" with an -ing form, -massa after a form of "be", illatives with
// "to", and possessive endings.
#include "fianalyser/stage4/stage4_rules.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A present plural after "their ..." or "he", or after a word in -t read by
// its class.
bool Plural_Verb_After_Plural_Word() {
    if (!(Tail_In(3, U" vat vät ") && TargetIndex > 1)) return false;
    if ((Left(T(-1), 6) == U"their "sv || S(-2) == U"he"sv) && Probes({{3, U"a"}, {4, U"na"}})) return true;
    if (!Ends_With(S(-2), U"t")) return false;
    if (PrevWordClass == 5) {
        if (Probe(1)) return Plural_Hit();
        return Probe(3, U"a");
    }
    if (PrevWordClass < 3) return Probes({{3, U"a"}, {3, U""}}) && Plural_Hit();
    return Probe(3, U"a");
}

constexpr EndingGate kPluralPassiveAndPersonEndings{
    {U" imme ", U" uen yen ", U" tot töt ", U" kin ", U" din ", U" siin ", U" oit öit "},
    {{4, U" hien "},
     {3, U" koa köä "},
     {6, U" ksista ksistä "},
     {6, U" netaan netään "},
     {5, U" kkeet "},
     {4, U" lien "},
     {6, U" oitaan öitään "},
     {5, U" noita nöitä "},
     {4, U" ettu etty "}}};

bool Plural_Passive_And_Person_Rules() {
    if (!Gate_Open(kPluralPassiveAndPersonEndings)) return false;
    if (Tail_Inside(4, U" hien ") && Probe(4, U"s")) return Genitive_Hit(true);
    if (Tail_Inside(3, U" koa köä ") && Probe(1)) return true;
    if (Tail_Inside(6, U" ksista ksistä ") && Probe(6, U"s")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_Inside(6, U" netaan netään ") && Probe(6, U"taa")) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (W_Ends(U"imme") && Probe(4, U"taa")) {
        PendingWord = U"we";
        return Tense_Hit(1);
    }
    if (Tail_Inside(5, U" kkeet ") && Probe(5, U"s")) return Plural_Hit();
    // "tullen": when coming.
    if (Tail_In(3, U" uen yen ") && Probes({{2, U"a"}, {3, U"aa"}}) && Accept_Or_Undo(WordClass == 3)) {
        Ing_Form();
        Prefix_T(U"when ");
        WordClass = 8;
        return true;
    }
    if (Tail_Inside(4, U" lien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_Inside(6, U" oitaan öitään ") && Probe(6, U"a")) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_Inside(5, U" noita nöitä ") && Probe(4, U"a")) return Plural_Hit();
    if (Tail_Inside(4, U" ettu etty ") && Probe(4, U"aa")) return Tense_Hit(3);
    if (Tail_In(3, U" tot töt ") && Probe(2, U"to")) return Plural_Hit();
    if (Tail_In(3, U" kin ")) {
        if (Probe(2, U"ki")) return Genitive_Hit();
        if (Probe(3)) return Pending_Hit(U"also");
    }
    if (Tail_In(3, U" din ") && Probe(3, U"ti")) return Genitive_Hit();
    if (Tail_In(4, U" siin ") && Probes({{2, U""}, {4, U"nen"}})) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" oit öit ") && Probe(3, U"aa")) {
        Tense = 1;
        return Pending_Hit(U"you");
    }
    return false;
}

// "-massa" after a form of "be" or after a noun with nothing pending: the
// -ing form of the verb, or "in" before an adjective's stem.
bool Massa_After_Be() {
    if (!(Tail_In(5, U" massa mässä ") && TargetIndex > 1)) return false;
    const bool after_be = InList(S(-2), U" on ovat ") || Right(T(-1), 3) == U" be"sv ||
                          InList(T(-1), U" is are was were been be ") ||
                          (PrevWordClass < 3 && PrevPendingWord.empty() && Gen(-1) == 0);
    if (!after_be) return false;
    if (Probe(5, U"a")) {
        IngForm = 1;
        return true;
    }
    if (Probe(3) && Accept_Or_Undo(WordClass == 5)) return Pending_Hit(U"in");
    if (Probe(5, U"da")) {
        IngForm = 1;
        return true;
    }
    return false;
}

// "-miin": to the noun, its plural, or a participle.
bool Illative_In_Miin() {
    if (!Tail_In(4, U" miin ")) return false;
    if (Probes({{2, U"s"}, {2, U""}})) return Pending_Hit(U"to");
    if (Probe(3, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Probe(4, U"a")) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    return false;
}

constexpr EndingGate kGenitiveParticipleAndPossessiveEndings{
    {U" maansa määnsä ", U" ista istä ", U" tujen tyjen ", U" oit öit ", U" ksia ksiä ", U" veneen ",
     U" ueen ", U" seet ", U" paansa päänsä ", U" koneen ", U" miensa miensä ", U" is ", U" isivat isivät "}};

bool Genitive_Participle_And_Possessive_Rules() {
    if (!Gate_Open(kGenitiveParticipleAndPossessiveEndings)) return false;
    if (Tail_In(6, U" maansa määnsä ") && Probe(3)) return Pending_Hit(U"to");
    if (CodesEnd(U"03") && Tail_In(4, U" ista istä ") && Probe(3, U"nen")) return true;
    if (Tail_In(5, U" tujen tyjen ") && Probes({{5, U"da"}, {4, U"a"}}) && Accept_Or_Undo(WordClass == 3)) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    if (Tail_In(3, U" oit öit ") && Probe(2)) return Plural_Hit();
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(6, U" veneen ") && Probe(2)) return Genitive_Hit();
    if (Tail_In(4, U" ueen ") && Probe(2)) return Genitive_Hit();
    if (Tail_In(4, U" seet ") && Probe(3, U"ta")) return Tense_Hit(2);
    if (Tail_In(6, U" paansa päänsä ") && Probe(4)) return Pending_Hit(U"to");
    if (W_Ends(U"koneen") && Probe(2)) return Genitive_Hit();
    if (Tail_In(6, U" miensa miensä ") && Probe(6, U"a")) {
        PendingWord = PossessivePronoun;
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(2, U" is ") && Probe(1, U"nen")) return true;
    if (Tail_In(6, U" isivat isivät ") && Probe(6, U"a")) return Pending_Hit(U"would");
    return false;
}

}  // namespace

bool Stage4_Plural_Passive_And_Illative_Rules(Stage4Word&) {
    if (Plural_Verb_After_Plural_Word()) return true;
    if (Plural_Passive_And_Person_Rules()) return true;
    if (Massa_After_Be()) return true;
    if (Illative_In_Miin()) return true;
    return Genitive_Participle_And_Possessive_Rules();
}

}  // namespace quorva
