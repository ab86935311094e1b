// Stage 1, the rules after the word exceptions: street and river names,
// plural and local case forms, participles, passives after a negation and
// the -essa infinitive.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Street names: "Rautatienkatu" is "Rautatie road", with the letter case of
// the source word.
struct StreetEnding {
    TextView ending;
    // Equals the length of the ending in every row, so the n of -nkatu goes with it:
    // "Rautatienkatu" has 13 letters, and 13 - 5 leaves "Rautatie".
    long cut;
    bool genitive;
    bool on;
};
constexpr StreetEnding kStreetEndings[] = {
    {U"nkatu", 5, false, false},   {U"nkatun", 6, true, false}, {U"nkadun", 6, true, false},
    {U"nkadulla", 8, false, true}, {U"katu", 4, false, false},  {U"kadun", 5, true, false},
    {U"kadulla", 7, false, true},
};

bool Street_Name() {
    for (const StreetEnding& street : kStreetEndings) {
        // The first match wins, so the rows with the linking n must stay above the plain ones.
        // With "katu" tried first, "Rautatienkatu" would lose 4 letters and come out as "Rautatien
        // road".
        if (!W_Ends(street.ending)) continue;
        Emit(Left(SourceWord, Len(SourceWord) - street.cut) + U" road");
        WordClass = 1;
        if (street.genitive) Set_Genitive();
        if (street.on) PendingWord = U"on";
        return true;
    }
    return false;
}

// W holds "aes" or "äes" (the second infinitive with a possessive suffix):
// one pass over the word in place of two searches.
bool Has_Infinitive_Es() {
    const TextView w = LookupWord;
    // The bound is written as i + 3 <= size because size() is unsigned: size() - 3 would wrap to a
    // huge number for an empty or very short word.
    for (size_t i = 0; i + 3 <= w.size(); ++i)
        if ((w[i] == U'a' || w[i] == U'ä') && w[i + 1] == U'e' && w[i + 2] == U's') return true;
    return false;
}

// Endings of the rules below the Gate_Open call, which are skipped together when the tail is not
// listed. A rule added there needs its ending here too, or it is not reached.
constexpr EndingGate kPluralAndParticipleLateEndings{
    {U" joella ", U" ettuja ettyjä ", U" uessa yessä ", U" maiselta ", U" ksien ", U" misiin "}};

bool Plural_And_Participle_Rules(Stage1Word& word) {
    // "taloja" less 2 gives "talo". A word like "kissoja" gives "kisso" here and gets its second
    // chance at the -oja rule below, where "kiss" + "a" makes "kissa".
    if (Tail_In(2, U" ja jä ") && Probe(2)) {
        Plural = 1;
        return true;
    }
    if (Tail_In(2, U" ut yt ") && Probe(1)) {
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" tta ttä ") && Probe(3) && Accept_Noun()) return true;
    if (Tail_In(4, U" vaan vään ") && Probe(2)) {
        PendingWord = U"to";
        return true;
    }
    if (Tail_In(5, U" joita jöitä ")) {
        // "kulkijoita" less 4 plus "a" gives "kulkija". Only when the noun reading misses is the
        // word tried as a verb in -joittaa.
        if (Probe(4, U"a")) {
            Plural = 1;
            return true;
        }
        if (Probe(1, U"taa")) return true;
    }
    if (Tail_In(4, U" vana vänä ") && Probe(2)) {
        PendingWord = U"as";
        return true;
    }
    if (Tail_In(3, U" oja öjä ") && Probe(3, U"a")) {
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" eet ") && Probe(2)) {
        Plural = 1;
        return true;
    }

    // A passive participle after the negative verb: "is not done". A
    // miss keeps the word as a passive form for the later rules.
    if (word.NegationSlot > 0 && Tail_In(4, U" teta tetä deta detä neta netä ")) {
        // "osteta" less 3 plus "aa" gives "ostaa". The negation was translated earlier, so its
        // slot is rewritten from here and the verb itself only takes the tense.
        if (Probe(3, U"aa")) {
            TargetWords[word.NegationSlot] = U"is not";
            Tense = 2;
            return true;
        }
        Extend_Passive();
        // Without this a later restore would bring back the word as it was before the extension.
        word.SavedWord = LookupWord;
    }

    // The second infinitive with a possessive suffix.
    if (Has_Infinitive_Es()) {
        // The routine's outcome is read from RuleFired: above 0 ends the analysis, otherwise the
        // remaining rules still get the word.
        Fi_Analyse_Essa_Form(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (!Gate_Open(kPluralAndParticipleLateEndings)) return false;
    // River names ("kemijoella": on the kemi river).
    if (W_Ends(U"joella")) {
        // "kemijoella" has 10 letters, so 4 remain. The name is cut from LookupWord here, while
        // the street rule cuts from SourceWord.
        Emit(Left(LookupWord, Len(LookupWord) - 6) + U" river");
        WordClass = 2;
        PendingWord = U"on";
        return true;
    }
    if (Tail_In(6, U" ettuja ettyjä ") && Probes({{6, U"a"}, {6, U"taa"}}) && Accept_Class(3)) {
        WordClass = 3;
        Tense = 3;
        Plural = 1;
        return true;
    }
    // "puhuessa" less 4 plus "a" gives "puhua". A translation of several words returns early,
    // without the "is " and with Tense as Past_Form left it.
    if (Tail_In(5, U" uessa yessä ") && Probe(4, U"a") && Accept_Class(3)) {
        PendingWord = U"when";
        Past_Form(2);
        if (Contains(T(0), U" ")) return true;
        Prefix_T(U"is ");
        Tense = 0;
        return true;
    }
    if (W_Ends(U"maiselta") && Probe(8)) {
        Suffix_T(U"-like");
        return true;
    }
    // "kysymyksien" less 5 plus "s" gives "kysymys": the stem's -ks- goes back to the final -s of
    // the dictionary form.
    if (W_Ends(U"ksien") && Probe(5, U"s")) {
        Set_Genitive();
        Plural = 1;
        return true;
    }
    if (W_Ends(U"misiin") && Probe(4, U"nen")) {
        PendingWord = U"to";
        return true;
    }
    return false;
}

}  // namespace

