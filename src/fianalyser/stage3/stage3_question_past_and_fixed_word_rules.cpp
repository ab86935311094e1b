// Stage 3, fourth run of rules: -ko/-kö questions whose verb waits for its
// place after the next word ("did" ... "buy"), past tenses in -oi and -aki,
// participles in -tu/-du, conditionals, and five whole words with a fixed
// translation.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Each tail tested in the function below stands here too, in the second group when Tail_Inside
// tests it; a rule whose ending is missing from the gate would not be reached.
constexpr EndingGate kQuestionAndParticipleEndings{
    {U" avaa ävää ", U" aamien äämien ", U" siko sikö liko likö ", U" oi öi ", U" tujen tyjen ", U" aa ää ",
     U" nnit ", U" tse ", U" se ", U" htu hty ", U" du dy ", U" di du dy hu hy nu ny ", U" iiku iiky ",
     U" neisiin "},
    {{5, U"ttuun ttyyn "}}};

bool Question_And_Participle_Rules() {
    if (!Gate_Open(kQuestionAndParticipleEndings)) return false;
    if (Tail_In(4, U" avaa ävää ")) {
        if (Probe(1)) return true;
        // The word's own adjective form, minus one letter, was tried first; here "antavaa" loses
        // three letters and takes "a", giving "antaa". Only a verb is accepted, because the -ing
        // form is built from its translation.
        if (Probe(3, U"a") && Accept_Or_Undo(WordClass == 3)) {
            Ing_Form();
            IngForm = 1;
            WordClass = 5;
            return true;
        }
    }
    if (Tail_In(6, U" aamien äämien ") && Probe(5, U"ta") && Accept_Or_Undo(WordClass == 3)) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    // "halusiko" loses four letters and is tried as "haluata", then "haluta". This stands ahead of
    // the general -iko rule in the next function, which tests no word class.
    if (Tail_In(4, U" siko sikö liko likö ") && Probes({{4, U"ata"}, {4, U"ta"}, {2, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Hold_Verb_Back(U"did");
        return true;
    }
    if (Tail_In(2, U" oi öi ") && Probes({{0, U"da"}, {1, U"a"}})) return Tense_Hit(1);
    if (Tail_In(5, U" tujen tyjen ") && Probes({{4, U"aa"}, {5, U"a"}}) && Accept_Or_Undo(WordClass == 3)) {
        // Participle_As sets Tense back to 0 and the class to adjective, so the genitive is marked
        // on a finished English form.
        Participle_As(3, 5);
        return Genitive_Hit();
    }
    // A capitalised partitive between other words.
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1 && Capital_Proof(S(0)) && Probe(1)) return true;
    if (Tail_Inside(5, U"ttuun ttyyn ") && Probe(3, U"aa")) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" nnit ") && Probe(3, U"ti")) return Plural_Hit();
    if (Tail_In(3, U" tse ") && Probe(2, U"a")) return true;
    if (Tail_In(2, U" se ") && Probe(1, U"ta")) return true;
    if (Tail_In(3, U" htu hty ") && Probe(2, U"da")) return Tense_Hit(2);
    if (Tail_In(2, U" du dy ") && Probe(2, U"ttaa")) return Tense_Hit(3);
    // Two-letter tails are common in nouns as well, hence the verb check. "puhu" misses as "putea"
    // and is then found as "puhua".
    if (Tail_In(2, U" di du dy hu hy nu ny ") &&
        Probes({{2, U"tea"}, {0, U"a"}, {2, U"tua"}, {2, U"ta"}, {2, U"tia"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return true;
    // The base form has a double k: "liiku" minus one letter plus "kua" is "liikkua".
    if (Tail_In(4, U" iiku iiky ") && Probes({{1, U"kua"}, {1, U"kyä"}})) return true;
    if (Tail_In(7, U" neisiin ") && Probe(7, U"a")) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    return false;
}

constexpr EndingGate kQuestionPastAndConditionalEndings{
    {U" uko ykö ", U" iko ikö ", U" adu ädy ", U" televat televät ", U" aki äki ", U" ene ", U" esta estä ",
     U" isivat isivät ", U" telisivat telisivät ", U" aisina äisinä ", U" toman tömän ", U" vet "}};

bool Question_Past_And_Conditional_Rules() {
    if (!Gate_Open(kQuestionPastAndConditionalEndings)) return false;
    // One letter decides the auxiliary: "puhuuko" and "puhuiko" both lead to "puhua", but -uko
    // gives "does" and -iko, below, gives "did". The class is set by hand since the entry's own
    // class is not tested.
    if (Tail_In(3, U" uko ykö ") && Probe(3, U"a")) {
        Hold_Verb_Back(U"does");
        WordClass = 3;
        return true;
    }
    if (Tail_In(3, U" iko ikö ") && Probe(3, U"a")) {
        Hold_Verb_Back(U"did");
        WordClass = 3;
        return true;
    }
    if (Tail_In(3, U" adu ädy ") && Probes({{2, U"tua"}, {2, U"tyä"}})) return true;
    if (Tail_In(7, U" televat televät ") && Probe(7, U"ella")) return true;
    if (Tail_In(3, U" aki äki ") && Probe(2, U"hda")) return Tense_Hit(1);
    if (Tail_In(3, U" ene ") && Probes({{1, U"taa"}, {1, U"nä"}})) return true;
    if (Tail_In(4, U" esta estä ") && Probe(0, U"a")) return true;
    if (Tail_In(6, U" isivat isivät ") && Probe(6, U"a")) return Pending_Hit(U"would");
    // "ajattelisivat" minus nine letters is "ajat", plus "ella" is "ajatella". The shorter -isivat
    // rule above tries "ajattela" first.
    if (Tail_In(9, U" telisivat telisivät ") && Probe(9, U"ella")) return Pending_Hit(U"would");
    if (Tail_In(6, U" aisina äisinä ") && Probe(4, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"as");
    }
    // "onnettoman" is tried as "onnetton", then as "onneton".
    if (Tail_In(5, U" toman tömän ") && Probes({{3, U"n"}, {5, U"on"}})) return Genitive_Hit();
    if (Tail_In(3, U" vet ") && Probe(2, U"i")) return Plural_Hit();
    return false;
}

// Whole words that get their translation without a lookup.
bool Fixed_Words() {
    // None of the four words here ends in a tail listed by the two gates above, so they reach this
    // point untouched by the ending rules.
    if (LookupWord == U"satuta"sv) {
        Emit(U"hurt");
        PendingWord = U"is";
        Tense = 2;
        WordClass = 3;
        return true;
    }
    if (LookupWord == U"lait"sv) {
        Emit(U"law");
        Plural = 1;
        WordClass = 1;
        return true;
    }
    // This leaves the same state as Hold_Verb_Back, but no lookup has filled T(0), so both parts
    // are literals. PossessivePronoun is set for rules that later pass it to Pending_Hit.
    if (LookupWord == U"saivatko"sv) {
        Emit(U"did");
        DeferredVerb = U"get";
        WordClass = 88;
        PossessivePronoun = U"their";
        return true;
    }
    if (LookupWord == U"paraneeko"sv) {
        Emit(U"do");
        DeferredVerb = U"improve";
        WordClass = 8;
        return true;
    }
    return false;
}

}  // namespace

bool Stage3_Question_Past_And_Fixed_Word_Rules(Stage3Word&) {
    if (Question_And_Participle_Rules()) return true;
    if (Question_Past_And_Conditional_Rules()) return true;
    return Fixed_Words();
}

}  // namespace quorva
