// Stage 4, second run of rules: the present passive with "is", simple pasts
// (-kasi, -lsi, -uivat), genitives and first persons in -n, illatives with
// "to", comparatives, the questions -tiko ("did") and -eeko ("do"),
// possessive suffixes, clitics with "also", conditionals with "would" and a
// case step on the word without its possessive suffix.
#include "fianalyser/stage4/stage4_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Holds the endings tested in Passive_Past_And_Genitive_Rules. Endings tested with Tail_In stand
// in the first list, those tested with Tail_Inside in the second with their length. A rule added
// there needs its ending here too, or the gate can stay shut for it.
constexpr EndingGate kPassivePastAndGenitiveEndings{
    {U" llaan llään ", U" kasi käsi ", U" n ", U" kset ", U" maan mään ", U" eaan eään ", U" vista vistä ",
     U" tettavaa tettävää ", U" ova övä eva evä uva yvä iva ivä ava ävä  ", U" tiko tikö ",
     U" aansa äänsä eensa eensä iinsa iinsä oonsa öönsä uunsa yynsä ", U" ksiin "},
    {{2, U"aaää"}}};

bool Passive_Past_And_Genitive_Rules() {
    if (!Gate_Open(kPassivePastAndGenitiveEndings)) return false;
    // "tullaan" minus two letters is "tulla". This test precedes the -n rule, which would cut only
    // one letter.
    if (Tail_In(5, U" llaan llään ") && Probe(2)) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Tail_In(4, U" kasi käsi ") && Probe(2, U"ta")) return Tense_Hit(1);
    // A word in -n: a verb in the first person, else a genitive.
    if (Tail_In(1, U" n ") && Probe(1)) {
        // Class 3 is a verb, so the -n is read as a person and not as a case.
        if (WordClass == 3) return Pending_Hit(U"i");
        return Genitive_Hit();
    }
    // "kysymykset" minus four letters plus "s" gives "kysymys".
    if (Tail_In(4, U" kset ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(4, U" maan mään ") && Probe(2, U"n")) return Pending_Hit(U"to");
    if (Tail_In(4, U" eaan eään ")) {
        // The shorter cut goes first: "korkeaan" gives "korkea" with "to". "kiveään" has no such
        // word, so four letters go and "i" is added: "kivi" with the pronoun.
        if (Probe(2)) return Pending_Hit(U"to");
        if (Probe(4, U"i")) return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(5, U" vista vistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(8, U" tettavaa tettävää ") && Probe(7, U"ava")) return true;
    if (Tail_In(3, U" ova övä eva evä uva yvä iva ivä ava ävä  ") && Comparison_Probe()) return true;
    if (CodesEnd(U"03") && Tail_Inside(2, U"aaää") && Probe(1)) return true;
    // "sanoitiko": did ... say.
    if (Tail_In(4, U" tiko tikö ") && Probe(3, U"aa")) {
        // The verb must be saved before T(0) is overwritten with "did", or it would be lost.
        DeferredVerb = T(0);
        T(0) = U"did";
        WordClass = 8;
        return true;
    }
    // "taloonsa" minus four letters is "talo".
    if (Tail_In(5, U" aansa äänsä eensa eensä iinsa iinsä oonsa öönsä uunsa yynsä ") && Probe(4))
        return Pending_Hit(U"to");
    if (Tail_In(5, U" ksiin ") && Probe(5, U"s")) {
        Plural = 1;
        return Pending_Hit(U"for");
    }
    return false;
}

// A case ending with a third-person suffix: "to" for a word found without
// the suffix's vowel, else the case form through the case-ending analysis.
bool Suffixed_Case_Step(const Stage4Word& word) {
    if (!Tail_In(5, U" ltaan ltään ssaan ssään llaan llään staan stään ksiin lleen ")) return false;
    // A verb found here is rejected, so that the case analysis below still gets its turn.
    if (Probe(2) && Accept_Or_Undo(WordClass != 3)) return Pending_Hit(U"to");
    Shorten_Word(2);
    const bool found = Case_Probe();
    // The full word goes back whether or not the case analysis found something, because the rule
    // groups that follow start from it again.
    LookupWord = word.EntryCopy;
    return found;
}

// Past participles in the plural partitive as adjectives: "ostamia" is
// "bought".
bool Plural_Participle(long cut, TextView ending) {
    // The cut differs by verb type: "ajattelemia" with 7 and "ella" gives "ajatella", "ostamia"
    // with 3 and "a" gives "ostaa".
    if (!(Probe(cut, ending) && Accept_Or_Undo(WordClass < 3))) return false;
    Past_Participle_As(5);
    Plural = 1;
    return true;
}

constexpr EndingGate kPluralParticipleAndCliticEndings{
    {U" uivat yivät ", U" ksia ksiä ", U" telemia telemiä ", U" tamia tämiä ", U" aankin äänkin ",
     U" nevat nevät ", U" äisiin aisiin ", U" kasi käsi ", U" lsi ", U" uun yyn ", U" oitiin öitiin ",
     U" van vän ", U" eeko eekö "}};

bool Plural_Participle_And_Clitic_Rules() {
    if (!Gate_Open(kPluralParticipleAndCliticEndings)) return false;
    // "puhuivat" minus four letters plus "a" gives "puhua".
    if (Tail_In(5, U" uivat yivät ") && Probe(4, U"a")) return Tense_Hit(1);
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(7, U" telemia telemiä ") && Plural_Participle(7, U"ella")) return true;
    if (Tail_In(5, U" tamia tämiä ") && Plural_Participle(3, U"a")) return true;
    if (Tail_In(6, U" aankin äänkin ")) {
        // "kalaankin" minus five letters is "kala", a direction. "taloaankin" needs six to reach
        // "talo", and there the extra vowel and -an are read as an owner.
        if (Probe(5)) return Pending_Hit(U"also to");
        if (Probe(6) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
    }
    if (CodesEnd(U"01") && Tail_In(5, U" nevat nevät ") && Ends_With(S(-2), U"t") && Probe(4, U"taa"))
        return true;
    if (Tail_In(6, U" äisiin aisiin ")) {
        // A next word in "in" suggests an adjective agreeing with its noun: "punaisiin" minus four
        // letters plus "nen" gives "punainen". The verb reading is tried only after this.
        if (Ends_With(S(2), U"in") && Probe(4, U"nen")) return Pending_Hit(U"to");
        if (Probes({{5, U"a"}, {5, U""}})) {
            if (WordClass != 3) return Pending_Hit(U"to");
            PendingWord = U"would be";
            return Tense_Hit(2);
        }
    }
    // The earlier -kasi rule adds "ta" after a cut of two. This one covers verbs whose kk
    // shortens: "hakkasi" minus four letters plus "ata" gives "hakata".
    if (Tail_In(4, U" kasi käsi ") && Probe(4, U"ata") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(3, U" lsi ") && Probe(2, U"taa") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(3, U" uun yyn ")) {
        // One letter is cut first so that a word with its own long vowel stays whole: "paluun" is
        // the genitive of "paluu". "kouluun" fails there and gives "koulu" with "to".
        if (Probe(1)) return Genitive_Hit();
        if (Probe(2)) return Pending_Hit(U"to");
    }
    // "voitiin" minus four letters plus "da" gives "voida".
    if (Tail_In(6, U" oitiin öitiin ") && Probe(4, U"da")) {
        PendingWord = U"was";
        return Tense_Hit(2);
    }
    if (Tail_In(3, U" van vän ") && Probe(1)) return Genitive_Hit();
    // "tarvitseeko": do ... need; the verb waits in PendingPhrase.
    if (Tail_In(4, U" eeko eekö ") && Probes({{4, U"ua"}, {4, U"yä"}})) {
        // The verb is saved first, since the next line replaces it with "do".
        PendingPhrase = T(0);
        T(0) = U"do";
        return true;
    }
    return false;
}

constexpr EndingGate kParticipleAndPossessiveEndings{
    {U" mittu mitty ", U" tomat tömät ", U" mistaan mistään ", U" neita neitä ", U" mani masi mäni mäsi ",
     U" sia siä ", U" rrot rröt ", U" kaa kää ", U" tun tyn ", U" iini iisi  ", U" laa lää ",
     U" televatkin televätkin ", U" si ", U" teensa teensä ", U" stakin stäkin ", U" sisi ", U" sta stä ",
     U" nisi "},
    {{4, U" ksen "}}};

bool Participle_And_Possessive_Rules() {
    if (!Gate_Open(kParticipleAndPossessiveEndings)) return false;
    if (Tail_In(5, U" mittu mitty ") && Probe(2, U"a")) return Tense_Hit(3);
    // "onnettomat" minus five letters plus "on" gives "onneton".
    if (Tail_In(5, U" tomat tömät ") && Probe(5, U"on")) return true;
    if (Tail_In(7, U" mistaan mistään ") && Probe(7, U"a")) {
        PendingWord = U"from his";
        return Tense_Hit(3);
    }
    // Nouns come first: "aineita" gives "aine". Participles with the same ending wait for the
    // second -neita rule below, where "väsyneitä" gives "väsynyt".
    if (Tail_In(5, U" neita neitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(4, U" mani masi mäni mäsi ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(My_Or_Your(LookupWord));
    }
    if (Tail_In(3, U" sia siä ")) {
        if (Probe(1)) return true;
        if (Probes({{2, U"ä"}, {2, U"a"}})) return Plural_Hit();
    }
    // The rr goes back to rt: "kerrot" minus three letters plus "toa" gives "kertoa".
    if (Tail_In(4, U" rrot rröt ") && Probe(3, U"toa")) return Pending_Hit(U"you");
    if (Tail_In(3, U" kaa kää ") && Probe(1, U"ta")) return Plural_Hit();
    if (Tail_In(5, U" neita neitä ")) {
        if (Probes({{4, U"ut"}, {4, U"yt"}})) return Plural_Hit();
        if (Probes({{5, U"a"}, {6, U"aa"}}) && Accept_Or_Undo(WordClass == 3)) {
            // "be born" as a participle is "born".
            if (Starts_With(T(0), U"be ")) {
                T(0).erase(0, 3);
            } else {
                // The tense is set to 3 only while the participle is formed, then cleared so that
                // the finished adjective carries no tense.
                Tense = 3;
                Make_Past_Form();
                Tense = 0;
                Plural = 1;
            }
            WordClass = 5;
            return true;
        }
    }
    if (Tail_In(3, U" tun tyn ") && Probes({{2, U"taa"}, {2, U"a"}})) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    // "koiriini" minus four letters plus "a" gives "koira". The last letters of the word choose
    // the owner: "ni" is "my", otherwise "your".
    if (Tail_In(4, U" iini iisi  ") && Probe(4, U"a")) {
        Plural = 1;
        return Pending_Hit(Ends_With(LookupWord, U"ni") ? U"to my" : U"to your");
    }
    if (Tail_In(3, U" laa lää ") && Ends_With(S(2), U"n") && Probe(1, U"ta")) return Plural_Hit();
    if (Tail_In(10, U" televatkin televätkin ") && Probe(10, U"ella")) return Pending_Hit(U"also");
    // "talosi" gives "talo" with "your". Words in "ksi" are kept out because that is a case ending
    // of its own, as in "taloksi".
    if (CodesEnd(U"05") && Tail_In(2, U" si ") && Tail(3) != U"ksi"sv && Probe(2) &&
        Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"your");
    // The t goes back to d: "sateensa" minus six letters plus "de" gives "sade".
    if (Tail_In(6, U" teensa teensä ") && Probe(6, U"de")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(6, U" stakin stäkin ") && Probe(6)) return Pending_Hit(U"from also");
    if (Tail_In(4, U" sisi ") && Probe(4, U"a")) return Pending_Hit(U"would");
    // Second try for this ending, with one letter more cut: "toimittu" gave "toimita" above and
    // gives "toimia" here.
    if (Tail_In(5, U" mittu mitty ") && Probe(3, U"a")) return Tense_Hit(3);
    if (Tail_In(3, U" sta stä ") && PrevWordClass == 3 && Probes({{3, U""}, {5, U"ki"}}))
        return Pending_Hit(U"from");
    if (Tail_In(4, U" nisi ") && Probe(3, U"na")) return Pending_Hit(U"would");
    if (Tail_Inside(4, U" ksen ") && Probe(4, U"s")) return Genitive_Hit();
    return false;
}

}  // namespace

// The groups run in a fixed order and the first hit ends the run, so a reading in an earlier group
// hides later ones for the same ending, as with -kasi. The case step sits between them and hands
// back the full word when it fails.
bool Stage4_Passive_Question_And_Possessive_Rules(Stage4Word& word) {
    if (Passive_Past_And_Genitive_Rules()) return true;
    if (Suffixed_Case_Step(word)) return true;
    if (Plural_Participle_And_Clitic_Rules()) return true;
    return Participle_And_Possessive_Rules();
}

}  // namespace quorva
