// Stage 1, first rules: passive, plural, genitive and local case forms,
// participles and infinitives, tried on the word with the negation extension
// (after "ei", sanota is tried as sanotaan).
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// -ttua/-ttyä: "after doing"; several stems are tried before the rule gives up.
bool After_Doing_Form() {
    // A word in -tettua/-tettyä is turned away here, and the rules after this group get it. For
    // the others the first number of a probe is how many letters come off and the text is what
    // goes on: sanottua less 4 plus "a" gives sanoa.
    if (!(Tail_In(4, U" ttua ttyä ") && !Tail_In(6, U" tettua tettyä "))) return false;
    bool found = Probe(4, U"a");
    if (!found) {
        // A participle with a dictionary line of its own is accepted as it stands, so neither
        // "when" nor a tense is set for it.
        if (Probe(1)) return true;
        // The weak grade is undone by cutting deeper: tapettua less 6 is "ta", and "ppaa" gives
        // tappaa.
        found = Probes({{3, U"aa"}, {6, U"ppaa"}});
    }
    // This reaches verbs in -ata: tavattua less 3 plus "a" gives tavata. A verb becomes a past
    // participle used as an adjective (class 5, no tense left), while a hit of another class goes
    // on to the common ending of the rule.
    if (!found && Probe(3, U"a")) {
        if (WordClass == 3) {
            Past_Form(3);
            WordClass = 5;
            Tense = 0;
            PendingWord = U"when";
            return true;
        }
        found = true;
    }
    // The last stems go from one verb type to the next: maksettua less 5 plus "aa" is maksaa,
    // kerrottua less 6 plus "toa" is kertoa, annettua less 6 plus "taa" is antaa.
    if (!found)
        found = Probes({{5, U"tua"},
                        {2, U"taa"},
                        {6, U"toa"},
                        {5, U"aa"},
                        {5, U"taa"},
                        {3, U"da"},
                        {6, U"tua"},
                        {6, U"taa"}});
    // The marks are set only below this line, so a word with no stem found leaves PendingWord and
    // Tense untouched.
    if (!found) return false;
    PendingWord = U"when";
    Tense = 1;
    return true;
}

// A rule below can fire only for a word that one of these endings lets in, so a new rule needs its
// ending here unless a shorter one covers it: -nnettiin is not listed but comes in through -iin.
// The second list holds the letters that are tested with Tail_Inside.
constexpr EndingGate kExtendedWordEndings{{U" rotaan rätään ",
                                           U" matta mättä ",
                                           U" ksestaan ksestään ksistaan ksistään ",
                                           U" iaan iään ",
                                           U" oivat öivät ",
                                           U" kottiin ",
                                           U" iin ",
                                           U" ki ",
                                           U" esi ",
                                           U" ien ",
                                           U" detta dettä ",
                                           U" nivat nivät ",
                                           U" vat vät ",
                                           U" koa köä ",
                                           U" kottu kötty ",
                                           U" ui yi ",
                                           U" tetussa tetyssä ",
                                           U" vissa vissä ",
                                           U" tensa tensä ",
                                           U" joi ",
                                           U" keni ",
                                           U" kenivät ",
                                           U" massaan mässään ",
                                           U" ssaan ssään ",
                                           U" neessa neessä ",
                                           U" eessa eessä ",
                                           U" ltaan ltään ",
                                           U" ksessa ksessä ",
                                           U" t ",
                                           U" tettiin ",
                                           U" ttuaan ttyään ",
                                           U" ttua ttyä "},
                                          {{2, U"aaää"}}};

