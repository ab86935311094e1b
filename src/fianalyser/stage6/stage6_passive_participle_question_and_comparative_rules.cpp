// Stage 6, passives and participles ("is", "was", "be ", "when i " before a
// past form), the question in -ko ("does" takes the verb's slot), the
// comparative ("more"), local cases ("from", "to"), the clitic -kin ("also
// to"), possessive suffixes ("our", "he is" before an -ing form, the
// subject of a participle in -vansa), plural and genitive stems.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "toivotaan": "let's hope" at the head of a sentence, else "is hoped".
// The rule ends the stage whether or not the verb is found; only a found
// verb gets the auxiliary, so that a word nothing translated is copied
// without one.
bool Hope_Passive() {
    if (!Whole_Word(U"toivotaan")) return false;
    if (!Probe(4, U"a")) return true;
    if (TargetIndex == 1) {
        PendingWord = U"let's";
        return true;
    }
    PendingWord = U"is";
    return Tense_Hit(2);
}

// "-ttuani", "-ttuasi": "when i ..." or "when you ..." with the past form.
// A hit of another class is taken back.
bool Temporal_With_Person() {
    if (!(Tail_In(6, U" ttuani ttyäni ttuasi ttyäsi ") && Probes({{7, U"taa"}, {7, U"a"}}) && Verb_Hit()))
        return false;
    Past_Form(1);
    Tense = 0;
    Prefix_T(Right(S(0), 2) == U"si"sv ? U"when you " : U"when i ");
    WordClass = 81;
    return true;
}

// A plural participle after a noun with a word put before it: "be" and the
// past participle.
bool Plural_Participle_After_Noun() {
    if (!(CodesEnd(U"01") && Tail_In(4, U" tuja tyjä ") && Tag(-1) == U"pr"sv)) return false;
    if (!(Probe(4, U"a") && Verb_Hit())) Probes({{3, U"aa"}, {4, U"da"}});
    if (!Hit()) return false;
    Tense = 2;
    if (!Contains(T(0), U" ")) {
        Make_Past_Form();
        Prefix_T(U"be ");
    }
    return true;
}

// An elative adjective before an elative: the next word is looked up first;
// when it is a word of the dictionary, the current word is read as an
// adjective in -nen.
bool Adjective_Before_Elative(Stage6Word& word) {
    if (!(Tail_In(5, U" aista äistä ") && Word_Tail_In(LCase(S(2)), 3, U" sta stä "))) return false;
    LookupWord = LCase(S(2));
    const bool next_known = Probe(2);
    LookupWord = word.Copy;
    if (!next_known) return false;
    Withdraw();
    return Probe(3, U"nen");
}

// The comparative of an adjective whose last vowel turns to -e before -mpi
// (kova: kovempi, kuiva: kuivempi) or stays (kireä: kireämpi): the base
// found is taken only as an adjective.
bool Plain_Adjective_Comparative() {
    const bool found = (Tail_In(4, U" empi ") && Probes({{4, U"a"}, {4, U"ä"}})) ||
                       (Tail_In(4, U" ampi ämpi ompi ömpi umpi ympi ") && Probe(3));
    if (found && WordClass == 5) return true;
    if (found) Withdraw();
    return false;
}

// "-mpi": "more" before the adjective, or before the participle of a verb.
bool Comparative() {
    if (!Tail_In(3, U" mpi ")) return false;
    if (!Probes({{5, U"nen"}, {6, U"nen"}}) && !Plain_Adjective_Comparative()) {
        if (!Verb_Stem_Probe(5, 5, U"et")) return false;
        Stage6_Participle_As(5);
    }
    Prefix_T(U"more ");
    return true;
}

