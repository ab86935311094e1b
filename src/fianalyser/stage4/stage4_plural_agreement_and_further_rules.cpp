// Stage 4, third run of rules: the third-person plural -vat/-vät checked
// against the words around it, conditional persons (-isin "i", -isit "you",
// -isimme "we"), clitics with "also", past participles, plural and genitive
// forms, a negated perfect after a held "not", possessive suffixes and a
// case step on the word without its clitic -kin.
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "fianalyser/stage4/stage4_rules.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A verb in -vat/-vät: whether its subject is plural is read from the words
// around it. `subject` is 1 when the word before may be a singular subject,
// 2 when it is a plural pronoun; `plural_context` when the sentence shows a
// plural subject.
bool Plural_Verb_Agreement() {
    // The index test comes first because the rule reads the words before the verb through T(-1)
    // and S(-2).
    if (!(Tail_Inside(3, U" vat vät ") && TargetIndex > 1)) return false;
    long subject = (PrevWordClass < 3 || PrevWordClass == 5) ? 1 : 0;
    const bool after_plural_word = Ends_With(S(-2), U"t");
    // A noun in -t before the verb is a plural; that stays for the word's
    // rule chain whatever this rule finds.
    if (after_plural_word && PrevWordClass < 3) PrevPlural = 1;
    if (CodesEnd(U"29") && Lower_Is(S(-2), U"he")) subject = 2;
    // The singular reading needs every sign of a plural to be absent: no plural mark, no pending
    // word before, and no next word in -t.
    if (subject == 1 && PrevPlural == 0 && PrevPendingWord.empty() && !Ends_With(S(2), U"t") && Probe(1) &&
        Accept_Or_Undo(WordClass == 3))
        return Plural_Hit();
    if (Lower_Is(T(-1), U"they")) subject = 2;
    if (subject == 2 || (after_plural_word && PrevPlural > 0 && PrevWordClass < 3)) {
        // A short list is tried first, and a hit that is not a verb is dropped. Only then does the
        // wider list run, which also covers "ajattelevat": minus seven letters plus "ella" it
        // gives "ajatella".
        if (Probes({{3, U"a"}, {3, U""}})) Accept_Or_Undo(WordClass == 3);
        if (!Hit()) Probes({{3, U"a"}, {4, U"ta"}, {3, U""}, {7, U"ella"}});
        if (Accept_Or_Undo(WordClass == 3)) return true;
    }
    // Any one sign is enough, including an earlier translation that joins two subjects with "and",
    // or a subject mark on the target word just before.
    const bool plural_context = PrevPlural > 0 || In_List_Lower(S(-2), U" he jotka ") || S(2) == U"he"sv ||
                                Contains(U" they ", U" " + LCase(T(-1)) + U" ") ||
                                Contains(LCase(T(-1)), U" and ") || PluralSubjectMark == TargetIndex - 1;
    if (plural_context) {
        // Past forms go before the general list, since -ivat also ends in -vat. "lukivat" minus
        // four letters plus "ea" gives "lukea", and the tense becomes past only once a verb is
        // accepted.
        if (Tail_Inside(4, U" ivat ivät ")) {
            if (Probes({{4, U"ea"}, {5, U"taa"}, {4, U"a"}, {5, U"a"}, {5, U"ta"}}))
                Accept_Or_Undo(WordClass == 3);
            if (!Hit()) Probes({{4, U"aa"}, {4, U"ata"}, {4, U"na"}});
            if (Accept_Or_Undo(WordClass == 3)) Tense = 1;
        }
        if (!Hit()) {
            // Each pair undoes one verb type: "asuvat" with 3 and "a" gives "asua", "haluavat"
            // with 4 and "ta" gives "haluta", "tulevat" with 4 and "la" gives "tulla".
            Probes({{3, U"a"},
                    {3, U"da"},
                    {4, U"ra"},
                    {4, U"na"},
                    {5, U"hda"},
                    {3, U""},
                    {4, U"ta"},
                    {4, U"la"},
                    {6, U"ata"},
                    {5, U"a"}});
            // Pasts that the -ivat step did not find can be found here, such as "tulivat" as
            // "tulla", so the tense is set from the ending.
            if (Hit() && Tail_Inside(5, U" livat livät sivat sivät nivat nivät ")) Tense = 1;
        }
        if (Accept_Or_Undo(WordClass == 3)) return true;
    }
    // Last resort, with or without a plural subject: the word minus its -t, accepted only as class
    // 5, the class also given to participles used as adjectives.
    return Probe(1) && Accept_Or_Undo(WordClass == 5);
}

