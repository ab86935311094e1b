// Stage 6, case endings, possessive suffixes and the conditional: genitives
// of nouns only, illatives ("to"), the conditional ("would"), the first
// person ("i", "we"), possessive suffixes ("my", "our"), participles and
// comparatives. Halfway, the word is set back and the pending word cleared.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kCaseAndPossessiveEndings{{U" sen ",         U" tin ",
                                                U" niin ",        U" saisi säisi taisi täisi ",
                                                U" aan ään ",     U" ampia ämpiä ",
                                                U" stan stän ",   U" iinsa iinsä ",
                                                U" let ",         U" sopivat ",
                                                U" aseen äseen ", U" oni öni ",
                                                U" pyn ",         U" oistaan öistään ",
                                                U" avaa ävää ",   U" hansa hänsä ",
                                                U" jamme jämme ", U" llessa llessä ",
                                                U" hty htu ",     U" tiellä ",
                                                U" lan län ",     U" doista döistä ",
                                                U" listen "}};

bool Case_And_Possessive_Rules() {
    if (!Gate_Open(kCaseAndPossessiveEndings)) return false;
    if (Tail_In(3, U" sen ") && Probe(3, U"nen") && Accept_Or_Undo(WordClass < 3)) return Genitive_Hit();
    if (Tail_In(3, U" tin ") && Probe(2, U"ti") && Accept_Or_Undo(WordClass < 3)) return Genitive_Hit();
    if (Tail_In(4, U" niin ") && Probe(2) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
    if (Tail_In(5, U" saisi säisi taisi täisi ") && Probes({{3, U"a"}, {5, U"da"}}) && Verb_Hit())
        return Pending_Hit(U"would");
    // The first person only stands first in the sentence.
    if (Tail_In(3, U" aan ään ") && TargetIndex == 0 && Probe(2, U"ta") && Verb_Hit())
        return Pending_Hit(U"i");
    if (Tail_In(5, U" ampia ämpiä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(4, U" stan stän ") && Probe(1) && Verb_Hit()) return Pending_Hit(U"i");
    if (Tail_In(5, U" iinsa iinsä ") && Probe(4)) return Pending_Hit(U"to");
    if (Tail_In(3, U" let ") && Probe(2, U"i")) return Plural_Hit();
    // "sopivat" after a plural noun: they agree.
    if (Whole_Word(U"sopivat") && TargetIndex > 2 && Right(S(-2), 1) == U"t"sv && PrevWordClass < 3) {
        Emit(U"agree");
        WordClass = 3;
        return Tense_Hit(1);
    }
    if (Tail_In(5, U" aseen äseen ") && Probe(5, U"ka")) return Pending_Hit(U"to");
    if (Tail_In(3, U" oni öni ") && Probe(2) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"my");
    if (Tail_In(3, U" pyn ") && Probe(2, U"ppy")) return Genitive_Hit();
    if (Tail_In(7, U" oistaan öistään ") && Probe(7, U"ko")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    // "ei ole ...vaa": "not anything to ...". A hit of another class is
    // taken back, so that no slot of it stays before the word's own.
    if (Tail_In(4, U" avaa ävää ") && SourceIndex > 4 && S(-4) == U"ei"sv && S(-2) == U"ole"sv &&
        Probe(3, U"a") && Verb_Hit()) {
        Prefix_T(U"anything to ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(5, U" hansa hänsä ") && Probe(5)) return Pending_Hit(U"to");
    if (Tail_In(5, U" jamme jämme ") && Probe(5)) {
        PendingWord = U"our";
        return Plural_Hit();
    }
    if (Tail_In(6, U" llessa llessä ") && CodesEnd(U"01") && Probe(4, U"a")) {
        Tense = 2;
        return Pending_Hit(U"when");
    }
    if (Tail_In(3, U" hty htu ") && Probe(2, U"da") && Verb_Hit()) return Tense_Hit(3);
    if (Tail_In(6, U" tiellä ") && Probe(3)) return Pending_Hit(U"on");
    if (Tail_In(3, U" lan län ") && Probe(1)) return Genitive_Hit();
    if (Tail_In(6, U" doista döistä ") && Probe(6, U"to")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" listen ") && Probe(4, U"nen")) return Genitive_Hit(true);
    return false;
}

constexpr EndingGate kParticipleComparativeAndConditionalEndings{
    {U" tua tyä tuu tyy tui tyi ", U" tuin tyin ", U" mman mmän mmat mmät mmin ", U" mpia mpiä ", U" ti ",
     U" oli ", U" tujen tyjen ", U" stamme stämme ", U" aaseen ääseen ", U" tettuun tettyyn ",
     U" ttaisi ttäisi ", U" timen ", U" unutta ynyttä ", U" amat ämät ", U" tiaan tiään ", U" oonsa öönsä "}};

bool Participle_Comparative_And_Conditional_Rules() {
    if (!Gate_Open(kParticipleComparativeAndConditionalEndings)) return false;
    if (Tail_In(3, U" tua tyä tuu tyy tui tyi ") && Participle_Probe(1)) return true;
    if (Tail_In(4, U" tuin tyin ") && Participle_Probe(2)) return Genitive_Hit();
    if (Tail_In(4, U" mman mmän mmat mmät mmin ") && Comparison_Probe()) return Pending_Hit(U"");
    if (Tail_In(4, U" mpia mpiä ") && Probe(1)) return true;
    if (Tail_In(2, U" ti ") && Probe(1, U"tia")) return true;
    if (Tail_In(3, U" oli ") && Probe(1, U"la")) return Tense_Hit(1);
    if (Tail_In(5, U" tujen tyjen ") && Probes({{3, U"a"}, {4, U"aa"}, {4, U"a"}}) && Verb_Hit()) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(6, U" stamme stämme ") && Probe(3, U"a")) return Pending_Hit(U"we");
    if (Tail_In(6, U" aaseen ääseen ") && Probe(5)) return Pending_Hit(U"to");
    if (Tail_In(7, U" tettuun tettyyn ") && Probes({{6, U"aa"}, {6, U"a"}})) {
        Past_Form(3);
        WordClass = 5;
        return Pending_Hit(U"to");
    }
    if (Tail_In(6, U" ttaisi ttäisi ") && Probe(3, U"a")) return Pending_Hit(U"would");
    if (Tail_In(5, U" timen ") && Probe(1, U"t")) return Genitive_Hit();
    // A participle in -nutta: a verb after a noun that had a preposition
    // stays a verb; otherwise it stands as an adjective. A hit of another
    // class is taken back.
    if (Tail_In(6, U" unutta ynyttä ") && Probe(5, U"a") && Verb_Hit()) {
        Tense = 2;
        if (CodesEnd(U"01") && !PrevPendingWord.empty()) return true;
        Stage6_Participle_As(5);
        return true;
    }
    if (Tail_In(4, U" amat ämät ") && Probe(3, U"da")) {
        Stage6_Participle_As(5);
        return true;
    }
    if (Tail_In(5, U" tiaan tiään ") && Probe(2, U"s")) return Genitive_Hit();
    if (Tail_In(5, U" oonsa öönsä ") && Probe(4)) return Pending_Hit(U"to");
    return false;
}

}  // namespace

bool Stage6_Case_Possessive_And_Conditional_Rules(Stage6Word& word) {
    if (Case_And_Possessive_Rules()) return true;
    PendingWord.clear();
    LookupWord = word.Copy;
    return Participle_Comparative_And_Conditional_Rules();
}

}  // namespace quorva
