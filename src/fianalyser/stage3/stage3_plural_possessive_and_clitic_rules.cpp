// Stage 3, first rules: partitive and illative plurals, genitives of
// numerals, possessive suffixes behind a case ending ("for my", "to your"),
// -kohan questions, participles with -kaan, and a run of rules on the word
// without its clitic -kin.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Every ending tested in the function below is listed here. A word that matches none of them is
// turned away before any lookup, so a new rule also needs its ending in this table.
constexpr EndingGate kPluralNumeralAndPossessiveEndings{
    {U" ia iä ",           U" joihin jöihin ", U" hden ",   U" hia hiä ",         U" teeta teetä ",
     U" telivat telivät ", U" oivat öivät ",   U" nkin ",   U" äessään aessaan ", U" kseni ",
     U" ksesi ",           U" ksemme ",        U" ekseen ", U" lleen ",           U" tan tän ",
     U" koa köä ",         U" saa sää ",       U" kohan ",  U" kat kät ",         U" koja "}};

// The rules run top to bottom and the first one kept wins. A probe cuts letters, adds a stem
// ending and looks the result up; a hit of the wrong word class is undone, so that later rules
// still get their turn.
bool Plural_Numeral_And_Possessive_Rules() {
    if (!Gate_Open(kPluralNumeralAndPossessiveEndings)) return false;
    // "koiria" loses two letters and gains "a" to give "koira"; "sinisiä" loses three and gains
    // "nen" to give "sininen".
    if (Tail_In(2, U" ia iä ") && Probes({{1, U""}, {3, U"nen"}, {2, U"a"}, {1, U""}}) &&
        Accept_Or_Undo(WordClass < 3))
        return Plural_Hit();
    if (Tail_In(6, U" joihin jöihin ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    // "yhden" less four letters is "y", and with "ksi" it becomes "yksi".
    if (Tail_In(4, U" hden ") && Probe(4, U"ksi")) return Genitive_Hit();
    // Reached only when the wider -ia rule has found nothing: "miehiä" becomes "mie" and then
    // "mies".
    if (Tail_In(3, U" hia hiä ") && Probe(3, U"s") && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Tail_In(5, U" teeta teetä ") && Probe(3)) return true;
    if (Tail_In(7, U" telivat telivät ") && Probe(7, U"della")) return Tense_Hit(1);
    // "X and Y ...oivat": a verb in the past, or the pair owns what follows.
    if (Tail_In(5, U" oivat öivät ") && TargetIndex > 1 && Contains(T(-1), U" and ") && Probe(3, U"da")) {
        // No class is refused here. "voivat" gives "voida", and the class found only decides
        // between a past tense and "their".
        if (WordClass == 3) return Tense_Hit(1);
        PossessivePronoun = U"their";
        return true;
    }
    if (Tail_In(4, U" nkin ")) {
        if (Probe(4)) {
            PendingWord = U"also";
            return Genitive_Hit();
        }
        // One more letter is cut for a name with a linking vowel: "Madridinkin" gives "Madrid".
        if (Probe(5)) {
            Prefix_T(U"also ");
            return Genitive_Hit();
        }
    }
    // "ottaessaan" is cut to "otta" and found as "ottaa".
    if (Tail_In(7, U" äessään aessaan ") && Probes({{6, U"a"}, {6, U"ta"}, {6, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return Pending_Hit(U"when");
    }
    if (Tail_In(5, U" kseni ") && Probes({{5, U""}, {5, U"a"}}) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"for my");
    if (Tail_In(5, U" ksesi ") && Probes({{5, U""}, {5, U"a"}}) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"for your");
    if (Tail_In(6, U" ksemme ") && Probes({{6, U""}, {6, U"a"}}) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"for our");
    // The cut takes one of the two e's with it, so "puheekseen" gives "puhe".
    if (Tail_In(6, U" ekseen ") && Probe(6) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"for");
    if (Tail_In(5, U" lleen ") && Probe(5)) return Pending_Hit(U"to");
    if (Tail_In(3, U" tan tän ") && CodesEnd(U"0301") && !PrevPendingWord.empty() && Probe(2, U"ta"))
        return Genitive_Hit();
    if (Tail_In(3, U" koa köä ") && Probe(1)) return true;
    if (Tail_In(3, U" saa sää ") && Probe(1, U"n")) return true;
    // "Tuleekohan": does one come, I wonder.
    if (Tail_In(5, U" kohan ") && Probe(5) && Accept_Or_Undo(WordClass == 3)) {
        Prefix_T(U"does one ");
        // Set only after the verb check above, which needs the class the lookup gave.
        WordClass = 8;
        return true;
    }
    // Restores a doubled k: "kukat" is cut to "kuk" and found as "kukka".
    if (Tail_In(3, U" kat kät ") && Probe(2, U"ka")) return Plural_Hit();
    if (Tail_In(4, U" koja ") && Probes({{2, U""}, {3, U"ka"}})) return Plural_Hit();
    return false;
}

constexpr EndingGate kSuperlativePersonAndParticipleEndings{
    {U" mmassa mmässä ", U" iessaan iessään ", U" mmasta mmästä ", U" mmalla mmällä ", U" aa ää ",
     U" ivat ivät ", U" lat lät ", U" eeni ", U" eesi ", U" teekseen ", U" aisiin äisiin ", U" dut dyt ",
     U" ssaan ssään ", U" nutkaan nytkään "}};

// Tried on the full word, with any -kin still attached, once the first set has found nothing.
bool Superlative_Person_And_Participle_Rules() {
    if (!Gate_Open(kSuperlativePersonAndParticipleEndings)) return false;
    if (Tail_In(6, U" mmassa mmässä ") && Probe(6, U"n")) return Pending_Hit(U"in");
    // "lukiessaan" gives "luk" and "lukea"; "oppiessaan" keeps its i and gives "oppia".
    if (Tail_In(7, U" iessaan iessään ") && Probes({{7, U"ea"}, {6, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return Pending_Hit(U"when");
    }
    if (Tail_In(6, U" mmasta mmästä ") && Probe(6, U"n")) return Pending_Hit(U"from");
    // The comparative is tried first: "vanhemmalla" gives "vanhempi". "vanhimmalla" finds nothing
    // that way and goes on to "vanhin".
    if (Tail_In(6, U" mmalla mmällä ") && Probes({{5, U"pi"}, {6, U"n"}})) return Pending_Hit(U"with");
    // After a verb a partitive in -aa is its object.
    if (Tail_In(2, U" aa ää ") && PrevWordClass == 3 && Probe(1)) return true;
    if (Tail_In(4, U" ivat ivät ") && Probe(4, U"na") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(3, U" lat lät ") && Probe(1, U"a") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"you");
    // "lapseeni" is cut to "laps" and found as "lapsi".
    if (Tail_In(4, U" eeni ") && Probe(4, U"i") && Accept_Or_Undo(WordClass <= 2))
        return Pending_Hit(U"to my");
    if (Tail_In(4, U" eesi ") && Probe(4, U"i") && Accept_Or_Undo(WordClass <= 2))
        return Pending_Hit(U"to your");
    if (Tail_In(8, U" teekseen ") && Probe(8, U"de")) return Pending_Hit(U"for");
    if (Tail_In(6, U" aisiin äisiin ") && Probe(4, U"nen")) return Pending_Hit(U"to ");
    if (Tail_In(3, U" dut dyt ")) {
        // The participle as a headword comes before the verb: "saadut" is looked up as "saatu",
        // and as "saada" only if that fails.
        if (Probes({{3, U"tu"}, {3, U"ty"}})) return Plural_Hit();
        if (Probe(3, U"da") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(2);
    }
    if (Tail_In(5, U" ssaan ssään ") && Probe(5)) return Pending_Hit(U"in");
    if (Tail_In(7, U" nutkaan nytkään ") && Probe(7, U"da")) return Tense_Hit(2);
    return false;
}

constexpr EndingGate kWithoutKinEndings{
    {U" nnut nnyt ", U" nut nyt eet ", U" tan tän ", U" koon köön ", U" tat tät ", U" tta ttä "}};

// Rules on the word without a final -kin ("talokin" as "talo").
bool Rules_Without_Kin() {
    if (!Gate_Open(kWithoutKinEndings)) return false;
    // "pannut" gives "panna" by the first probe, "halunnut" gives "haluta" by the last.
    if (Tail_In(4, U" nnut nnyt ") && Probes({{2, U"a"}, {4, U"da"}, {2, U"a"}, {4, U"ta"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(2);
    if (Tail_In(3, U" nut nyt eet ") && Probes({{3, U"da"}, {2, U"a"}, {3, U"ta"}, {3, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(2);
    // The verb gets its second t back: "otan" becomes "ot" and then "ottaa". The -tat rule below
    // does the same for "you".
    if (Tail_In(3, U" tan tän ") && Probe(2, U"taa")) return Pending_Hit(U"i");
    // "tulkoon" less four letters is "tul", found as "tulla".
    if (Tail_In(4, U" koon köön ") && Probe(4, U"la")) return true;
    if (Tail_In(3, U" tat tät ") && Probe(2, U"taa")) return Pending_Hit(U"you");
    // Three kinds of stem: "perhettä" gives "perhe", "rikkautta" gives "rikkaus", "vettä" gives
    // "vesi".
    if (Tail_In(3, U" tta ttä ") && Probes({{3, U""}, {3, U"s"}, {3, U"si"}})) return true;
    return false;
}

}  // namespace

// SavedWord is read here but not set, so it must already hold the current word on entry.
bool Stage3_Plural_Possessive_And_Clitic_Rules(Stage3Word& word) {
    if (Plural_Numeral_And_Possessive_Rules()) return true;
    if (Superlative_Person_And_Participle_Rules()) return true;

    // Comes after the first two sets because the -nkin rule needs the clitic in place. Words
    // without -kin pass unchanged and still go through the next set.
    if (Tail(3) == U"kin"sv) LookupWord.resize(LookupWord.size() - 3);
    if (Rules_Without_Kin()) return true;
    // Puts the clitic back for whatever runs next. After a hit in the last set the word stays cut.
    LookupWord = word.SavedWord;
    return false;
}

}  // namespace quorva