// The first list serves the Tail_In rule, the second the Tail_Inside rules with the length each
// one tests. The two must stay in step with the function below.
constexpr EndingGate kConditionalCliticAndParticipleEndings{{U" masta mästä "},
                                                            {{4, U" visi "},
                                                             {4, U" isin "},
                                                             {4, U" isit "},
                                                             {6, U" datkin dätkin "},
                                                             {5, U" aakin ääkin "},
                                                             {3, U" sut syt "},
                                                             {6, U" isimme "},
                                                             {7, U" lutkaan lytkään "},
                                                             {3, U" lut lyt "}}};

bool Conditional_Clitic_And_Participle_Rules() {
    if (!Gate_Open(kConditionalCliticAndParticipleEndings)) return false;
    if (Tail_Inside(4, U" visi ") && Probe(2, U"ta")) return Tense_Hit(1);
    // "-masta" after a noun: from doing, or a participle with "by".
    if (CodesEnd(U"01") && Tail_In(5, U" masta mästä ") &&
        Probes({{3, U"n"}, {5, U"a"}, {5, U"da"}, {6, U"la"}})) {
        // When the next source word also ends in -sta, the form is taken as a participle agreeing
        // with it and gets "by". Otherwise a verb becomes an -ing form after "from": "ostamasta"
        // minus five letters plus "a" gives "ostaa".
        if (WordClass == 3 && Source_Ends(2, 3, U" sta stä ")) {
            Tense = 2;
            Suffix_T(U" by");
            return true;
        }
        if (WordClass == 3) IngForm = 1;
        return Pending_Hit(U"from");
    }
    // The cut leaves the first i of the ending, so this rule and those for -isit and -isimme look
    // up words in -ita.
    if (Tail_Inside(4, U" isin ") && Probe(3, U"ta")) {
        Tense = 1;
        return Pending_Hit(U"i");
    }
    if (Tail_Inside(4, U" isit ") && Probe(3, U"ta")) {
        Tense = 1;
        return Pending_Hit(U"you");
    }
    // "sadatkin" minus six letters plus "ta" gives "sata", with d going back to t.
    if (Tail_Inside(6, U" datkin dätkin ") && Probe(6, U"ta")) {
        Plural = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_Inside(5, U" aakin ääkin ") && Probe(4, U"ta")) return Pending_Hit(U"also");
    if (Tail_Inside(3, U" sut syt ")) {
        // The noun is tried before the verb: "maksut" gives "maksu" in the plural. "asut" is tried
        // as "asu" first and reaches "asua" with "you" only if no noun was accepted.
        if (Probe(1) && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
        if (Probe(1, U"a") && Accept_Or_Undo(WordClass == 3)) return Pending_Hit(U"you");
    }
    if (Tail_Inside(6, U" isimme ") && Probe(5, U"ta")) {
        Tense = 1;
        return Pending_Hit(U"we");
    }
    // Cutting six letters leaves the stem's own l: "tullutkaan" gives "tull" and, with "a",
    // "tulla". The -lut rule below does the same for "tullut" with a cut of two.
    if (Tail_Inside(7, U" lutkaan lytkään ") && Probe(6, U"a")) return Tense_Hit(2);
    if (Tail_Inside(3, U" lut lyt ") && Probe(2, U"a")) return Tense_Hit(2);
    return false;
}

constexpr EndingGate kPluralSubjectAndStemLateEndings{
    {U" nna nnä ", U" uiden yiden ", U" sivat sivät ", U" oita öitä ", U" uusi yysi ", U" sta stä ", U" det ",
     U" uiset yiset ", U" misessa misessä ", U" meista meistä ", U" keet ", U" oisi öisi "}};

bool Plural_Subject_And_Stem_Rules() {
    // Source words are read in steps of two, so S(-4) is two words back. In "isä ja äiti puhuvat"
    // that is "ja", which makes the subject plural. The index test keeps the read inside the
    // sentence.
    if (Tail_Inside(3, U" vat vät ") && SourceIndex > 4 && S(-4) == U"ja"sv &&
        Probes({{3, U""}, {3, U"a"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Tail_Inside(3, U" vat vät ") && SourceIndex > 2 &&
        (S(-2) == U"ja"sv || PluralSubjectMark == TargetIndex - 1) && Probes({{3, U"a"}, {1, U""}}))
        return Plural_Hit();
    if (CodesEnd(U"01") && Tail_Inside(5, U" sivat sivät ") && Probes({{4, U"ta"}, {5, U"ta"}}))
        return Tense_Hit(1);
    if (CodesEnd(U"01") && Tail_Inside(3, U" vat vät ") && Ends_With(S(-2), U"t") && PrevPlural > 0 &&
        Probes({{3, U"a"}, {4, U"na"}}))
        return true;
    // "tiedot ... -vat": the news is a plural subject.
    if (SourceIndex > 2 && S(-2) == U"tiedot"sv) PrevPlural = 1;
    // The gate stands below the -vat rules and the "tiedot" step because its list has no plain
    // -vat; placed higher, it could skip them.
    if (!Gate_Open(kPluralSubjectAndStemLateEndings)) return false;
    if (Tail_In(3, U" nna nnä ") && Probe(2, U"taa")) return true;
    // "paluiden" minus four letters plus "u" gives "paluu".
    if (Tail_In(5, U" uiden yiden ") && Probes({{4, U"u"}, {4, U"y"}})) return Genitive_Hit(true);
    if (CodesEnd(U"01") && Tail_In(5, U" sivat sivät ")) {
        if (Probe(3, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
        if (Probe(5, U"ta")) return Tense_Hit(1);
    }
    if (Tail_In(4, U" oita öitä ")) {
        // "radioita" gives the noun "radio". If no noun is found, "aloita" minus one letter plus
        // "taa" is tried as the verb "aloittaa", and the noun stem probe comes last.
        if (Probe(3)) return Plural_Hit();
        if (Probe(1, U"taa")) return true;
        if (Noun_Stem_Probe(4, 0)) return true;
    }
    if (Tail_In(4, U" uusi yysi ") && Probe(2, U"taa")) return Tense_Hit(1);
    // Before "ei" the -ta alone is cut, so "vierasta" gives "vieras" and no "from" is added.
    if (Tail_In(3, U" sta stä ") && S(2) == U"ei"sv && Probe(2)) return true;
    // "lehdet" minus three letters plus "ti" gives "lehti".
    if (Tail_In(3, U" det ") && Probe(3, U"ti")) return Plural_Hit();
    if (Tail_In(5, U" uiset yiset ") && Probe(2, U"a")) return Plural_Hit();
    // "ostamisessa" minus five letters plus "nen" gives "ostaminen".
    if (Tail_In(7, U" misessa misessä ") && Probe(5, U"nen")) return Pending_Hit(U"in");
    if (Tail_In(6, U" meista meistä ") && Probe(3, U"nen")) return true;
    // The k that the plural brings in is removed: "kokeet" minus four letters plus "e" gives
    // "koe".
    if (Tail_In(4, U" keet ") && Probe(4, U"e")) return Plural_Hit();
    if (Tail_In(4, U" oisi öisi ") && Probe(2, U"da")) return Tense_Hit(1);
    return false;
}

// "talossakin": the case form without the clitic through the case-ending
// analysis; without a hit the word is the one stage 3 kept (the entry copy
// when stage 3 kept none).
bool Case_Form_With_Kin(const Stage4Word& word) {
    if (!Tail_In(6, U" aankin äänkin ")) return false;
    // Five letters take off the clitic, the n and one vowel, so "kalaankin" becomes "kala". After
    // a hit the shortened word stays in place; it is replaced only on failure.
    Shorten_Word(5);
    if (Case_Probe()) return true;
    LookupWord = SavedProbeWord.empty() ? word.EntryCopy : SavedProbeWord;
    return false;
}

constexpr EndingGate kParticiplePerfectAndPossessiveEndings{
    {U" hdu hdy ", U" lenna lennä ", U" le ", U" ku ky ", U" ttuun ttyyn ", U" neen leen ", U" teta tetä ",
     U" maa mää ", U" masi mäsi ", U" koa köä ", U" lia liä ", U" kan kän ", U" mansa mänsä ",
     U" aansa äänsä ", U" viavat viävät "},
    {{9, U" ettavissa ettävissä "}, {5, U" tanut tänyt "}, {6, U" stivat stivät "}, {5, U" aavat äävät "}}};

bool Participle_Perfect_And_Possessive_Rules() {
    if (!Gate_Open(kParticiplePerfectAndPossessiveEndings)) return false;
    // "tapahdu" minus two letters plus "tua" gives "tapahtua".
    if (Tail_In(3, U" hdu hdy ") && Probe(2, U"tua")) return true;
    // The nn goes back to nt: "alenna" minus two letters plus "taa" gives "alentaa".
    if (Tail_In(5, U" lenna lennä ") && Probe(2, U"taa")) return true;
    if (Tail_In(2, U" le ") && Probe(1, U"la")) return true;
    if (Tail_In(2, U" ku ky ") && Probes({{1, U"ku"}, {1, U"ky"}})) return true;
    if (Tail_In(5, U" ttuun ttyyn ") && Probe(3, U"aa")) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" neen leen ")) {
        // A noun wins first: "huoneen" gives "huone". Only then is the word tried as a participle,
        // where "ostaneen" minus four letters plus "a" gives "ostaa".
        if (Probe(2)) return Genitive_Hit();
        Probes({{4, U"a"}, {6, U"na"}, {5, U"ta"}, {5, U"da"}, {5, U"a"}, {6, U"la"}});
        // After a verb, "be ..." found for the participle is its adjective.
        if (Hit() && PrevWordClass == 3 && Starts_With(T(0), U"be ")) {
            T(0).erase(0, 3);
            WordClass = 5;
            return Genitive_Hit();
        }
        if (Accept_Or_Undo(WordClass == 3)) {
            // The participle is formed before the prefix is added, giving "to have bought" for
            // "ostaa".
            Past_Participle_As(8);
            Prefix_T(U"to have ");
            return true;
        }
    }
    // After a held "not": "has not" and the past participle.
    if (Tail_In(4, U" teta tetä ") && DeferredVerb == U"not"sv && Probe(3, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        Past_Form(2);
        // The negation now sits in the pending word, so the held "not" and the pending phrase are
        // cleared and cannot be used again.
        PendingWord = U"has not";
        DeferredVerb.clear();
        PendingPhrase.clear();
        WordClass = 9;
        return true;
    }
    if (CodesEnd(U"05") && Tail_In(3, U" maa mää ") && Probe(1)) return true;
    if (Tail_In(4, U" masi mäsi ") && Probe(2, U"ta")) return Tense_Hit(1);
    if (Tail_In(3, U" koa köä ") && Probe(2, U"ko")) return true;
    if (Tail_In(3, U" lia liä ") && Probe(1)) return true;
    // The kk is restored: "kukan" minus two letters plus "ka" gives "kukka".
    if (Tail_In(3, U" kan kän ") && Probe(2, U"ka")) return Genitive_Hit();
    // "kirjoitettavissa" minus nine letters plus "taa" gives "kirjoittaa".
    if (Tail_Inside(9, U" ettavissa ettävissä ") && Probes({{9, U"taa"}, {9, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Tail_Inside(5, U" tanut tänyt ") && Probe(4, U"taa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(2);
    // "muistivat" minus four letters plus "aa" gives "muistaa".
    if (Tail_Inside(6, U" stivat stivät ") && Probe(4, U"aa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_Inside(5, U" aavat äävät ") && Probes({{4, U"da"}, {4, U"ta"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return true;
    // "saamansa" minus five letters plus "da" gives "saada". The tense is set before the pronoun
    // is handed over, since that call ends the rule.
    if (Tail_In(5, U" mansa mänsä ") && Probe(5, U"da") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(5, U" aansa äänsä ") && Probe(5, U"ka")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(6, U" viavat viävät ") && Probe(4, U"ta") && Accept_Or_Undo(WordClass == 3)) return true;
    return false;
}

}  // namespace

// Order matters beyond the first hit. The agreement rule can set PrevPlural even when it finds
// nothing, and the third group reads it. The clitic step puts a full word back when it fails, so
// the last group does not see the shortened one.
bool Stage4_Plural_Agreement_And_Further_Rules(Stage4Word& word) {
    if (Plural_Verb_Agreement()) return true;
    if (Conditional_Clitic_And_Participle_Rules()) return true;
    if (Plural_Subject_And_Stem_Rules()) return true;
    if (Case_Form_With_Kin(word)) return true;
    return Participle_Perfect_And_Possessive_Rules();
}

}  // namespace quorva