// The first rule that accepts ends the run, so the order decides between readings of the same
// letters. LookupWord may come back shortened, and the caller puts it right after a miss.
bool Extended_Word_Rules() {
    if (!Gate_Open(kExtendedWordEndings)) return false;
    // kerrotaan less 6 plus "toa" gives kertoa; after a negation kerrota arrives here already
    // lengthened to that form.
    if (Tail_In(6, U" rotaan rätään ") && Probe(6, U"toa")) {
        Tense = 2;
        PendingWord = U"will be";
        return true;
    }
    if (Tail_In(5, U" matta mättä ") && Probe(2, U"on")) return true;
    // After a genitive, a noun in -aa is a partitive plural ("kahden talon
    // lattiaa"); a verb reading of the previous probe makes the word plural.
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää")) {
        if (GenitiveFlags[TargetIndex - 1] > 0) Probe(1);
        if (WordClass == 3) Plural = 1;
        if (Hit()) return true;
    }
    if (Tail_In(8, U" ksestaan ksestään ksistaan ksistään ") && Probe(8, U"s")) {
        Plural = 1;
        PendingWord = U"from his";
        return true;
    }
    // Nouns in -ias come first (valtiaan: valtia plus "s"), and the three other readings of -iaan
    // further down get what this one misses.
    if (Tail_In(4, U" iaan iään ") && Probe(2, U"s")) return true;
    // The past plural of a verb in -aa/-ää (maksoivat: maksaa); a noun of
    // the same letters (kertaa: times, for kertoivat: told) is taken back,
    // so that the later rules find the verb of the past stem.
    if (Tail_In(5, U" oivat öivät ") && Probe(5, U"aa") && Accept_Class(3)) {
        Tense = 1;
        return true;
    }
    // The order runs from the plural with a possessive (kukkiaan: kukka) through the illative
    // (asiaan: asia, "to") to the possessive on a whole stem (kotiaan: koti).
    if (Tail_In(4, U" iaan iään ")) {
        if (Probe(4, U"a")) {
            PendingWord = PossessivePronoun;
            return true;
        }
        if (Probe(2)) {
            PendingWord = U"to";
            return true;
        }
        if (Probe(3)) {
            PendingWord = PossessivePronoun;
            return true;
        }
    }
    // Six letters come off a seven-letter ending, so its "k" stays and "koa" makes the strong
    // grade: pilkottiin gives pilk plus koa, pilkkoa.
    if (Tail_In(7, U" kottiin ") && Probe(6, U"koa")) {
        PendingWord = U"was";
        Tense = 2;
        return true;
    }
    if (Tail_In(3, U" iin ") && Probe(3, U"a")) {
        PendingWord = U"to";
        Plural = 1;
        return true;
    }
    if (Tail_In(2, U" ki ") && Probe(1, U"ki")) return true;

    if (Tail_In(3, U" esi ") && Probe(3, U"i")) {
        PendingWord = U"your";
        return true;
    }
    if (Tail_In(3, U" ien ") && Probe(2)) {
        Plural = 1;
        Set_Genitive();
        return true;
    }
    if (Tail_In(5, U" detta dettä ") && Probe(4)) return true;
    if (Tail_In(5, U" nivat nivät ")) {
        if (Probe(4, U"taa")) {
            Tense = 1;
            return true;
        }
        if (Probe(4, U"na")) return true;
    }
    // This present form has to follow the -oivat and -nivat rules, because those past forms end in
    // -vat too.
    if (Tail_In(3, U" vat vät ") && Probe(3, U"a")) return true;
    if (Tail_In(3, U" koa köä ") && Probe(1)) return true;
    if (Tail_In(5, U" kottu kötty ") && Probe(4, U"koa")) {
        Tense = 3;
        return true;
    }
    if (Tail_In(2, U" ui yi ") && Probe(1, U"a")) {
        Tense = 1;
        return true;
    }
    // ostetussa less 6 plus "aa" gives ostaa. A verb in -ttaa (muutetussa: muuttaa) is not reached
    // by this cut and is tried in the third run of rules.
    if (Tail_In(7, U" tetussa tetyssä ") && Probe(6, U"aa")) {
        PendingWord = U"in";
        Tense = 3;
        return true;
    }
    if (Tail_In(5, U" vissa vissä ") && Probe(4, U"a")) {
        PendingWord = U"in";
        Plural = 1;
        return true;
    }
    if (Tail_In(5, U" tensa tensä ") && Probe(5, U"e")) {
        PendingWord = PossessivePronoun;
        return true;
    }
    if (Tail_In(3, U" joi ") && Probe(2, U"aa")) {
        Tense = 1;
        return true;
    }
    if (Tail_In(4, U" keni ") && Probe(1, U"taa")) {
        Tense = 1;
        return true;
    }
    if (Tail_In(7, U" kenivät ") && Probe(4, U"taa")) {
        Tense = 1;
        return true;
    }

    if (Tail_In(7, U" massaan mässään ") && Probe(7, U"a") && Accept_Class(3)) {
        Past_Form(3);
        WordClass = 8;
        Prefix_T(U"in his ");
        Tense = 0;
        return true;
    }
    if (Tail_In(5, U" ssaan ssään ") && Probe(5)) {
        PendingWord = U"in " + PossessivePronoun;
        return true;
    }
    // Shared by the -neessa and -eessa rules: the verb becomes a participle used as an adjective,
    // with "in" waiting before it.
    auto in_the_state_of = [] {
        Past_Form(3);
        WordClass = 5;
        PendingWord = U"in";
        Tense = 0;
    };
    if (Tail_In(6, U" neessa neessä ") && Probes({{6, U"a"}, {7, U"aa"}, {7, U"taa"}}) && Accept_Class(3)) {
        in_the_state_of();
        return true;
    }
    // The noun stem (huoneessa: huone) is tried only when all three verb probes miss. If they hit
    // something that is not a verb, the hit is refused and the word goes on to the later rules.
    if (Tail_In(5, U" eessa eessä ")) {
        if (Probes({{6, U"a"}, {7, U"aa"}, {7, U"taa"}})) {
            if (Accept_Class(3)) {
                in_the_state_of();
                return true;
            }
        } else if (Probe(4)) {
            PendingWord = U"in";
            return true;
        }
    }
    if (Tail_In(5, U" ltaan ltään ") && Probes({{4, U"i"}, {5, U""}})) {
        PendingWord = U"from his";
        return true;
    }
    if (Tail_In(6, U" ksessa ksessä ") && Probe(6, U"s")) {
        PendingWord = U"in";
        return true;
    }
    // One ending serves two readings, and the class of the stem decides: talot (talo) is a plural,
    // sanot (sano) is "you" with the verb. A stem of another class is withdrawn.
    if (W_Ends(U"t") && Probe(1)) {
        if (WordClass < 3 || WordClass == 5) {
            Plural = 1;
            return true;
        }
        if (WordClass == 3) {
            PendingWord = U"you";
            return true;
        }
        Withdraw();
    }
    if (Tail_In(7, U" tettiin ") && Probe(6, U"taa")) {
        PendingWord = U"was";
        Tense = 2;
        return true;
    }
    // The past passive of a verb in -ntaa/-ntää/-ntea takes the weak grade
    // "nn" ("annettiin": antaa, was given).
    if (Tail_In(8, U" nnettiin ") && Probes({{8, U"ntaa"}, {8, U"ntää"}, {8, U"ntea"}}) && Accept_Class(3)) {
        PendingWord = U"was";
        Tense = 2;
        return true;
    }

    // "having done", then "after doing" on the word less two letters.
    if (Tail_In(6, U" ttuaan ttyään ")) {
        if (Probe(6, U"a")) {
            Past_Form(2);
            WordClass = 81;
            Prefix_T(U"when ");
            Tense = 0;
            return true;
        }
        // maksettuaan less 6 plus "a" is no verb, so the word is cut to maksettua, which the next
        // rule can read as maksaa.
        LookupWord = Left(LookupWord, Len(LookupWord) - 2);
    }
    return After_Doing_Form();
}

}  // namespace

// True ends stage 1 for the word. After false the entry-word rules must see the word as it came,
// for example sanota and not sanotaan, which is why SavedWord was taken before the lengthening.
bool Stage1_Extended_Word_Rules(Stage1Word& word) {
    if (Extended_Word_Rules()) return true;
    // The negation extension and the shortening of the "having done" rule end here.
    LookupWord = word.SavedWord;
    return false;
}

}  // namespace quorva
