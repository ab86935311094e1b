// Stage 1, second run of ending rules: partitive, plural and genitive forms,
// participles, purpose and local cases, conditional and past forms,
// possessive suffixes, -lainen derivations, -maan infinitives.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Effects shared by many rules.

constexpr EndingGate kPartitiveAndGenitiveEndings{
    {U" ta tä ", U" aa ää ", U" lut lyt ", U" kuttu kytty ", U" sten ", U" det ", U" laiset läiset ",
     U" eiden ", U" teli ", U" alettua alettu ", U" kseen ", U" mmista mmistä ", U" isia isiä ",
     U" tettua tettyä ", U" sella sellä sessa sessä ", U" hun ", U" kea keä ", U" ksena ksenä ",
     U" mat mät "},
    {{3, U" ien "}, {2, U" en "}, {3, U" ene "}}};

// Rules run from top to bottom and the first that holds ends the search. A probe cuts the given
// number of letters, adds the given ending and looks the result up; a hit fills T(0) and
// WordClass, which the checks behind it read. A hit of the wrong class falls through to the next
// rule, so moving a rule can change the reading of a word.
bool Partitive_And_Genitive_Rules() {
    if (!Gate_Open(kPartitiveAndGenitiveEndings)) return false;
    if (Tail_In(2, U" ta tä ") && Probe(2)) return Plural_Hit();
    // Right after a number word the partitive counts as a plural: in "kolme kalaa" the cut of one
    // letter gives kala.
    if (CodesEnd(U"05") && Tail_In(2, U" aa ää ") && TagAt(TargetIndex - 1) == U"Nu"sv && Probe(1))
        return Plural_Hit();
    // A word of one syllable in a long vowel is the present of a verb in
    // -da/-dä (saa: saada) before a partitive ("sata", a hundred).
    if (Len(LookupWord) == 3 && Tail_In(2, U" aa ää ") && Probe(0, U"da") && Accept_Class(3)) return true;
    // Here the plural hit serves a verb in the third person singular: avaa less one letter plus ta
    // is avata.
    if (Tail_In(2, U" aa ää ") && Probe(1, U"ta")) return Plural_Hit();
    // Has to stand before the -en rule. Both cut two letters, so lasien would give lasi there too,
    // but as a singular genitive; true asks for the plural one.
    if (Tail_Inside(3, U" ien ") && Probe(2)) return Genitive_Hit(true);
    if (Tail_Inside(2, U" en ") && Probe(2)) return Genitive_Hit(false);
    if (Tail_Inside(3, U" ene ") && Probe(2, U"a")) return true;
    // The noun plural is tried first (laulut: laulu). Participles such as tullut find no base here
    // and reach the -lut rule of the next group, which gives tulla.
    if (Tail_In(3, U" lut lyt ")) {
        if (Probe(1)) return Plural_Hit();
        if (Probe(2, U"la")) return Tense_Hit(2);
    }
    // The passive has a single k where the infinitive has two: nukuttu less four letters is nuk,
    // and kua makes it nukkua.
    if (Tail_In(5, U" kuttu kytty ") && Probe(4, U"kua")) return Tense_Hit(3);
    if (Tail_In(4, U" sten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    // The stem in -de- goes back to a base form in -si: vuodet, vuo, vuosi.
    if (Tail_In(3, U" det ") && Probe(3, U"si")) return Plural_Hit();
    if (Tail_In(6, U" laiset läiset ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(5, U" eiden ") && Probe(4)) return Genitive_Hit(true);
    if (Tail_In(4, U" teli ") && Probe(1, U"la")) return Tense_Hit(1);

    // These two words are matched whole and their translation is written without a lookup, so
    // class and tense have to be set by hand.
    if (InList(LookupWord, U" alettua alettu ")) {
        Emit(U"start");
        WordClass = 3;
        Tense = 2;
        return true;
    }
    // The ending is shared by two forms, and the class of the hit tells them apart. Teokseen gives
    // teos, a noun, and takes "to"; sanoakseen less five letters is sanoa, a verb, and becomes "in
    // order to say".
    if (Tail_In(5, U" kseen ") && Probes({{5, U"s"}, {5, U""}})) {
        if (WordClass == 3) {
            Prefix_T(U"in order to ");
            WordClass = 8;
            return true;
        }
        return Pending_Hit(U"to");
    }
    // Superlatives and comparatives differ in what is put back: sisimmistä less six letters plus n
    // is sisin, suuremmista less five plus pi is suurempi.
    if (Tail_In(6, U" mmista mmistä ") && Probes({{6, U"n"}, {5, U"pi"}})) return Pending_Hit(U"from");
    if (Tail_In(4, U" isia isiä ") && Probe(3, U"nen")) return Plural_Hit();
    // Both endings are needed because the cut leaves one t: ostettua gives ost and ostaa with aa,
    // lopetettua gives lopet and lopettaa with taa.
    if (Tail_In(6, U" tettua tettyä ") && Probes({{5, U"aa"}, {5, U"taa"}}) && Accept_Class(3)) {
        Tense = 3;
        return Pending_Hit(U"when");
    }
    if (Tail_In(5, U" sella sellä sessa sessä ") && Probe(5, U"nen")) {
        // One probe serves two cases, so the preposition is read from the word itself: naisella
        // has l before its last vowel and takes "on", naisessa has s and takes "in".
        Char second_last = Letter_From_End(2);
        if (second_last == U'l') PendingWord = U"on";
        if (second_last == U's') PendingWord = U"in";
        return true;
    }
    if (Tail_In(3, U" hun ") && Probe(3)) return Pending_Hit(U"to");
    if (Tail_In(3, U" kea keä ") && Probe(2, U"i")) return true;
    if (Tail_In(5, U" ksena ksenä ") && Probe(5, U"s")) return Pending_Hit(U"as");
    if (Tail_In(3, U" mat mät ") && Probe(1)) return Plural_Hit();
    return false;
}

// The first list holds the endings compared with Tail_In, the second those compared with
// Tail_Inside, with their lengths. A rule added below needs its ending here as well, since no rule
// runs while the gate is shut.
constexpr EndingGate kConditionalPastAndPossessiveEndings{
    {U" isivat isivät ", U" sisivat sisivät ", U" ivat ivät ", U" lut lyt ", U" nsa nsä ", U" si ",
     U" vansa vänsä ", U" eensa eensä ", U" essa essä ", U" essa essä ttua ttyä ", U" lista listä ",
     U" na nä ", U" sti ", U" ksessa ksessä ", U" kseensa kseensä ", U" keensa keensä ", U" tettu tetty ",
     U" lainen läinen "},
    {{4, U" kaan kään "}, {4, U" nnut nnyt rrut rryt "}, {3, U" nut nyt lut lyt sut syt "}}};

bool Conditional_Past_And_Possessive_Rules() {
    if (!Gate_Open(kConditionalPastAndPossessiveEndings)) return false;
    // Voisivat less five letters plus da is voida; sanoisivat less six plus a is sanoa. The plural
    // subject also leaves "their" in PossessivePronoun, which the possessive rules pass on when a
    // later word has such a suffix.
    if (Tail_In(6, U" isivat isivät ") && Probes({{5, U"da"}, {6, U"a"}}) && Accept_Class(3)) {
        PossessivePronoun = U"their";
        return Pending_Hit(U"would");
    }
    if (Tail_In(7, U" sisivat sisivät ") && Probe(7, U"ta") && Accept_Class(3)) {
        PossessivePronoun = U"their";
        return Pending_Hit(U"would");
    }
    // Only three of the four letters go, because the i belongs to the verb: oppivat, oppi, oppia.
    if (Tail_In(4, U" ivat ivät ") && Probe(3, U"a") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(3, U" lut lyt ") && Probe(2, U"a")) return Tense_Hit(2);
    // A possessive suffix: a noun without it, else the stem less two letters.
    if (Tail_In(3, U" nsa nsä ")) {
        // Talonsa gives talo. The shorter cut gets its turn both when this lookup fails and when
        // it finds a word of a class above 2, and its own hit is taken whatever the class.
        bool found = Probe(3) && Accept(WordClass <= 2);
        if (found || Probe(2)) return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(2, U" si ") && Probes({{1, U"yä"}, {1, U"ua"}, {1, U"ia"}})) return Tense_Hit(1);
    if (Tail_In(5, U" vansa vänsä ")) {
        if (Probe(2)) return true;
        // The -nsa rule above has already refused this cut as a noun, so a hit here is of another
        // class: tulevansa gives tuleva.
        if (Probe(3)) {
            WordClass = 9;
            Prefix_T(U"to be ");
            return true;
        }
    }
    // Tulleensa gives tulla. The participle is written into T at once, so Tense goes back to 0,
    // and "to have" is put on last, when the verb already has its form.
    if (Tail_In(5, U" eensa eensä ") && Probe(5, U"a")) {
        Past_Form(2);
        Tense = 0;
        WordClass = 8;
        Prefix_T(U"to have ");
        return true;
    }
    if (CodesEnd(U"01") && Tail_In(4, U" essa essä ") &&
        Probes({{4, U"a"}, {4, U"taa"}, {5, U"taa"}, {5, U"aa"}}) && Accept_Class(3)) {
        // Tullessa gives tulla, and the slot becomes "is coming" with "as" pending. IngForm is
        // cleared because the -ing form is already made.
        Ing_Form();
        Prefix_T(U"is ");
        WordClass = 8;
        IngForm = 0;
        return Pending_Hit(U"as");
    }
    if (CodesEnd(U"01") && Tail_In(4, U" essa essä ttua ttyä ") &&
        Probes({{4, U"a"}, {5, U"taa"}, {5, U"aa"}}) && Accept_Class(3)) {
        // Puhuttua less four letters plus a is puhua; its participle stays in the slot and "after"
        // waits as the pending word.
        Past_Form(2);
        PendingWord = U"after";
        WordClass = 9;
        Tense = 0;
        return true;
    }

    // The strong grade kk becomes k in the base form: asiakkaan less four letters is asiak, then
    // asiakas.
    if (Tail_Inside(4, U" kaan kään ") && Probe(4, U"as")) return Genitive_Hit(false);
    // tavannut: tavata; tiennyt, tainnut: tietää, taitaa (before tietä, the
    // partitive of tie).
    if (Tail_Inside(4, U" nnut nnyt ") &&
        Probes({{3, U"na"}, {4, U"taa"}, {4, U"ta"}, {4, U"ttaa"}, {4, U"a"}}))
        return Tense_Hit(2);
    // purrut, surrut: purra, surra.
    if (Tail_Inside(4, U" rrut rryt ") && Probe(2, U"a")) return Tense_Hit(2);
    // The order settles words that look alike. Sanonut gives sanoa by the first probes; maksut
    // fails them and is the plural of maksu; noussut finds no noun and gives nousta by the last
    // ones.
    if (Tail_Inside(3, U" nut nyt lut lyt sut syt ")) {
        if (Probes({{3, U"da"}, {3, U"a"}, {3, U"na"}})) return Tense_Hit(2);
        if (Probe(1)) return Plural_Hit();
        if (Probe(3, U"tu") && Accept_Class(3)) return Plural_Hit();
        if (Probes({{3, U"ta"}, {2, U"a"}})) return Tense_Hit(2);
    }
    if (Tail_In(5, U" lista listä ") && Probe(3, U"nen")) return true;
    if (Tail_In(2, U" na nä ") && Probe(2)) return Pending_Hit(U"as");
    if (Tail_In(3, U" sti ") && Probe(1, U"aa")) return Tense_Hit(1);
    if (Tail_In(6, U" ksessa ksessä ") && Probe(6, U"s")) return Pending_Hit(U"in");
    if (Tail_In(7, U" kseensa kseensä ") && Probe(7, U"s")) return Pending_Hit(U"to");
    if (Tail_In(6, U" keensa keensä ") && Probe(5, U"i")) return Pending_Hit(U"to");
    if (Tail_In(5, U" tettu tetty ") && Probes({{4, U"taa"}, {4, U"aa"}})) return Tense_Hit(3);
    if (Tail_In(4, U" essa essä ") && Probes({{4, U"a"}, {8, U"taa"}}) && Accept_Class(3)) {
        // With code 01 the earlier -essa rule has already tried the cut of four, so this branch
        // serves the passive found by the cut of eight: lopetettaessa, lopet, lopettaa. The whole
        // phrase goes into one slot.
        if (CodesEnd(U"01")) {
            Ing_Form();
            Prefix_T(U"when ");
            IngForm = 0;
            WordClass = 81;
            return true;
        }
        // T stays as the lookup gave it; the later rules make the -ing form.
        IngForm = 1;
        return Pending_Hit(U"when");
    }
    if (Tail_In(6, U" lainen läinen ") && Probe(6)) return true;
    return false;
}

constexpr EndingGate kDerivationAndInfinitiveEndings{{U" laisesta läisestä ",
                                                      U" ilaisesta iläisestä ",
                                                      U" laisen läisen ",
                                                      U" lisen ",
                                                      U" massa mässä ",
                                                      U" laita läitä ",
                                                      U" kainta käintä ",
                                                      U" eaa eää ",
                                                      U" neet ",
                                                      U" neisiin ",
                                                      U" teisiin ",
                                                      U" pettu petty ",
                                                      U" mansa mänsä ",
                                                      U" sta stä ",
                                                      U" jen ",
                                                      U" nee ",
                                                      U" aisessa äisessä  ",
                                                      U" tettaisi tettäisi ",
                                                      U" aisi äisi  ",
                                                      U" tti ",
                                                      U" ista istä ",
                                                      U" naista näistä ",
                                                      U" mman mmän ",
                                                      U" mman mmän mmat mmät mmin ",
                                                      U" maan mään ",
                                                      U" in ",
                                                      U" vat vät ",
                                                      U" ksia ksiä ",
                                                      U" ta tä "},
                                                     {{5, U" mista mistä "}}};

bool Derivation_And_Infinitive_Rules() {
    if (!Gate_Open(kDerivationAndInfinitiveEndings)) return false;
    // The derived word itself is preferred (suomalaisesta: suomalainen). Failing that, the next
    // two rules fall back on the base name, with eight letters cut (englantilaisesta: englanti) or
    // nine, which also drops a joining i (madridilaisesta: madrid).
    if (Tail_In(8, U" laisesta läisestä ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(8, U" laisesta läisestä ") && Probe(8)) return Pending_Hit(U"from");
    if (Tail_In(9, U" ilaisesta iläisestä ") && Probe(9)) return Pending_Hit(U"from");
    if (Tail_In(6, U" laisen läisen ") && Probe(6)) return Genitive_Hit(false);
    if (Tail_In(5, U" lisen ") && Probe(3, U"nen")) return Genitive_Hit(false);
    // Sanomassa gives sanoa. The class check keeps nouns in -massa out, and IngForm leaves the
    // -ing form to later rules.
    if (Tail_In(5, U" massa mässä ") && Probe(5, U"a") && Accept_Class(3)) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(5, U" laita läitä ") && Probe(3, U"s")) return Plural_Hit();
    if (Tail_In(6, U" kainta käintä ") && Probe(6, U"as")) return Plural_Hit();
    if (Tail_In(3, U" eaa eää ") && Probe(1)) return Plural_Hit();
    if (Tail_In(4, U" neet ") && Probes({{4, U"a"}, {4, U"da"}})) return Tense_Hit(2);
    if (Tail_In(7, U" neisiin ") && Probe(7, U"a")) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        return Pending_Hit(U"to");
    }
    if (Tail_In(7, U" teisiin ") && Probe(7, U"de")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    // As with k in nukuttu, a single p stands for two: tapettu, tap, tappaa.
    if (Tail_In(5, U" pettu petty ") && Probe(4, U"paa")) return Tense_Hit(3);
    if (Tail_In(5, U" mansa mänsä ") && Probe(5, U"a")) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        return Pending_Hit(PossessivePronoun);
    }

    if (Tail_Inside(5, U" mista mistä ")) {
        // Maailmista less four letters plus a is maailma, a plural. Sanomista fails here and goes
        // on to sanominen.
        if (Probe(4, U"a")) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
        // A -minen noun is taken only with its -ing translation.
        if (Probe(3, U"nen") && Accept(Ends_With(T(0), U"ing") || Contains(T(0), U"ing "))) {
            WordClass = 2;
            return true;
        }
    }
    if (Tail_In(3, U" sta stä ")) {
        // A noun in -s comes first: teosta is the partitive of teos, so a pending word is dropped.
        // Talosta finds no "talos" and goes on to the cut of three, talo, with "from".
        if (Probe(2)) {
            PendingWord.clear();
            return Plural_Hit();
        }
        // The cut of three can hit a base form by way of a plural i: kielistä gives kieli, though
        // the singular would be kielestä. The ending alone does not show this, so the helper
        // decides whether Plural is set.
        const bool plural = Tail_In(4, U" ista istä ") && E_Stem_Plural_Mark(4);
        if (Probe(3)) {
            if (plural) Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(3, U" jen ") && Probe(3)) return Genitive_Hit(true);
    if (Tail_In(3, U" nee ")) {
        // The present has to be tried before the potential: panee less two letters plus na is
        // panna, while saanee fails that, gives saada and gets "will probably".
        if (Probe(2, U"na")) return Plural_Hit();
        if (Probes({{3, U"da"}, {2, U"taa"}, {3, U"a"}})) {
            Prefix_T(U"will probably ");
            WordClass = 8;
            return true;
        }
    }
    if (Tail_In(7, U" aisessa äisessä  ") && Probe(5, U"nen")) return Pending_Hit(U"in");
    // Ostettaisi less seven letters is ost, then ostaa. Tense stays at 2 here, unlike in the rules
    // that build the participle themselves.
    if (Tail_In(8, U" tettaisi tettäisi ") && Probes({{7, U"a"}, {7, U"aa"}}) && Accept_Class(3)) {
        Tense = 2;
        return Pending_Hit(U"would be");
    }
    // This looks like a conditional but is the past of a verb in -aista: valaisi less one letter
    // plus ta is valaista.
    if (Tail_In(4, U" aisi äisi  ") && Verb_Probe(1, U"ta")) return Tense_Hit(1);
    if (Tail_In(3, U" tti ") && Probe(1, U"aa")) return Tense_Hit(1);
    if (Tail_In(4, U" ista istä ") && Probe(3)) return Pending_Hit(U"from");
    if (Tail_In(6, U" naista näistä ") && Probe(3, U"nen")) return true;
    // Suuremman gives suurempi by the first probe, suurimman gives suurin by the second.
    if (Tail_In(4, U" mman mmän ") && Probes({{3, U"pi"}, {4, U"n"}})) return Genitive_Hit(false);
    if (Tail_In(4, U" mman mmän mmat mmät mmin ") && Probes({{4, U"n"}, {3, U"pi"}})) return true;
    // Each cut fits another verb type: sanomaan, sanoa; pelaamaan, pelata; nousemaan, nousta;
    // tulemaan, tulla. An adjective such as kuumaan fails the verb check and is left to the next
    // rule, which finds kuuma.
    if (Tail_In(4, U" maan mään ") &&
        Probes({{4, U"a"}, {6, U"ata"}, {6, U"hda"}, {5, U"ta"}, {5, U"taa"}, {5, U"la"}}) && Accept_Class(3))
        return Pending_Hit(U"to");
    if (Tail_In(4, U" maan mään ") && Probe(2) && Accept_Class(5)) return Pending_Hit(U"to");
    // Words in -iin are kept out because the same cut would succeed on them: helsinkiin gives
    // helsinki, which would become a genitive here before the -iin rule of the next group could
    // give it "to".
    if (Tail_In(2, U" in ") && Tail(3) != U"iin"sv && Probe(2)) return Genitive_Hit(false);
    // S(-2) is the word before, as words lie two slots apart. After "he" or "ne" the verb keeps
    // its base form, so no plural or tense is set.
    if (Tail_In(3, U" vat vät ") && TargetIndex > 1 && In_List_Lower(S(-2), U" he ne ") && Probe(3, U"a") &&
        Accept_Class(3))
        return true;
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    // An imperative with one t for two: auta, aut, auttaa.
    if (Tail_In(2, U" ta tä ") && Probe(1, U"taa")) return true;
    return false;
}

// The single letters a and ä in the second list open this gate for a word ending in either vowel.
constexpr EndingGate kNumberAdessiveAndPastEndings{
    {U" ia iä ", U" neet  ", U" lla llä ", U" iin ", U" iselle ", U" ksille ", U" tetut tetyt ",
     U" nnyt nnut ", U" sivat sivät ", U" aansa äänsä ", U" ttaan ttään ", U" eista eistä ",
     U" kasta kästä "},
    {{1, U"aä"}}};

bool Number_Adessive_And_Past_Rules() {
    if (!Gate_Open(kNumberAdessiveAndPastEndings)) return false;
    // A partitive after a number word is plural.
    if (Tail_Inside(1, U"aä") && TargetIndex > 2 && !Has_Code(U"78") && Probe(1)) {
        // In "kaksi taloa" the number's tag lies two target slots back, and talo becomes plural.
        // Without a number the hit still counts, but unmarked; the test on TargetIndex keeps the
        // index above zero.
        if (TagAt(TargetIndex - 2) == U"Nu"sv) Plural = 1;
        return true;
    }
    // The rule above has already taken most such words; this one does not ask about code 78, so
    // words that carry it get their turn here.
    if (Tail_In(2, U" ia iä ") && TargetIndex > 2 && Probe(1)) {
        if (TagAt(TargetIndex - 2) == U"Nu"sv) Plural = 1;
        return true;
    }
    if (Tail_In(4, U" neet  ") && Probe(4, U"ta")) return Tense_Hit(2);
    // "X:llä on" is "X has"; the "on" is taken with the word.
    if (Tail_In(3, U" lla llä ") && S(2) == U"on"sv && Probe(3)) {
        Adessive_Owner_Article();
        Suffix_T(U" has");
        // Steps over the gap and the "on" read by S(2); otherwise the verb would be translated
        // again after "has".
        SourceIndex += 2;
        WordClass = 8;
        return true;
    }
    if (Tail_In(3, U" iin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(6, U" iselle ") && Probe(5, U"nen")) return Pending_Hit(U"to");
    if (Tail_In(6, U" ksille ") && Probe(6, U"s")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" tetut tetyt ") && Probe(4, U"taa")) return Tense_Hit(3);
    if (Tail_In(4, U" nnyt nnut ") && Probe(4, U"da")) return Tense_Hit(2);
    // Halusivat less five letters plus ta is haluta.
    if (Tail_In(5, U" sivat sivät ") && Probe(5, U"ta")) return Tense_Hit(1);
    // One a stays on the word: kalaansa less four letters is kala, where the earlier -nsa rule
    // sees only kalaa and kalaan.
    if (Tail_In(5, U" aansa äänsä ") && Probe(4)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(5, U" ttaan ttään ") && Probe(5, U"s")) return true;
    if (Tail_In(5, U" eista eistä ") && Probe(3, U"nen")) return true;
    // Luokasta less four letters is luok, and ka restores the double k of luokka.
    if (Tail_In(5, U" kasta kästä ") && Probe(4, U"ka")) return Pending_Hit(U"from");
    return false;
}

}  // namespace

bool Stage1_Partitive_Participle_And_Possessive_Rules(Stage1Word&) {
    // The groups have to run in this order, because later ones count on earlier ones having taken
    // or refused a word. A false result means that no rule in the four groups held.
    return Partitive_And_Genitive_Rules() || Conditional_Past_And_Possessive_Rules() ||
           Derivation_And_Infinitive_Rules() || Number_Adessive_And_Past_Rules();
}

}  // namespace quorva
