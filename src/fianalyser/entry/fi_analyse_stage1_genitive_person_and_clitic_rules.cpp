// Stage 1, third run of ending rules: genitive, partitive and elative forms,
// participles, past and conditional person forms, the present plural in its
// context, and the clitics -kaan/-kään and -kin.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The letters before the past "-si" of a verb in -sta/-stä: a long vowel or
// a diphthong (nousi, pääsi) or a single "e" (pesi).
bool Sta_Verb_Past(TextView w) {
    // The letters fourth and third from the end are read below, so a shorter word has to leave
    // first. The final "si" itself is tested by the caller.
    if (w.size() < 4) return false;
    const Char a = w[w.size() - 4], b = w[w.size() - 3];
    auto vowel = [](Char c) { return TextView(U"aeiouyäö").find(c) != TextView::npos; };
    // In pesi the "e" follows a consonant and passes; an "e" after a vowel fails here and never
    // reaches the test for two vowels. nousi passes that test with "o" and "u", while pelasi fails
    // it with "l" and "a".
    if (b == U'e') return !vowel(a);
    return vowel(a) && vowel(b);
}

// A participle used as an adjective.
bool Participle_Adjective(long tense) {
    // The result is true in all cases, so a rule can return it directly. A rule that also needs a
    // preposition calls it first and then returns Pending_Hit.
    Past_Form(tense);
    WordClass = 5;
    Tense = 0;
    return true;
}

// The ending -n is in this list, so a word in -n always gets past the gate; a word with none of
// these endings skips the whole group.
constexpr EndingGate kGenitivePartitiveAndPersonEndings{{U" neet ",
                                                         U" sen ",
                                                         U" in ",
                                                         U" n ",
                                                         U" ksen ",
                                                         U" sta stä ",
                                                         U" tta ttä ",
                                                         U" teet ",
                                                         U" ttuja ttyjä ",
                                                         U" llut llyt ",
                                                         U" mien ",
                                                         U" sivat sivät ",
                                                         U" vat vät ",
                                                         U" aista äistä ",
                                                         U" kivat kivät ",
                                                         U" aista äistä lista listä ",
                                                         U" ia iä ",
                                                         U" massaan mässään ",
                                                         U" ien ",
                                                         U" mia miä ",
                                                         U" isivat  isivät ",
                                                         U" ista  istä ",
                                                         U" nnut nnyt ",
                                                         U" iinkin ",
                                                         U" mmat mmät ",
                                                         U" miaan miään "}};

