// Stage 8, second rules: passive pasts in -tiin, pasts in -si, plural
// partitives, the illative with "to", a verb form after a negation read as
// the passive ("ei tehdä" is "is not done"), the clitics -kin, -nkin, -tkin
// and -pa, the ablative with "from", -ten, -tit, partitives, and the
// translative of a -va participle ("to be").
#include "fianalyser/stage8/stage8_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr RuleList kNearNegations = U" ei en et emme eivät ettei ellei etteivät ";
constexpr RuleList kFarNegations = U" ei en et emme eivät eikä ettei ellei etteivät ";

bool Plural_Partitive() {
    if (!Tail_In(4, U" eita eitä ")) return false;
    if (Probes({{3, U""}, {3, U"a"}, {4, U"i"}})) return Plural_Hit();
    if (Probe(6, U"aa")) return Tense_Hit(2);
    if (Verb_Stem_Probe(5, 3, U"et")) return true;
    if (Probe(4, U"a")) return Plural_Hit();
    return false;
}

// -uimmista: the most ... of those, a superlative of a past participle.
bool Superlative_Participle() {
    if (!Tail_In(8, U" uimmista yimmistä ")) return false;
    if (!Verb_Stem_Probe(6, 8, U"iin") && !Verb_Stem_Probe(6, 8, U"tiin")) return false;
    Past_Form(2);
    WordClass = 5;
    Plural = 1;
    return Pending_Hit(U"most");
}

// How many source slots back the negation of a -ta/-tä verb form stands:
// 2, 4 or 6, the farthest one winning; 0 when there is none.
long Negation_Distance() {
    long d = 0;
    if (SourceIndex > 2) {
        if (In_List_Lower(S(-2), kNearNegations)) d = 2;
        if (Lower_Is(T(-1), U"no longer")) d = 2;
    }
    if (SourceIndex > 4 && In_List_Lower(S(-4), kFarNegations)) d = 4;
    if (SourceIndex > 6 && In_List_Lower(S(-6), kFarNegations)) d = 6;
    return d;
}

// A -ta/-tä form after a negation is tried as the passive (tehdä as
// tehdään); the translated "not" of the negation becomes "is not" or
// "are not". Without a negation the form is tried as an infinitive, a
// partitive or a verb stem. `noun_stems_missed` tells whether the noun
// stems after four letters and after none were probed on the word as
// received and missed.
bool Verb_After_Negation(const Stage8Word& word, bool& noun_stems_missed) {
    if (!Tail_In(2, U" ta tä ") || Tail_In(3, U" lta ltä ")) return false;
    const long d = Negation_Distance();
    if (d > 0) {
        Extend_Passive();
        if (Passive_Probe() && Accept_Or_Undo(WordClass == 3)) {
            PendingWord.clear();
            if (d >= TargetIndex || (T(-d) != U"not"sv && T(-d) != U"no"sv)) return true;
            T(-d) = PluralSubject == 0 ? U"is not" : U"are not";
            Tense = 2;
            WordClass = 3;
            return true;
        }
    }
    PendingWord.clear();
    if (Probe(1, U"taa") || Noun_Stem_Probe(4, 0)) return true;
    const bool cut_four_missed = LookupWord == word.EntryCopy;
    Put_Back(word);
    if (d == 0 && PrevWordClass != 3) {
        if (Probe(2, U"i")) return true;
        if (Tail_In(3, U" sta stä ") && Noun_Stem_Probe(7, 0)) return true;
        if (Verb_Stem_Probe(1, 0)) return true;
    }
    // The noun stem after four letters of the word as received missed above
    // with only misses after it (a miss leaves the word, the slots and the
    // class as they were), so it misses here again and is not probed twice.
    if (!Tail_In(4, U" teta tetä ") && d == 0) {
        const bool as_received = LookupWord == word.EntryCopy;
        if (Noun_Stem_Probe(7, 0) || (!(cut_four_missed && as_received) && Noun_Stem_Probe(4, 0)))
            return true;
        noun_stems_missed = as_received;
    }
    return false;
}

// -nkin: a genitive with "also", or the first person ("i also").
bool Genitive_Or_First_Person_Also(const Stage8Word& word) {
    if (Tail(4) != U"nkin"sv) return false;
    Cut_Word(3);
    if (Probe(1) || Noun_Stem_Probe(1, 0)) {
        Set_Genitive();
        return Pending_Hit(U"also");
    }
    if (Verb_Stem_Probe(1, 1) || (Verb_Stem_Probe(2, 1) && Tense_Hit(1))) return Pending_Hit(U"i also");
    Put_Back(word);
    return false;
}

