// Stage 6, participles (-dyn, -nut, -dut, -duttu) as past or passive
// participles or, after a negation, "did not" and "was not"; genitive
// plurals; local cases with a word before the translation ("from", "to",
// "for", "at its", "most"); -minen forms in -misella and -miseen; and
// -essa/-lessa forms as a "when" clause. A few rules are tied to single
// words.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-essa": "when" and the verb; when nothing is found the word is set back
// for the rules after it.
bool When_Clause(Stage6Word& word) {
    if (!(Tail_In(4, U" essa essä ") && !Tail_In(5, U" eessa eessä "))) return false;
    if ((Probes({{6, U"la"}, {4, U"a"}}) || Verb_Stem_Probe(6, 5, U"iin") ||
         Probes({{4, U"ta"}, {5, U"ea"}})) &&
        Verb_Hit()) {
        PendingWord = U"when";
        WordClass = 3;
        return Tense_Hit(0);
    }
    LookupWord = word.Copy;
    return false;
}

// "-tunut" after "no" or "not": "did not", or "was not" before a participle
// of "be".
bool Negated_Past() {
    if (!(Tail_In(5, U" tunut tynyt ") && Probes({{3, U"a"}, {4, U"a"}, {4, U"aa"}, {4, U"taa"}}) &&
          Verb_Hit()))
        return false;
    if (TargetIndex > 2 && (T(-2) == U"no"sv || T(-2) == U"not"sv)) {
        if (Left(T(0), 3) == U"be "sv) {
            T(0) = Mid(T(0), 4);
            T(-2) = U"was not";
        } else {
            T(-2) = U"did not";
        }
        return true;
    }
    return Tense_Hit(2);
}

bool Verb_In_Vaa() {
    if (!(Tail_In(3, U" vaa vää ") && SourceIndex > 2)) return false;
    if (Right(S(-2), 3) == U"sti"sv && Verb_Stem_Probe(6, 4, U"iin")) {
        PendingWord = U"to";
        return Tense_Hit(0);
    }
    if (Probe(1, U"ta") && Verb_Hit()) return Plural_Hit();
    return false;
}

// "-misella": "... has" before a following "on", which it takes; an -ing
// translation gets "by".
bool Nominal_With_Has() {
    if (!(Tail_In(7, U" misella misellä ") && Probe(5, U"nen"))) return false;
    if (S(2) == U"on"sv) {
        Suffix_T(U" has");
        Consume(2);
        return true;
    }
    if (Right(T(0), 3) == U"ing"sv) {
        Prefix_T(U"by ");
        WordClass = 81;
        return true;
    }
    Undo_Keeping_Class();
    return false;
}

// A genitive in -un/-yn of a stem with a doubled consonant ("tikun" ->
// "tikku"). A word too
// short for the stem has none, and the empty key is never probed.
bool Genitive_Doubled_Stem(Stage6Word& word) {
    if (!(Tail_In(2, U" un yn ") && Len(LookupWord) >= 3)) return false;
    word.Phrase = Mid(LookupWord, Len(LookupWord) - 2, 2);
    return Probe(2, word.Phrase) && Genitive_Hit();
}

bool Plural_Participle() {
    if (!Tail_In(3, U" dut dyt ")) return false;
    if (PrevPlural > 0 && Probe(1)) return Plural_Hit();
    if (Probe(2, U"a")) {
        Stage6_Participle_As(5);
        return Plural_Hit();
    }
    return false;
}

constexpr EndingGate kParticipleAndGenitivePluralEndings{{U" dyn ",
                                                          U" yhdestäkin ",
                                                          U" eisten oisten öisten ",
                                                          U" aista äistä ",
                                                          U" smaista smäistä ",
                                                          U" aita äitä ",
                                                          U" aisten äisten ",
                                                          U" kee ",
                                                          U" essa essä ",
                                                          U" ovia ",
                                                          U" kolmeen ",
                                                          U" seuraavan ",
                                                          U" tunut tynyt ",
                                                          U" vaa vää ",
                                                          U" audan äydän ",
                                                          U" put pyt ",
                                                          U" misella misellä ",
                                                          U" velkojaan ",
                                                          U" iaan iään ",
                                                          U" vien "}};