// The second gate, for the rules of the main function that follow it. Its list has to cover each
// of them down to the -seensa rule.
constexpr EndingGate kStage1StreetCaseAndPassiveLateEndings{
    {U" uivat yivät ", U" nee ",           U" uu yy ",         U" lut lyt ",   U" eiksi ",
     U" ttua ttyä ",   U" ta tä ",         U" tomien tömien ", U" mita mitä ", U" sta stä ",
     U" estä ",        U" ttujen ttyjen ", U" neen ",          U" eineen ",    U" aisiin äisiin ",
     U" na nä ",       U" ksiin ",         U" sen ",           U" nnee ",      U" isi ",
     U" teita teitä ", U" seensa seensä "}};

bool Stage1_Street_Case_And_Passive_Rules(Stage1Word& word) {
    if (Street_Name()) return true;
    if (Plural_And_Participle_Rules(word)) return true;
    if (!Gate_Open(kStage1StreetCaseAndPassiveLateEndings)) return false;

    // A past plural or a potential that finds no verb ends the
    // analysis.
    if (Tail_In(5, U" uivat yivät ") && Probe(4, U"a")) {
        if (!Accept_Class(3)) return true;
        Tense = 1;
        return true;
    }
    if (Tail_In(3, U" nee ") && Probe(2, U"tää")) {
        if (!Accept_Class(3)) return true;
        Plural = 1;
        return true;
    }
    // "puhuu" gives "puhua". This is a third person singular, yet Plural is set, so on a verb the
    // flag does not mean several subjects.
    if (Tail_In(2, U" uu yy ") && Probe(1, U"a")) {
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" lut lyt ") && Probe(2, U"a")) {
        Tense = 2;
        return true;
    }
    if (Tail_In(5, U" eiksi ") && Probe(4)) {
        Plural = 1;
        PendingWord = U"to be";
        return true;
    }
    if (Tail_In(4, U" ttua ttyä ") && Probe(1)) return true;
    // After a negation the rules from here on see the passive form.
    if (word.NegationSlot > 0 && Tail_In(2, U" ta tä ")) Extend_Passive();

    if (Tail_In(6, U" tomien tömien ") && Probe(6, U"on")) {
        Set_Genitive();
        Plural = 1;
        return true;
    }
    if (Tail_In(4, U" mita mitä ") && Probe(2, U"s")) {
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" sta stä ") && Probe(3, U"nen")) return true;
    if (LookupWord == U"estä"sv && Probe(0, U"ä")) return true;
    // "kirjoitettujen" less 7 plus "taa" gives "kirjoittaa". Past_Form works on the translation
    // itself, and Tense is then left at 0.
    if (Tail_In(6, U" ttujen ttyjen ") && Probes({{4, U"aa"}, {7, U"taa"}})) {
        Past_Form(3);
        Tense = 0;
        WordClass = 4;
        return true;
    }
    if (Tail_In(4, U" neen ") && Probes_Of_Class(3, {{4, U"a"}, {4, U"da"}, {5, U"taa"}})) {
        if (Starts_With(T(0), U"be ")) {
            T(0) = Replace(T(0), U"be ", U"to have ");
        } else {
            Past_Form(2);
            Prefix_T(U"to have ");
        }
        WordClass = 3;
        Tense = 0;
        return true;
    }
    // These words also end in -neen, so they arrive here only after the verb cuts of the rule
    // above have failed.
    if (Tail_In(6, U" eineen ") && Probe(6, U"i")) {
        PendingWord = U"with";
        Plural = 1;
        return true;
    }
    if (Tail_In(6, U" aisiin äisiin ") && Probe(4, U"nen")) {
        PendingWord = U"to";
        Plural = 1;
        return true;
    }
    if (Tail_In(2, U" na nä ") && Probe(1)) return true;
    if (Tail_In(5, U" ksiin ") && Probe(5, U"s")) {
        PendingWord = U"to";
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" sen ") && Probe(3, U"nen")) {
        Set_Genitive();
        return true;
    }
    // Such words end in -nee as well and come here after that rule's lookup missed: "valinnee"
    // less 4 plus "ta" gives "valita".
    if (Tail_In(4, U" nnee ") && Probe(4, U"ta")) {
        Plural = 1;
        return true;
    }
    if (Tail_In(3, U" isi ") && Probe(3, U"la")) {
        PendingWord = U"would";
        return true;
    }
    // The second cut undoes the change of d to t in the stem: "lähteitä" less 5 plus "de" gives
    // "lähde".
    if (Tail_In(5, U" teita teitä ") && Probes({{3, U""}, {5, U"de"}})) {
        Plural = 1;
        return true;
    }
    if (Tail_In(6, U" seensa seensä ")) {
        // Taking off only the suffix leaves a case form, "huoneeseen" from "huoneeseensa", and a
        // hit on it sets no "to". The second cut goes to the base form: "punaiseensa" gives
        // "punainen".
        if (Probe(2)) return true;
        if (Probe(6, U"nen")) {
            PendingWord = U"to";
            return true;
        }
    }
    return false;
}

}  // namespace quorva
