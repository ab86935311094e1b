// Stage 5, fourth run of rules: genitives in -n, partitive and genitive
// plurals, nominative plurals in -t, participles and past forms, local cases
// with "to" and "from", the person of a verb form ("i", "he"), "to be",
// "also", "is", the fixed words "seuraavat" and "halutaan", and the clitics
// -kin and -kaan cut off passive forms for the rest of the stage.
#include "fianalyser/stage5/stage5_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-vansa": a noun with the subject's possessive, an -ing adjective with
// "to be", or the verb as "to be ...ing".
bool Vansa_Form() {
    // The word must have at least eight letters, and the steps below run from the most specific
    // reading to the loosest. Each hit that does not fit is taken back before the next probe.
    if (!(Len(LookupWord) > 7 && Tail_In(5, U" vansa vänsä "))) return false;
    // Dropping three letters leaves the participle, as "antavansa" gives "antava". An adjective
    // counts only when its English ends in "ing"; any other class that is not a noun falls through
    // to the undo.
    if (Probe(3)) {
        if (WordClass == 5 && Right(T(0), 3) == U"ing"sv) return Pending_Hit(U"to be");
        if (WordClass < 3) return Pending_Hit(PossessivePronoun);
        Undo_Keeping_Class();
    }
    // With no usable participle, the whole ending goes and the verb is sought: "antavansa" gives
    // "antaa" first, then the bare "anta".
    if (Probes({{5, U"a"}, {5, U""}})) {
        Ing_Form();
        IngForm = 0;
        // The -ing form is made before "to be " goes in front, and class 9 keeps the finished
        // phrase from passing the tests for class 3 (verb) or class 5 (adjective).
        Prefix_T(U"to be ");
        WordClass = 9;
        return true;
    }
    // This repeats the first probe without a class test, so a hit taken back above is accepted
    // here as a last resort with "to be".
    if (Probe(3)) return Pending_Hit(U"to be");
    return false;
}

constexpr EndingGate kGenitivePluralAndParticipleLateEndings{
    {U" toista töistä ", U" lia liä ", U" teiden ", U" oen uen yen ", U" uneinta yneintä "}};

// The gate spares a word with none of these endings the whole run of tests. A rule below is
// reached only through it, so an ending added to a rule has to be added here as well.
constexpr EndingGate kGenitivePluralAndParticipleFirstEndings{{U" kkaa kkää ",
                                                               U" vaimia väimiä ",
                                                               U" ken ",
                                                               U" nnon nnön ",
                                                               U" aisen äisen ",
                                                               U" set ",
                                                               U" koi köi ",
                                                               U" doin döin ",
                                                               U" tunut tynyt ",
                                                               U" iinsa iinsä ",
                                                               U" seuraavat ",
                                                               U" diin ",
                                                               U" sateen ",
                                                               U" lut lyt ",
                                                               U" iden ",
                                                               U" vansa vänsä ",
                                                               U" lkin ikin ",
                                                               U" toon töön ",
                                                               U" loita löitä ",
                                                               U" tun tyn ",
                                                               U" kset ",
                                                               U" paaseen pääseen ",
                                                               U" lista listä mista mistä ",
                                                               U" aavansa äävänsä ",
                                                               U" aamat äämät ",
                                                               U" oisen öisen ",
                                                               U" dan dän ",
                                                               U" vat vät "}};

