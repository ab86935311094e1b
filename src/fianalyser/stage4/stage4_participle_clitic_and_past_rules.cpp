// Stage 4, fifth run of rules: the passive conditional ("would be "),
// participles with a possessive suffix, -massa as an -ing form, essives
// with "as", a verb at the head of the sentence, clitics with "also",
// plurals after a number, verbs after "jotka" or "on", allatives ("to",
// "to my", "to our"), elatives, the conditional and the past in -si.
#include "fianalyser/stage4/stage4_rules.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kParticipleEssiveAndCliticLateEndings{
    {U" senkin ", U" seen ", U" ksiaan ksiään ", U" veivätkö "}};

bool Participle_Essive_And_Clitic_Rules() {
    // "tehtäisiin": would be done.
    if (Tail_In(9, U" ettaisiin ettäisiin ") && Probe(9, U"taa")) {
        Past_Participle_As(8);
        Prefix_T(U"would be ");
        return true;
    }
    // "ajattelemansa": his thought, as the subject's possessive.
    if (Tail_In(9, U" telemansa telemänsä ") && Probe(9, U"ella")) {
        Tense = 3;
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
        Prefix_T(PossessivePronoun + U" ");
        return Genitive_Hit();
    }
    if (Tail_In(5, U" massa mässä ")) {
        if (Probes({{5, U"a"}, {5, U"da"}}) && Accept_Or_Undo(WordClass == 3)) {
            IngForm = 1;
            return true;
        }
        if (Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"in");
    }
    if (Tail_In(5, U" inaan inään ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"as");
    // Nothing translated yet: the word may be a verb opening the sentence.
    if (TargetIndex == 0 && Probe(0, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
    if (!Gate_Open(kParticipleEssiveAndCliticLateEndings)) return false;
    if (Tail_In(6, U" senkin ") && Probe(6, U"nen")) return Pending_Hit(U"also");
    if (Tail_In(4, U" seen ") && Probe(4, U"nen")) return Pending_Hit(U"to");
    if (Tail_In(6, U" ksiaan ksiään ") && Probe(6, U"s")) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    // "veivätkö": does ... take.
    if (Whole_Word(U"veivätkö")) {
        Emit_Word(U"does", 8);
        DeferredVerb = U"take";
        return true;
    }
    return false;
}

constexpr EndingGate kPluralParticipleAndAllativeEndings{
    {U" ta tä ", U" kee ", U" sta stä ", U" levat levät ", U" tetun tetyn ", U" tuksia tyksiä ", U" tti ",
     U" tumaan tymään ", U" iinkin ", U" vatkin vätkin ", U" aan ään ", U" van vän ", U" matkaan mätkään ",
     U" jen ", U" det ", U" lleni ", U" llemme "}};

bool Plural_Participle_And_Allative_Rules() {
    if (!Gate_Open(kPluralParticipleAndAllativeEndings)) return false;
    if (Tail_In(2, U" ta tä ") && SourceIndex < 2 && Probe(1, U"taa")) return true;
    if (Tail_In(3, U" kee ") && Probe(3, U"hdä")) return Plural_Hit();
    if (Tail_In(3, U" sta stä ") && SourceIndex > 2 && Number_Of(S(-2)) > 0 && Probe(2)) return Plural_Hit();
    if (Tail_In(5, U" levat levät ") && SourceIndex > 2 && Lower_Is(S(-2), U"jotka") && Probe(4, U"la"))
        return true;
    if (Tail_In(5, U" tetun tetyn ") && Probe(4, U"aa")) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    if (Tail_In(6, U" tuksia tyksiä ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(3, U" tti ") && Probe(1, U"aa")) return Tense_Hit(1);
    if (Tail_In(6, U" tumaan tymään ") && Probe(6, U"da")) return Pending_Hit(U"to");
    if (Tail_In(6, U" iinkin ") && Probe(5)) return Pending_Hit(U"to also");
    if (Tail_In(6, U" vatkin vätkin ")) {
        if (Probe(4)) return Plural_Hit();
        if (Probes({{6, U"a"}, {7, U"ta"}, {7, U"la"}}) && Accept_Or_Undo(WordClass == 3)) return true;
    }
    if (Tail_In(3, U" aan ään ")) {
        if (Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
        if (Probe(2) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" van vän ") && SourceIndex > 2 && S(-2) == U"on"sv && Probe(1)) return true;
    if (Tail_In(7, U" matkaan mätkään ") && Probe(7, U"pi")) return Plural_Hit();
    if (Tail_In(3, U" jen ") && Probes({{2, U"a"}, {3, U""}})) return Genitive_Hit(true);
    if (Tail_In(3, U" det ") && Probe(3, U"s")) return Plural_Hit();
    if (Tail_In(5, U" lleni ") && Probe(5)) return Pending_Hit(U"to my");
    if (Tail_In(6, U" llemme ") && Probe(6)) return Pending_Hit(U"to our");
    return false;
}

constexpr EndingGate kElativeConditionalAndPastEndings{{U" lut lyt ", U" da dä ", U" tista tistä ",
                                                        U" pun pyn ", U" sisi ", U" oja öjä ",
                                                        U" iensa iensä ", U" si ", U" ksi "}};

bool Elative_Conditional_And_Past_Rules() {
    if (!Gate_Open(kElativeConditionalAndPastEndings)) return false;
    if (Tail_In(3, U" lut lyt ") && Probe(2, U"ku")) return Plural_Hit();
    if (Tail_In(2, U" da dä ") && Probe(2, U"taa")) return true;
    if (Tail_In(5, U" tista tistä ") && Probe(4, U"ti")) return Pending_Hit(U"from");
    if (Tail_In(3, U" pun pyn ") && Probes({{2, U"pu"}, {2, U"py"}})) return Genitive_Hit();
    if (Tail_In(4, U" sisi ") && Probe(4, U"a")) return Pending_Hit(U"would");
    if (Tail_In(3, U" oja öjä ") && Probes({{2, U""}, {3, U"a"}})) return Plural_Hit();
    if (Tail_In(5, U" iensa iensä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    // A past in -si after a noun or a name that is no genitive.
    if (TargetIndex > 1 && Tail_In(2, U" si ") && !W_Ends(U"ksi") && PrevWordClass < 3 && Gen(-1) == 0 &&
        Probes({{1, U"ta"}, {2, U"ta"}}) && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    return false;
}

}  // namespace

bool Stage4_Participle_Clitic_And_Past_Rules(Stage4Word&) {
    if (Participle_Essive_And_Clitic_Rules()) return true;
    if (Plural_Participle_And_Allative_Rules()) return true;
    return Elative_Conditional_And_Past_Rules();
}

}  // namespace quorva