// Longer or more exact endings are mostly tried before the bare -n, and a hit that fails its class
// test does not stop the run. The word then goes on to the next rule.
bool Genitive_Partitive_And_Person_Rules() {
    if (!Gate_Open(kGenitivePartitiveAndPersonEndings)) return false;
    if (Tail_In(4, U" neet ") && Probe(4, U"a")) return Tense_Hit(2);
    // punaisen less 3 plus "nen" gives punainen.
    if (Tail_In(3, U" sen ") && Probe(3, U"nen")) return Genitive_Hit(false);
    if (Tail_In(2, U" in ") && Probe(2)) return Genitive_Hit(false);
    // Only a noun is taken here (talon: talo). A verb stem such as sano in sanon is refused and
    // looked up again near the end of the group, after the closer endings -ksen, -mien and -ien
    // have had their turn.
    if (Tail_In(1, U" n ") && Probe(1) && Accept_Noun()) return Genitive_Hit(false);
    if (Tail_In(4, U" ksen ") && Probe(4, U"s")) return Genitive_Hit(false);
    // Two letters come off, not three, so this is the partitive of a word in -s (vastausta:
    // vastaus) and needs no preposition.
    if (Tail_In(3, U" sta stä ") && Probe(2)) return true;
    if (Tail_In(3, U" tta ttä ") && Probe(3)) return Plural_Hit();
    // The strong "t" of the plural goes back to "d": taiteet less 4 plus "de" gives taide.
    if (Tail_In(4, U" teet ") && Probe(4, U"de")) return Plural_Hit();
    if (Tail_In(5, U" ttuja ttyjä ") && Probe(5, U"a") && Accept_Class(3)) return Participle_Adjective(3);
    if (Tail_In(4, U" llut llyt ") && Probe(2, U"a")) return Tense_Hit(2);
    // The genitive plural of an agent participle: sanomien less 4 plus "a" gives sanoa, which must
    // be a verb.
    if (Tail_In(4, U" mien ") && Probe(4, U"a") && Accept_Class(3)) {
        Past_Form(3);
        WordClass = 5;
        return Genitive_Hit(false);
    }
    // The "s" of the stem is kept: nousivat less 4 plus "ta" gives nousta. Verbs that lose it are
    // met in a later group.
    if (Tail_In(5, U" sivat sivät ") && Probe(4, U"ta")) return Tense_Hit(1);

    // Before a word in -t, a form in -vat may be a plural participle or adjective standing with
    // it. A hit that is a verb is refused, so that the person rules can still read the form.
    if (Tail_In(3, U" vat vät ") && Ends_With(S(2), U"t") && Probe(1) && Accept(WordClass != 3))
        return Plural_Hit();
    // The partitive of a word in -nen is tried first (suomalaista: suomalainen) and takes no
    // "from". Only then is the ending read as the elative plural of a word in -as (taivaista:
    // taiva plus "s").
    if (Tail_In(5, U" aista äistä ")) {
        if (Probe(3, U"nen")) return true;
        if (Probe(4, U"s")) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(5, U" kivat kivät ") && Probe(4, U"ea")) return Tense_Hit(1);
    // For -lista the plain stem comes before the adjective: tuolista less 3 is tuoli, "from", and
    // kaupallista less 3 plus "nen" is kaupallinen, without a preposition.
    if (Tail_In(5, U" aista äistä lista listä ")) {
        if (Probe(4, U"s")) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probe(3, U"nen")) return true;
    }
    if (Tail_In(2, U" ia iä ") && Probe(2, U"a")) return Plural_Hit();

    if (Tail_In(7, U" massaan mässään ") && TargetIndex > 1 && Probe(7, U"a") && Accept_Class(3)) {
        PendingWord = U"in his";
        return Participle_Adjective(3);
    }
    // The whole stem in -i is tried first. The cut to a stem in -a is taken for adjectives only
    // (rumien: ruma).
    if (Tail_In(3, U" ien ")) {
        if (Probe(2)) return Genitive_Hit(true);
        if (Probe(3, U"a") && Accept_Class(5)) return Genitive_Hit(true);
    }
    // avaimia less 3 plus "n" gives avain, whose stem has "m" before a vowel.
    if (Tail_In(3, U" mia miä ") && Probe(3, U"n")) return Plural_Hit();
    // sanoisivat less 6 plus "a" gives sanoa with "would".
    if (Tail_In(6, U" isivat  isivät ") && Probe(6, U"a")) return Pending_Hit(U"would");
    if (Tail_In(4, U" ista  istä ") && Probe(3, U"nen")) return true;
    if (Tail_In(4, U" nnut nnyt ") && Probe(4, U"a") && Accept_Class(3)) return Tense_Hit(2);
    if (W_Ends(U"iinkin") && Probe(5) && Accept_Class(5)) return Pending_Hit(U"to also");
    // The stem is looked up again without the noun condition: sanon gives "i" with the verb, and a
    // hit of another class is taken as a genitive.
    if (W_Ends(U"n") && Probe(1)) {
        if (WordClass == 3) return Pending_Hit(U"i");
        return Genitive_Hit(false);
    }
    // The "mm" is the weak grade of "mp": paremmat less 3 plus "pi" gives parempi.
    if (Tail_In(4, U" mmat mmät ") && Probe(3, U"pi") && Accept_Class(5)) return Plural_Hit();
    // saamiaan less 5 plus "da" gives saada, sanomiaan less 5 plus "a" gives sanoa; only verbs are
    // taken.
    if (Tail_In(5, U" miaan miään ") && Probes({{5, U"da"}, {5, U"a"}, {5, U""}}) && Accept_Class(3)) {
        Tense = 2;
        return Pending_Hit(PossessivePronoun);
    }
    return false;
}