// "-miin": an illative plural, or an agent participle read as an adjective.
bool Illative_Or_Participle() {
    if (!Tail_In(4, U" miin ")) return false;
    if (Probe(3, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Probe(4, U"a")) {
        if (WordClass == 3) Stage6_Participle_As(5);
        return Pending_Hit(U"to");
    }
    if (Probe(2)) return Pending_Hit(U"to");
    return false;
}

bool Elative_Plural_Or_Adjective() {
    if (!Tail_In(5, U" oista öistä ")) return false;
    if (Probes({{4, U""}, {5, U"ka"}, {5, U"a"}, {4, U""}})) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    return Probe(3, U"nen");
}

// "-vansa": the subject of the participle from the possessive suffix.
bool Participle_With_Subject() {
    if (!(Tail_In(5, U" vansa vänsä ") && (Probe(5, U"a") || Verb_Stem_Probe(1, 5)))) return false;
    if (Whole_Word(U"pitävänsä")) T(0) = U"consider";
    if (PossessivePronoun == U"their"sv) PendingWord = U"they";
    if (PossessivePronoun == U"his"sv) PendingWord = U"he";
    if (PossessivePronoun == U"its"sv) PendingWord = U"it";
    return true;
}

constexpr EndingGate kPassiveAndQuestionEndings{
    {U" toivotaan ", U" dellut dellyt ", U" ttuani ttyäni ttuasi ttyäsi ", U" tuja tyjä ", U" dittiin ",
     U" netut netyt ", U" nneet ", U" nneista nneistä ", U" kkaan kkään ", U" aako ääkö ", U" eista eistä ",
     U" aa ää ", U" kon kön ", U" avansa ävänsä ", U" aista äistä "}};

bool Passive_And_Question_Rules(Stage6Word& word) {
    if (!Gate_Open(kPassiveAndQuestionEndings)) return false;
    if (Hope_Passive()) return true;
    if (Tail_In(6, U" dellut dellyt ") && Probe(6, U"taa")) return Tense_Hit(2);
    if (Temporal_With_Person()) return true;
    if (Plural_Participle_After_Noun()) return true;
    if (Tail_In(7, U" dittiin ") && Probe(3, U"aa")) {
        PendingWord = U"was";
        return Tense_Hit(2);
    }
    if (Tail_In(5, U" netut netyt ") && Probe(2, U"taa")) return Tense_Hit(3);
    if (Tail_In(5, U" nneet ") && Probe(5, U"ta")) return Tense_Hit(2);
    if (Tail_In(7, U" nneista nneistä ") && Probe(6, U"ti")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" kkaan kkään ") && Probe(4, U"as")) return Genitive_Hit();
    // "-ako": the verb waits for its place and "does" opens the question.
    if (Tail_In(4, U" aako ääkö ") && Probe(2)) {
        PendingPhrase = T(0);
        T(0) = U"does";
        return true;
    }
    if (Tail_In(5, U" eista eistä ") && CodesEnd(U"01") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && S(-2) == U"kiloa"sv && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" kon kön ") && Probe(2, U"ko")) return Genitive_Hit();
    // "-vansa" as an -ing form: "they are ..." or "he is ...".
    if (Tail_In(6, U" avansa ävänsä ") && Probe(5, U"a")) {
        Ing_Form();
        IngForm = 0;
        WordClass = 9;
        Prefix_T(PossessivePronoun == U"their"sv ? U"they are " : U"he is ");
        return true;
    }
    if (Adjective_Before_Elative(word)) return true;
    return false;
}

constexpr EndingGate kComparativeAndLocalCaseLateEndings{
    {U" net ", U" maisten mäisten ", U" kkaan kkään ", U" htaita htäitä "}};

bool Comparative_And_Local_Case_Rules() {
    if (Tail_In(4, U" oitu öity ") && Probe(2, U"da")) return Tense_Hit(3);
    if (Tail_In(6, U" llamme llämme ") && Probes({{6, U""}, {8, U"ta"}})) return Pending_Hit(U"on our");
    if (Tail_In(5, U" timia timiä ") && Probe(2, U"et")) return Plural_Hit();
    if (Tail_In(5, U" oista öistä ") && Probe(5, U"a")) return Pending_Hit(U"from");
    if (Tail_In(4, U" mpia mpiä ") && Probe(4)) return Pending_Hit(U"more");
    if (Comparative()) return true;
    if (Illative_Or_Participle()) return true;
    if (Tail_In(6, U" kimaan kimään ") && Probe(5, U"kia")) return Pending_Hit(U"to");
    if (Tail_In(5, U" misen kisen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Elative_Plural_Or_Adjective()) return true;
    if (CodesEnd(U"95") && Tail_In(5, U" aista äistä ") && S(-2) == U"on"sv && Probe(3, U"nen")) return true;
    if (Tail_In(8, U" maisista mäisistä ") && Probe(5, U"nen")) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (Tail_In(5, U" taret täret ") && Probe(2)) return Plural_Hit();
    if (Tail_In(6, U" aankin äänkin ") && Probe(5) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"also to");
    if (Tail_In(3, U" nut nyt ") && Probe(3, U"tu") && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Tail_In(5, U" revat revät ") && Probe(4, U"ra")) return true;
    if (Tail_In(5, U" artan artat ärtän ärtät ") && Probe(2, U"ta")) {
        if (Tail(1) == U"n"sv) Set_Genitive();
        if (Tail(1) == U"t"sv) Plural = 1;
        return true;
    }
    if (Tail_In(7, U" artamme artamme ärtämme ärtämme ") && Probe(4, U"ta")) return Pending_Hit(U"our");
    if (Tail_In(6, U" iaista iäistä ") && Probe(4, U"s")) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (Participle_With_Subject()) return true;
    if (!Gate_Open(kComparativeAndLocalCaseLateEndings)) return false;
    if (Tail_In(3, U" net ") && Probe(2)) return Plural_Hit();
    if (Tail_In(7, U" maisten mäisten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    if (Tail_In(5, U" kkaan kkään ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(6, U" htaita htäitä ") && Probe(5, U"das")) return true;
    return false;
}

}  // namespace

bool Stage6_Passive_Participle_Question_And_Comparative_Rules(Stage6Word& word) {
    if (Passive_And_Question_Rules(word)) return true;
    return Comparative_And_Local_Case_Rules();
}

}  // namespace quorva