// -tkin: the second person with "also".
bool Second_Person_Also(const Stage8Word& word) {
    if (Tail(4) != U"tkin"sv) return false;
    Cut_Word(3);
    if (Verb_Stem_Probe(1, 1) || (Verb_Stem_Probe(2, 1) && Tense_Hit(1))) return Pending_Hit(U"you also");
    Put_Back(word);
    return false;
}

// The passive in -taan, after the clitics -kin and -pa are cut and a
// negated -tetä is made -tetään.
bool Passive_With_Clitic(Stage8Word& word) {
    word.AlsoWord.clear();
    if (Tail(3) == U"kin"sv) {
        word.AlsoWord = U"also";
        Cut_Word(3);
    }
    if (Tail_In(4, U" teta tetä ") && SourceIndex > 2 && Source_Ends(-2, 4, U" kaan kään ")) Extend_Passive();
    if (Tail_In(2, U" pa pä ")) Cut_Word(2);
    if (!Tail_In(4, U" taan tään dään daan laan lään ") || !Passive_Probe()) return false;
    if (WordClass >= 3 && !word.AlsoWord.empty()) PendingWord = word.AlsoWord + U" " + PendingWord;
    return true;
}

// -vaksi: the translative of a -va participle, "for" a noun and "to be"
// otherwise.
bool Participle_Translative() {
    if (!Tail_In(5, U" vaksi väksi viksi ") || Len(LookupWord) < 8) return false;
    if (SourceIndex + 2 < SourceCount) Probe(3);
    if (!Hit() && !Probe(5, U"a")) {
        Verb_Stem_Probe(6, 6, U"iin");
        PendingWord.clear();
    }
    if (Hit()) {
        if (WordClass < 3) return Pending_Hit(U"for");
        PendingWord = U"to be";
        Tense = 2;
        if (TargetIndex > 2 && Gen(-2) > 0) {
            Make_Past_Form();
            Tense = 0;
            Prefix_T(U"to be ");
            WordClass = 81;
        }
        return true;
    }
    if (Probes({{3, U""}, {4, U"a"}})) return Pending_Hit(U"to be");
    // A comparative or a participle that the comparison analysis knows is
    // complete here: left standing for the later rules, its slot would be
    // printed beside the one they add.
    return Comparison_Probe();
}

}  // namespace

bool Stage8_Verb_Form_And_Clitic_Rules(Stage8Word& word) {
    if (Tail_In(4, U" tiin ") && (Verb_Stem_Probe(6, 0) || Verb_Stem_Probe(6, 3, U"tiin"))) return true;
    if (Tail_In(2, U" si ") && Tail(3) != U"ksi"sv && Verb_Stem_Probe(2, 0)) return true;
    if (Plural_Partitive()) return true;
    if (Tail_In(3, U" een iin aan oon uun yyn ään öön ") && Probe(2)) return Pending_Hit(U"to");
    if (Superlative_Participle()) return true;
    bool noun_stems_missed = false;
    if (Verb_After_Negation(word, noun_stems_missed)) return true;

    PendingWord.clear();
    if (Tail_In(4, U" taan tään dään daan laan lään ") && (Probe(0) || Probe(4, U"ras")))
        return Pending_Hit(U"to");
    if (Tail_In(6, U" lettua lettyä ") && Probe(5, U"ata")) {
        if (TargetIndex > 2 && Gen(-2) > 0) {
            PendingWord = U"as";
            Tense = 2;
        }
        return true;
    }

    PendingWord.clear();
    Put_Back(word);
    if (Genitive_Or_First_Person_Also(word)) return true;
    if (Second_Person_Also(word)) return true;
    if (Passive_With_Clitic(word)) return true;

    Put_Back(word);
    if (Tail_In(2, U" ia iä ") && Probes({{2, U""}, {1, U""}})) return true;
    if (Tail_In(3, U" lta ltä ") && Probe(3)) return Pending_Hit(U"from");
    if (Tail_In(3, U" ten ") && Probe(2, U"a")) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(3, U" tit ") && Probe(2, U"taa")) {
        Tense = 1;
        return Pending_Hit(U"you");
    }
    // The word is as received here. Its noun stems, when the negation rule
    // has probed them and missed, miss again: the rules since then changed
    // nothing but the pending word, already empty then, and made no probe
    // of a -ta/-tä word, the only one that rule probes.
    if (Tail_In(1, U" a ä ") && !Tail_In(3, U" sta stä ") && !Tail_In(2, U" na nä ") &&
        (Probe(1) || (!noun_stems_missed && (Noun_Stem_Probe(4, 0) || Noun_Stem_Probe(7, 0)))))
        return true;
    return Participle_Translative();
}

}  // namespace quorva