// The first rules of the group below, each on an ending of W.
bool Genitive_Plural_First_Rules() {
    if (!Gate_Open(kGenitivePluralAndParticipleFirstEndings)) return false;
    // After a noun, -kkaa may be a partitive or a verb. The noun ("kukkaa" to "kukka") is tried
    // only after the codes 0301 or a genitive; the verb reading undoes the consonant change,
    // "hakkaa" to "hakata".
    if (Tail_In(4, U" kkaa kkää ") && TargetIndex > 1 && PrevWordClass < 3) {
        if ((CodesEnd(U"0301") || Gen(-1) > 0) && Probe(1)) return true;
        if (Probe(3, U"ata")) return true;
    }
    if (Tail_In(6, U" vaimia väimiä ") && Probe(3, U"n")) return Plural_Hit();
    // The order of the two bases matters, because the first one found wins: "hetken" is tried as
    // "hetkke" and then as "hetki".
    if (Tail_In(3, U" ken ") && Probes({{2, U"ke"}, {2, U"i"}})) return Genitive_Hit();
    if (Tail_In(4, U" nnon nnön ") && Probe(3, U"to")) return Genitive_Hit();
    if (Tail_In(5, U" aisen äisen ") && Probe(3, U"nen")) return Genitive_Hit();
    // "naiset" is looked up as "naisi" and, when that misses, as "nainen".
    if (Tail_In(3, U" set ") && Probes({{2, U"i"}, {3, U"nen"}})) return Plural_Hit();
    if (Tail_In(3, U" koi köi ") && Probe(1, U"a")) return Tense_Hit(1);
    if (Tail_In(4, U" doin döin ") && Probe(4, U"to")) return Genitive_Hit(true);
    if (Tail_In(5, U" tunut tynyt ") && Probe(4, U"aa")) return Tense_Hit(2);
    // The -i- before the case ending marks the plural of a noun in -a: "kuviinsa" gives "kuva", so
    // Plural is set along with "to".
    if (Tail_In(5, U" iinsa iinsä ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    // "seuraavat" before a plural: the following.
    if (Whole_Word(U"seuraavat") && Right(S(2), 1) == U"t"sv && PrevPlural == 0) {
        // The translation is written without a lookup. S(2) is the next word, and its final -t
        // stands for the plural that the rule requires.
        Emit_Class(U"following", 5);
        return Plural_Hit();
    }
    if (Tail_In(4, U" diin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(6, U" sateen ") && Probe(4, U"de")) return Genitive_Hit();
    if (Tail_In(3, U" lut lyt ") && Probe(1)) return Plural_Hit();
    // Only a verb is accepted here. "korkeiden" also leads to "korkea", but as an adjective it is
    // taken back and left to the -iden rule of the next group, which has no class test.
    if (Tail_In(4, U" iden ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Vansa_Form()) return true;
    // This has to keep a genitive apart from the clitic -kin: "palkin" gives "palkki", with the
    // double k restored.
    if (Tail_In(4, U" lkin ikin ") && Probe(2, U"ki")) return Genitive_Hit();
    if (Tail_In(4, U" toon töön ") && Probe(3, U"to")) return Pending_Hit(U"to");
    if (Tail_In(5, U" loita löitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(3, U" tun tyn ") && Probe(3, U"a")) return Tense_Hit(3);
    if (Tail_In(4, U" kset ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(7, U" paaseen pääseen ") && Probe(7, U"mas")) return Plural_Hit();
    if (Tail_In(5, U" lista listä mista mistä ") && TargetIndex > 1 && PrevPendingWord == PossessivePronoun &&
        Probe(3, U"nen")) {
        WordClass = 81;
        return true;
    }
    if (CodesEnd(U"03") && Tail_In(6, U" aavansa äävänsä ") && Probe(6, U"ta")) return Pending_Hit(U"he");
    // Six letters go, one more than the ending tested, so that the doubled consonant is reduced
    // too: "hakkaamat" gives "hak" and then "hakata".
    if (Tail_In(5, U" aamat äämät ") && Probe(6, U"ata")) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Tail_In(5, U" oisen öisen ") && Probe(3, U"nen")) return Genitive_Hit();
    // "huudan" gives "huutaa" and takes "i". The class test leaves nouns in -dan to the next
    // group, where "sodan" gives "sota".
    if (Tail_In(3, U" dan dän ") && Probe(3, U"taa") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"i");
    return Codes_Is(U"01") && Tail_In(3, U" vat vät ") && Right(S(2), 1) == U"t"sv && Probe(1);
}

bool Genitive_Plural_And_Participle_Rules() {
    if (Genitive_Plural_First_Rules()) return true;
    if (!Gate_Open(kGenitivePluralAndParticipleLateEndings)) return false;
    if (Tail_In(6, U" toista töistä ")) {
        // "toista" itself gives "toinen" here. "autoista" misses as "autoinen" and is then found
        // as "auto", a plural with "from".
        if (Probe(3, U"nen")) return true;
        if (Probe(4)) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(3, U" lia liä ") && Probe(1)) return Plural_Hit();
    // Both bases drop all six letters: "sateiden" gives "sade" by the first, "osoitteiden" gives
    // "osoite" by the second.
    if (Tail_In(6, U" teiden ") && Probes({{6, U"de"}, {6, U"e"}})) return Genitive_Hit(true);
    if (Tail_In(3, U" oen uen yen ") && Probe(2, U"a")) {
        IngForm = 1;
        return true;
    }
    // A superlative participle; a hit of another class is taken back.
    if (Tail_In(7, U" uneinta yneintä ") && Probe(6, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Past_Form(2);
        Tense = 1;
        // The hit was a verb when it was tested; it leaves as an adjective, so the class is
        // changed only after the test and the past form.
        WordClass = 5;
        return true;
    }
    return false;
}

// A word in -n: a verb in the first person, "to be" before an -ava
// adjective, else a genitive.
bool Word_In_N() {
    // One letter off finds "talo" from "talon"; with "da" added, "saan" gives "saada". The class
    // of the first base found then decides the reading.
    if (!(Tail_In(1, U" n ") && Probes({{1, U""}, {1, U"da"}, {3, U"tia"}}))) return false;
    if (WordClass == 3) return Pending_Hit(U"i");
    // The length test separates short participles from long ones: "rakastavan" has ten letters and
    // gets "to be", while "antavan" has seven and stays a genitive.
    if (Len(LookupWord) > 7 && Tail_In(4, U" avan ävän ") && WordClass == 5) return Pending_Hit(U"to be");
    return Genitive_Hit();
}

constexpr EndingGate kGenitivePersonAndLocalCaseLateEndings{
    {U" leen ", U" iden ", U" tettanut tettänyt ", U" halutaan ", U" lta ltä ", U" aa ää ", U" misten ",
     U" tun ", U" veni ", U" den ", U" kkaan kkään "}};

// The bare "n" opens this gate for every word in -n, whatever letters come before it.
constexpr EndingGate kGenitivePersonAndLocalCaseFirstEndings{
    {U" ni ", U" ten ", U" eteen hteen ", U" pan pän ", U" ren ", U" iota iötä ", U" oinut öinyt ",
     U" eltua eltyä ", U" dan dän ", U" n "}};

// The first rules of the group below, each on an ending of W.
bool Genitive_Person_First_Rules() {
    if (!Gate_Open(kGenitivePersonAndLocalCaseFirstEndings)) return false;
    if (Tail_In(2, U" ni ") && Probe(1, U"nä")) return Tense_Hit(1);
    if (Tail_In(3, U" ten ") && Probe(2, U"taa")) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(5, U" eteen hteen ") && Probe(4, U"de")) return Genitive_Hit();
    if (Tail_In(3, U" pan pän ") && Probe(2, U"pa")) return Genitive_Hit();
    if (Tail_In(3, U" ren ") && Probe(2, U"i")) return Genitive_Hit();
    if (Tail_In(4, U" iota iötä ") && Probe(2) && Accept_Or_Undo(WordClass < 3)) return true;
    if (Tail_In(5, U" oinut öinyt ") && Probe(3, U"da")) return Tense_Hit(2);
    if (Tail_In(5, U" eltua eltyä ") && Probe(3, U"la")) return Tense_Hit(3);
    if (Tail_In(3, U" dan dän ") && Probe(3, U"ta")) return Genitive_Hit();
    // This matches any word in -n, so it stands last; placed earlier, it could claim words such as
    // "suuren" or "kaupan" before their own rules restore "suuri" and "kauppa".
    return Word_In_N();
}

bool Genitive_Person_And_Local_Case_Rules() {
    if (Genitive_Person_First_Rules()) return true;
    if (!Gate_Open(kGenitivePersonAndLocalCaseLateEndings)) return false;
    // An illative in -leen; a hit of another class is taken back.
    if (Tail_In(4, U" leen ") && Probe(3, U"i") && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
    if (Tail_In(4, U" iden ") && Probe(4, U"a")) return Genitive_Hit(true);
    if (Tail_In(8, U" tettanut tettänyt ") && Probe(7, U"taa")) return Tense_Hit(2);
    // "halutaan" after a noun: is wanted.
    if (Whole_Word(U"halutaan") && TargetIndex > 1 && CodesEnd(U"01") && PrevPendingWord.empty()) {
        // No lookup is made: "want" is written as a verb, "is" waits in PendingWord, and the tense
        // supplies the participle. The preceding word must have no pending word of its own.
        Emit_Class(U"want", 3);
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Tail_In(3, U" lta ltä ") && Probe(3)) return Pending_Hit(U"from");
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && Gen(-1) == 0 && Probe(1, U"ta")) return true;
    if (Tail_In(6, U" misten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    if (Tail_In(3, U" tun ") && Probe(2, U"a")) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    if (Tail_In(4, U" veni ") && Probe(1, U"taa")) return Tense_Hit(1);
    if (Tail_In(3, U" den ") && Probe(3, U"ti")) return Genitive_Hit();
    // "asiakkaan" gives "asiakas". The rule has to come before Kaan_Form, which would take the
    // same letters for the clitic or an illative.
    if (Tail_In(5, U" kkaan kkään ") && Probe(4, U"as")) return Genitive_Hit();
    return false;
}

// "-kaan": a verb, an illative, a genitive, an adjective or a noun.
bool Kaan_Form() {
    if (!Tail_In(4, U" kaan kään ")) return false;
    // The clitic is removed first, "puhukaan" to "puhua", and only a verb is kept. The class tests
    // here and below take a wrong hit back so that the next probe starts without it.
    if (Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
    // "matkaan" is tried as "matkka" and then as "matka", the illative with "to".
    if (Probes({{3, U"ka"}, {2, U""}})) return Pending_Hit(U"to");
    if (Probe(1)) return Genitive_Hit();
    if (Probe(4) && Accept_Or_Undo(WordClass == 5)) return true;
    // Five letters take the genitive -n away together with the clitic: "talonkaan" gives "talo".
    if (Probe(5) && Accept_Or_Undo(WordClass < 3)) return true;
    return false;
}

constexpr EndingGate kCliticAndPartitiveLateEndings{
    {U" aa ää ", U" ttua ttyä ", U" jien ", U" nikin ", U" jen ", U" euteen "}};

bool Clitic_And_Partitive_Rules() {
    if (Kaan_Form()) return true;
    if (!Gate_Open(kCliticAndPartitiveLateEndings)) return false;
    // At the head of the sentence, a next word in -a or -ä suggests a partitive pair, as in
    // "vanhaa taloa", so "vanhaa" is looked up as "vanha".
    if (Tail_In(2, U" aa ää ") && TargetIndex < 2 && Occurs(Right(S(2), 1), U"aä") && Probe(1)) return true;
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1 && InList(S(-2), U" ei eivät ") && Probe(3, U"ata"))
        return true;
    if (Tail_In(4, U" ttua ttyä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(4, U" jien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(5, U" nikin ") && Probe(3)) return Pending_Hit(U"also");
    if (Tail_In(3, U" jen ")) {
        // "talojen" gives "talo" at once; "kirjojen" misses as "kirjo" unless the dictionary has
        // it, and then gives "kirja".
        if (Probes({{3, U""}, {4, U"a"}})) return Genitive_Hit(true);
        if (Probe(2, U"a")) return Genitive_Hit();
    }
    if (Tail_In(6, U" euteen ") && Probe(4, U"s")) return Pending_Hit(U"to");
    return false;
}

// Clitics cut off passive forms; the cut word is the stage's word from here.
void Cut_Clitic_Off_Passive(Stage5Word& word) {
    // "otetaankin" becomes "otetaan". The copy is replaced as well, because rules that reset
    // LookupWord from it would otherwise bring the clitic back.
    if (Tail_In(9, U" tetaankin tetäänkin detaankin detäänkin netaankin netäänkin ")) {
        Cut_Word(3);
        word.Copy = LookupWord;
    }
    if (Tail_In(10, U" tetaankaan tetäänkään detaankaan detäänkään netaankaan netäänkään ")) {
        Cut_Word(4);
        word.Copy = LookupWord;
    }
    if (Tail_In(8, U" tetakaan tetäkään detakaan detäkään netakaan netäkään ")) {
        Cut_Word(4);
        // The cut leaves a stem such as "oteta", so the passive is extended before the copy is
        // taken; the copy then holds the extended form.
        Extend_Passive();
        word.Copy = LookupWord;
    }
}

// "-taan": a passive verb ("be"), an illative ("to"), or after a pronoun a
// present passive ("is").
bool Passive_Or_Illative() {
    if (!Tail_In(4, U" taan tään ")) return false;
    // "rantaan" gives "ranta" and "to", while a verb takes "be". Any other class is undone so that
    // the probes below start afresh.
    if (Probe(2)) {
        if (WordClass == 3) {
            Tense = 2;
            return Pending_Hit(U"be");
        }
        if (WordClass < 3) return Pending_Hit(U"to");
        Undo_Keeping_Class();
    }
    // With the whole ending removed, "puhutaan" gives "puhua"; the code 29 before it is required,
    // and only a verb is kept.
    if (CodesEnd(U"29") && Probe(4, U"a")) {
        if (WordClass == 3) {
            PendingWord = U"is";
            return Tense_Hit(2);
        }
        Undo_Keeping_Class();
    }
    if (!CodesEnd(U"01") && Probe(4)) {
        if (WordClass < 3) return Pending_Hit(PossessivePronoun);
        Undo_Keeping_Class();
    }
    return false;
}

}  // namespace

bool Stage5_Genitive_Partitive_And_Clitic_Rules(Stage5Word& word) {
    if (Genitive_Plural_And_Participle_Rules()) return true;
    if (Genitive_Person_And_Local_Case_Rules()) return true;
    if (Clitic_And_Partitive_Rules()) return true;
    // The groups above see the word with its clitic. The cut changes it for the two rules below
    // and, through the copy, for the blocks that follow, so its place in this order matters.
    Cut_Clitic_Off_Passive(word);
    if (Passive_Or_Illative()) return true;
    // The numerals end up here: "kahden" has already been tried as "kahti" by the -den rule, and
    // now gives "kaksi".
    return Tail_In(4, U" hden ") && Probe(4, U"ksi") && Genitive_Hit();
}

}  // namespace quorva