// The clitic -kaan/-kään comes off for three rules, and an agent
// participle in -mä is tried as -män.
bool Clitic_And_Agent_Participle_Rules(const Stage1Word& word) {
    // This has to run before the clitic is cut, because -kkaan may belong to a noun: asiakkaan
    // less 4 plus "as" gives asiakas.
    if (Tail_In(4, U" kaan kään ") && Probe(4, U"as")) return Pending_Hit(PossessivePronoun);
    if (Tail_In_Before(4, U" kaan kään ")) LookupWord = Left(LookupWord, Len(LookupWord) - 4);
    if (Tail_In(4, U" ksen ") && Probe(4, U"s")) return Genitive_Hit(false);
    if (Tail_In(2, U" ma mä ")) {
        if (Probe(2, U"a") && Accept_Class(3)) return Participle_Adjective(3);
        // The added "n" makes the cuts of the next rule fit: saama becomes saaman, and less 3 plus
        // "da" that is saada.
        LookupWord.push_back(U'n');
    }
    // The forms with "mm" are kept out, since they are comparatives such as paremman and not
    // participles.
    if (Tail_In(3, U" ema emä man män mia miä mat mät maa mää mat mät ") &&
        !Tail_In(4, U" mman mmän mmia mmiä mmat mmät mmaa mmää ")) {
        // Each pair stands for a verb type: sanoman less 3 plus "a" is sanoa, tuleman less 4 plus
        // "la" is tulla, nouseman less 4 plus "ta" is nousta. The hit must be a verb whichever
        // pair finds it.
        bool found = Probes({{3, U"da"},
                             {3, U"a"},
                             {4, U"la"},
                             {3, U""},
                             {4, U"ta"},
                             {4, U"taa"},
                             {3, U"ta"},
                             {4, U"hda"},
                             {5, U"hda"}}) &&
                     Accept_Class(3);
        if (!found) {
            Try_Verb_Stem(1, 3, U"");
            found = Accept_Class(3);
        }
        if (found) {
            // The agent participle: "done by", or an adjective after a
            // genitive noun.
            Tense = 2;
            if (CodesEnd(U"01") && TagAt(TargetIndex - 2) == U"g1"sv) {
                Make_Past_Form();
                WordClass = 5;
                Tense = 0;
                return true;
            }
            Suffix_T(U" by");
            return true;
        }
    }
    // The cut clitic and the added "n" are undone here; without this the groups that follow would
    // test endings the word does not have.
    LookupWord = word.SavedWord;
    return false;
}

constexpr EndingGate kParticipleAndPresentPluralEndings{
    {U" ttäisiin ttaisiin ", U" ttelemassa ttelemässä ", U" lista listä ", U" tetuissa tetyissä ",
     U" tetussa tetyssä ", U" vat vät ", U" uhkaavat ", U" uuteen yyteen ",
     U" ateen äteen eteen iteen oteen uteen yteen öteen ", U" nutta nyttä ", U" oi öi  ", U" oin öin  ",
     U" oit öit  ", U" oimme öimme  ", U" sivat sivät ", U" lisi lisi ", U" oista öistä "},
    {{5, U" mista mistä milta miltä "}}};