bool Participle_And_Genitive_Plural_Rules(Stage6Word& word) {
    if (!Gate_Open(kParticipleAndGenitivePluralEndings)) return false;
    if (Tail_In(3, U" dyn ") && Probe(2, U"a") && Verb_Hit()) {
        Past_Form(3);
        Set_Genitive();
        WordClass = 5;
        return true;
    }
    if (Whole_Word(U"yhdestäkin") && Probe(9, U"ksi")) return Pending_Hit(U"from also");
    if (Tail_In(6, U" eisten oisten öisten ") && Probe(5)) return Genitive_Hit(true);
    if (Tail_In(5, U" aista äistä ") && !CodesEnd(U"03") && Probe(0, U"a")) return true;
    if (Tail_In(7, U" smaista smäistä ") && Probe(4, U"a")) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (Tail_In(4, U" aita äitä ") && Probe(3, U"s")) return Plural_Hit();
    if (Tail_In(6, U" aisten äisten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    if (Tail_In(3, U" kee ") && Probe(1, U"a")) return Plural_Hit();
    if (When_Clause(word)) return true;
    if (Tail(4) == U"ovia"sv && Probe(1)) return Plural_Hit();
    if (Whole_Word(U"kolmeen") && Probe(2)) return Pending_Hit(U"to");
    if (Whole_Word(U"seuraavan") && Val(S(2)) != 0 && Probe(1)) return Genitive_Hit();
    if (Negated_Past()) return true;
    if (Verb_In_Vaa()) return true;
    if (Tail_In(5, U" audan äydän ") && Probe(3, U"ta")) return Genitive_Hit();
    if (Tail_In(3, U" put pyt ") && Probes({{2, U"pu"}, {2, U"py"}})) return Plural_Hit();
    if (Nominal_With_Has()) return true;
    if (Whole_Word(U"velkojaan") && Probe(2)) {
        PendingWord = PossessivePronoun;
        return Plural_Hit();
    }
    if (Tail_In(4, U" iaan iään ")) {
        if (Probe(2, U"s")) return Genitive_Hit();
        if (Probe(2)) return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" vien ") && Probe(3, U"a")) return Genitive_Hit(true);
    return false;
}

constexpr EndingGate kLocalCaseAndNominalLateEndings{
    {U" vista vistä ", U" aita äitä ", U" doin döin ", U" miseen ", U" lessa lessä ", U" deista deistä ",
     U" duttu dytty ", U" semmista semmistä ", U" vin ", U" mmillaan mmillään "}};

bool Local_Case_And_Nominal_Rules(Stage6Word& word) {
    if (Genitive_Doubled_Stem(word)) return true;
    if (Tail_In(3, U" hti ") && Probe(0, U"a") && Verb_Hit()) return Tense_Hit(1);
    if (Plural_Participle()) return true;
    if (!Gate_Open(kLocalCaseAndNominalLateEndings)) return false;
    if (Tail_In(5, U" vista vistä ")) {
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probe(4, U"a") && Accept_Or_Undo(WordClass == 5)) return Pending_Hit(U"from");
    }
    if (Tail_In(4, U" aita äitä ") && Probe(3, U"s")) return true;
    if (Tail_In(4, U" doin döin ") && Probe(4, U"ta")) return Genitive_Hit();
    // "-miseen": "to", or "for" with the -ing form (the flag stays set for
    // the rule chain).
    if (Tail_In(6, U" miseen ")) {
        if (Probe(4, U"nen")) return Pending_Hit(U"to");
        if (Probe(6, U"a")) {
            PendingWord = U"for";
            Ing_Form();
            WordClass = 5;
            return true;
        }
    }
    if (Tail_In(5, U" lessa lessä ") && Probe(4, U"a") && Verb_Hit()) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"when ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(6, U" deista deistä ") && Probe(6, U"ti")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" duttu dytty ") && Probes({{5, U"tua"}, {5, U"tyä"}}) && Verb_Hit()) return Tense_Hit(3);
    if (Tail_In(8, U" semmista semmistä ") && Probe(8, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(3, U" vin ")) {
        if (Probe(2, U"a")) {
            if (WordClass == 5) PendingWord = U"most";
            return true;
        }
        if (Probe(3, U"pa")) return Genitive_Hit();
    }
    if (Tail_In(8, U" mmillaan mmillään ") && Probe(8, U"n")) return Pending_Hit(U"at its");
    return false;
}

}  // namespace

bool Stage6_Participle_Genitive_Plural_And_Local_Case_Rules(Stage6Word& word) {
    if (Participle_And_Genitive_Plural_Rules(word)) return true;
    return Local_Case_And_Nominal_Rules(word);
}

}  // namespace quorva