bool Participle_And_Present_Plural_Rules() {
    if (!Gate_Open(kParticipleAndPresentPluralEndings)) return false;
    // tavattaisiin less 7 plus "a" gives tavata. Nine letters come off where the passive has an
    // "e" of its own: muutettaisiin gives muut plus taa, muuttaa.
    if (Tail_In(8, U" ttäisiin ttaisiin ") && Probes({{7, U"a"}, {7, U"taa"}, {9, U"taa"}})) {
        Tense = 2;
        return Pending_Hit(U"would be");
    }
    // Nine letters of a ten-letter ending come off, which leaves one "t" for the infinitive:
    // ajattelemassa gives ajat plus ella, ajatella.
    if (Tail_In(10, U" ttelemassa ttelemässä ") && Probe(9, U"ella") && Accept_Class(3)) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(5, U" lista listä ") && Probes({{2, U""}, {3, U"nen"}}) && Accept_Class(5)) return true;
    if (Tail_In(8, U" tetuissa tetyissä ") && Probe(7, U"taa") && Accept_Class(3)) {
        Participle_Adjective(2);
        return Pending_Hit(U"in");
    }
    // muutetussa less 6 plus "taa" gives muuttaa. The helper sets class and tense, and "in" is
    // added after it.
    if (Tail_In(7, U" tetussa tetyssä ") && Probe(6, U"taa") && Accept_Class(3)) {
        Participle_Adjective(2);
        return Pending_Hit(U"in");
    }
    // A present plural after a plural subject. The context marks stay
    // set even when no verb is found.
    if (Tail_In(3, U" vat vät ")) {
        // The slots before the word are read only when the sentence has gone far enough for them
        // to exist.
        if (SourceIndex > 2) {
            if (Ends_With(S(2), U"t") && !PrevPendingWord.empty()) Plural = 1;
            if (Ends_With(S(-2), U"t") && PrevWordClass < 3) PrevPlural = 1;
            if (Lower_Is(S(-2), U"jotka")) PrevPlural = 1;
        }
        // Without a plural subject neither probe runs. The stem in -le- goes first (tulevat: tul
        // plus la), then the plain one (sanovat: sano plus a).
        if (PrevPlural > 0 && PrevWordClass < 3) {
            if (!Probe(4, U"la")) Probe(3, U"a");
        }
        if (LookupWord == U"uhkaavat"sv && Hit()) {
            T(0) = U"threaten";
            WordClass = 3;
        }
        if (Hit() && Accept_Class(3)) {
            // The pronoun is shared state: the possessive rules that read PossessivePronoun will
            // use "their" after this verb until something else sets it.
            PossessivePronoun = U"their";
            return true;
        }
    }

    // totuuteen less 4 plus "s" gives totuus.
    if (Tail_In(6, U" uuteen yyteen ") && Probe(4, U"s")) return Pending_Hit(U"to");
    // The illative of a word in -si, whose stem there is -te- after a vowel
    // (uusi: uuteen, käsi: käteen, vesi: veteen, hiisi: hiiteen). A word
    // whose own stem ends so (uute: extract) has "-tteen" or "-eeseen" there,
    // so the look-alike is no reading of the form.
    if (Len(LookupWord) > 5 && Tail_In(5, U" ateen äteen eteen iteen oteen uteen yteen öteen ") &&
        Probe(4, U"si") && Accept_Or_Undo(WordClass == 1 || WordClass == 5))
        return Pending_Hit(U"to");
    // saanutta gives saada through "da", sanonutta gives sanoa through "a".
    if (Tail_In(5, U" nutta nyttä ") && Probes({{5, U"da"}, {5, U"a"}}) && Accept_Class(3))
        return Tense_Hit(2);
    if (Tail_In(2, U" oi öi  ") && Probe(1, U"a") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(3, U" oin öin  ") && Probe(5, U"ata")) {
        Tense = 1;
        return Pending_Hit(U"we");
    }
    if (Tail_In(3, U" oit öit  ") && Probe(5, U"ata")) {
        Tense = 1;
        return Pending_Hit(U"we");
    }
    if (Tail_In(5, U" oimme öimme  ") && Probe(5, U"ata")) {
        Tense = 1;
        return Pending_Hit(U"we");
    }
    // Here the "s" belongs to the ending and goes with it: halusivat less 5 plus "ta" gives
    // haluta.
    if (Tail_In(5, U" sivat sivät ") && Probe(5, U"ta")) return Tense_Hit(1);
    if (Tail_In(4, U" lisi lisi ") && Verb_Probe(1, U"ta")) return Tense_Hit(1);
    if (CodesEnd(U"01") && Tail_Inside(5, U" mista mistä milta miltä ") && Probe(5, U"a") &&
        Accept_Class(3)) {
        Tense = 3;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" oista öistä ") && Probe(3, U"nen")) return true;
    return false;
}

constexpr EndingGate kPassiveGenitiveAndPartitiveEndings{{U" tita titä teta tetä deta detä neta netä ",
                                                          U" en ",
                                                          U" tsi ",
                                                          U" eidan eidän ",
                                                          U" kon kön ",
                                                          U" eja ejä ",
                                                          U" ta tä ",
                                                          U" aa ää ",
                                                          U" hty ",
                                                          U" men ",
                                                          U" staan stään ",
                                                          U" tonta töntä ",
                                                          U" laisten läisten ",
                                                          U" ttuja ttyjä iduja idyjä ",
                                                          U" ju jy ",
                                                          U" tele ",
                                                          U" uutta yyttä ",
                                                          U" tit ",
                                                          U" si ",
                                                          U" nnut nnyt ",
                                                          U" oita öitä ",
                                                          U" mmin ",
                                                          U" neet ",
                                                          U" sta stä ",
                                                          U" tomilla tömällä ",
                                                          U" tuja tyjä ",
                                                          U" aen äen len "},
                                                         {{4, U" ojen öjen "}, {5, U" kottu kötty "}}};

// The order matters most for -ta and -si, which are tried more than once: noun readings of -ta
// come before the verb reading, and pasts that keep their "s" before those that lose it.
bool Passive_Genitive_And_Partitive_Rules() {
    if (!Gate_Open(kPassiveGenitiveAndPartitiveEndings)) return false;
    // The short passive left after a negation: muuteta less 3 plus "taa" gives muuttaa, osteta
    // less 3 plus "aa" gives ostaa.
    if (Tail_In(4, U" tita titä teta tetä deta detä neta netä ") &&
        Probes({{3, U"taa"}, {3, U"a"}, {3, U"aa"}}) && Accept_Class(3)) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    // huoneen less 2 is huone, and kielen less 2 plus "i" is kieli. Verbs are refused, because -en
    // also ends a first person.
    if (Tail_In(2, U" en ") && Probes({{2, U""}, {1, U""}, {2, U"i"}}) && Accept(WordClass != 3))
        return Genitive_Hit(false);
    // tarvitsi less 2 plus "a" gives tarvita.
    if (Tail_In(3, U" tsi ") && Probe(2, U"a") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(5, U" eidan eidän ") && Probe(5, U"i")) return Genitive_Hit(true);
    // One "k" stays and "ko" doubles it: verkon gives verkko.
    if (Tail_In(3, U" kon kön ") && Probe(2, U"ko")) return Genitive_Hit(false);
    if (Tail_In(3, U" eja ejä ") && Probe(3, U"i")) return Plural_Hit();
    if (Tail_In(2, U" ta tä ") && Probe(2)) return true;
    if (Tail_In(2, U" aa ää ") && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" hty ") && Probe(2, U"da")) return Tense_Hit(3);
    if (Tail_In(3, U" men ") && Probe(2, U"i")) return Genitive_Hit(false);
    if (Tail_In(5, U" staan stään ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(5, U" tonta töntä ") && Probe(2)) return true;
    if (Tail_In(7, U" laisten läisten ") && Probe(4, U"nen")) return Genitive_Hit(true);

    // The participle's own line is preferred. Otherwise the verb is found (muutettuja less 6 plus
    // "taa": muuttaa) and made a plural adjective.
    if (Tail_In(5, U" ttuja ttyjä iduja idyjä ")) {
        if (Probe(2)) return Plural_Hit();
        if (Probes({{3, U"aa"}, {4, U"a"}, {6, U"taa"}}) && Accept_Class(3)) {
            Past_Form(2);
            Tense = 0;
            Plural = 1;
            WordClass = 5;
            return true;
        }
    }
    if (Tail_In(2, U" ju jy ") && Probe(0, U"a")) return true;
    // The "t" of the stem goes back to "d": suutele less 4 plus "della" gives suudella.
    if (Tail_In(4, U" tele ") && Probe(4, U"della")) return true;
    if (Tail_In(5, U" uutta yyttä ") && Probe(3, U"s")) return true;
    // kortit less 2 plus "ti" gives kortti.
    if (Tail_In(3, U" tit ") && Probe(2, U"ti")) return Plural_Hit();
    // The past of a verb in -sta/-stä keeps its "s" (nousi: nousta, pääsi:
    // päästä, pesi: pestä), before the past of a verb in -taa/-tää (kielsi:
    // kieltää), which would read "nousi" as "noutaa". Only after a long vowel,
    // a diphthong or "e": a short vowel before it is the past of a verb in
    // -ata/-ätä (pelasi: pelata, not the imperative "pelasta").
    if (Tail_In(2, U" si ") && Sta_Verb_Past(LookupWord) && Probe(1, U"ta") && Accept_Class(3))
        return Tense_Hit(1);
    if (Tail_In(2, U" si ") && Probe(2, U"taa") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(2, U" aa ää ") && Probe(1) && Accept(WordClass == 5 || WordClass < 3)) return true;
    if (Tail_In(4, U" nnut nnyt ") && Probes({{4, U"ta"}, {4, U"a"}})) return Tense_Hit(2);
    if (Tail_In(4, U" oita öitä ")) {
        // The verb is tried before the plural: soita less 1 plus "taa" is soittaa, asioita less 4
        // plus "a" is asia.
        if (Probe(1, U"taa")) return true;
        if (Probe(4, U"a")) return Plural_Hit();
    }
    // odota less 1 plus "taa" gives odottaa. No tense or person is set for this bare stem.
    if (Tail_In(2, U" ta tä ") && Probe(1, U"taa") && Accept_Class(3)) return true;
    if (Tail_In(4, U" mmin ") && Probe(3, U"pi")) return true;
    if (Tail_In(4, U" neet ") && Probe(4, U"a")) return Tense_Hit(2);
    if (Tail_In(3, U" sta stä ") && Probe(2)) return true;
    // rahattomilla less 7 plus "on" gives rahaton.
    if (Tail_In(7, U" tomilla tömällä ") && Probe(7, U"on")) return Pending_Hit(U"with");
    if (Tail_In(4, U" tuja tyjä ")) {
        if (Probes({{4, U"a"}, {3, U"aa"}, {4, U"da"}})) {
            Tense = 3;
            return Plural_Hit();
        }
        if (Probe(2)) return Plural_Hit();
    }
    // kalojen less 4 plus "a" gives kala.
    if (Tail_In_Before(4, U" ojen öjen ") && Probe(4, U"a")) return Genitive_Hit(true);
    // ottaen less 2 plus "a" gives ottaa; the verb is put in its -ing form at once, and IngForm is
    // left at 0.
    if (Tail_In(3, U" aen äen len ") && Probes({{2, U"a"}, {2, U""}}) && Accept_Class(3)) {
        Ing_Form();
        WordClass = 81;
        IngForm = 0;
        return true;
    }
    if (Tail_In_Before(5, U" kottu kötty ") && Probe(3, U"a")) return Tense_Hit(3);
    return false;
}

bool Verbal_Noun_Conditional_And_Person_Rules(Stage1Word& word) {
    // The translation must end in "ing", which tells a verbal noun (sanomiseen: sanominen) from
    // another word in -minen, such as ihminen for ihmiseen.
    if (Tail_In_Before(6, U" miseen misiin ") && Probe(4, U"nen") && Accept(Ends_With(T(0), U"ing")))
        return Pending_Hit(U"to");
    if (Tail_In(5, U" masta mästä ")) {
        // The verbal noun is preferred (sanomasta: sanom plus inen). If it has no line, the verb
        // sanoa is found and made a participle.
        if (Probe(4, U"inen")) {
            Prefix_T(U"from ");
            WordClass = 8;
            return true;
        }
        if (Probe(5, U"a")) {
            Participle_Adjective(3);
            return Pending_Hit(U"from");
        }
    }
    // The capital is looked for in the source slot and hints at a name: Pariisista less 3 is
    // Pariisi.
    if (Is_Capitalised(S(0)) && Tail_Inside(4, U" ilta iltä  ista istä") && Probes({{3, U""}, {4, U""}}))
        return Pending_Hit(U"from");
    // Plural and clitic come off together: huoneetkin less 5 is huone.
    if (Tail_Inside(5, U" etkin ") && Probe(5)) {
        Plural = 1;
        return Pending_Hit(U"also");
    }

    // The conditional -isi, also under the clitic -kin.
    word.SavedWord = LookupWord;
    // Six letters take off "vatkin" and leave the -isi that the next tests need: sanoisivatkin
    // becomes sanoisi.
    if (Tail_Inside(9, U" isivatkin isivätkin ")) LookupWord = Left(LookupWord, Len(LookupWord) - 6);
    if (Tail_Inside(3, U" isi ")) {
        if (Probe(2, U"da")) return Tense_Hit(1);
        if (Probe(2, U"ta")) return Tense_Hit(1);
        // sanoisi less 3 plus "a" gives sanoa. A verb in -ta needs one letter more off: haluaisi
        // less 4 plus "ta" gives haluta.
        if (Probe(3, U"a")) return Pending_Hit(U"would");
        if (Probe(4, U"ta")) return Pending_Hit(U"would");
    }
    LookupWord = word.SavedWord;
    if (Tail_Inside(3, U" isi ")) {
        if (Probe(3, U"a")) return Pending_Hit(U"would");
        if (Probe(2, U"sta")) return Tense_Hit(1);
    }

    // A present participle in -van: the infinitive of its stem (ostavan:
    // ostaa), or the stem itself where only the imperative has a line
    // (valitsevan: valitse, opiskelevan: opiskele), not a compound of it.
    if (Tail_In(3, U" van vän ") &&
        (Probe(3, U"a") || (Len(LookupWord) > 7 && Probe(3) && Accept_Class(3)))) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"to be ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(3, U" tin tit ")) {
        if (Probe(1)) {
            if (WordClass == 3) return Pending_Hit(U"you");
            if (WordClass < 3) return Plural_Hit();
            Withdraw();
        }
        if (Probes({{2, U"a"}, {2, U"taa"}}) && Accept_Class(3)) {
            // The last letter of the source word picks the person: soitin (soit plus taa) is "i",
            // soitit is "you".
            PendingWord = Ends_With(S(0), U"n") ? U"i" : U"you";
            return Tense_Hit(1);
        }
    }
    return false;
}

}  // namespace

// The groups run from left to right and stop at the first that accepts, so a later group sees only
// words the earlier ones refused. The clitic group must hand on the word restored. When all fail,
// the caller goes on to the last rules of stage 1.
bool Stage1_Genitive_Person_And_Clitic_Rules(Stage1Word& word) {
    return Genitive_Partitive_And_Person_Rules() || Clitic_And_Agent_Participle_Rules(word) ||
           Participle_And_Present_Plural_Rules() || Passive_Genitive_And_Partitive_Rules() ||
           Verbal_Noun_Conditional_And_Person_Rules(word);
}

}  // namespace quorva
