// Stage 5, third run of rules: past and passive participles, the agent
// participle with a possessive suffix (" by me", " by you", " by us"), the
// comitative ("with its"), -tuttava ("have to"), the question "do i",
// negated and plain passives ("is"), and a group of elatives read from the
// words around them (the next word, the previous translation, a capital
// letter, a number before the word).
#include "fianalyser/stage5/stage5_rules.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-mansa": the possessive, or the agent participle of a verb.
bool Possessive_Or_Agent_Participle() {
    if (!Tail_In(5, U" mansa mänsä ")) return false;
    if (Probe(3)) return Pending_Hit(PossessivePronoun);
    if (Probes({{5, U"a"}, {5, U""}})) {
        Participle_Of_Class(5);
        return Pending_Hit(PossessivePronoun);
    }
    return false;
}

// "-tuttava" ends the stage whether or not its base is found; only a found
// base is marked as an -ing form, so that a word that nothing translated
// does not reach the rule chain as one.
bool Obligation_Participle() {
    if (!(Tail_In(7, U" tuttava tyttävä ") && TargetIndex > 4)) return false;
    if (!Probe(5, U"a")) return true;
    if (T(-4) == U"there is"sv) {
        T(-4) = U"there";
        Prefix_T(U"have to ");
        return true;
    }
    IngForm = 1;
    return true;
}

constexpr EndingGate kParticipleAgentAndPluralLateEndings{
    {U" piaan piään ", U" pot pöt ", U" taamaa täämää ", U" maa mää ", U" innut innyt ", U" ihin ",
     U" mia miä ", U" tapa täpä ", U" eutta eyttä ", U" paansa päänsä ", U" neita neitä ", U" mien ",
     U" masta mästä vasta västä ", U" uu yy ", U" ria riä ", U" enta entä ", U" nko nkö ", U" stanne stänne ",
     U" eena eenä "}};

bool Participle_Agent_And_Plural_Rules() {
    if (Tail_In(4, U" nnut nnyt ") && Probes({{4, U"da"}, {4, U"ta"}})) return Tense_Hit(2);
    if (Tail_In(6, U" neista neistä ") && Probes({{6, U"da"}, {6, U"a"}})) {
        Tense = 2;
        return Pending_Hit(U"from");
    }
    if (Possessive_Or_Agent_Participle()) return true;
    if (Tail_In(5, U" ioita iöitä ") && (CodesEnd(U"05") || PrevPlural > 0) && Probe(3)) return Plural_Hit();
    if (Tail_In(5, U" ineen ") && Probes({{6, U""}, {6, U"a"}, {5, U""}, {5, U"a"}}) &&
        Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"with its");
    if (Obligation_Participle()) return true;
    // A verb in -aa after a noun is plural; a hit of another class is taken
    // back, so that it leaves no slot before the word's own translation.
    if (Tail_In(2, U" aa ää ") && Probe(1, U"ta") && Accept_Or_Undo(WordClass == 3)) {
        if (CodesEnd(U"01")) Plural = 1;
        return true;
    }
    const struct {
        RuleList endings;
        long cut;
        TextView agent;
    } agents[] = {
        {U" mani mäni ", 4, U" by me"}, {U" masi mäsi ", 4, U" by you"}, {U" mamme mämme ", 5, U" by us"}};
    for (const auto& agent : agents) {
        if (Tail_In(agent.cut, agent.endings) && Probe(agent.cut, U"a")) {
            Suffix_T(agent.agent);
            return Tense_Hit(2);
        }
    }
    if (!Gate_Open(kParticipleAgentAndPluralLateEndings)) return false;
    if (Tail_In(5, U" piaan piään ") && Probe(2, U"s")) return true;
    if (Tail_In(3, U" pot pöt ") && Probe(2, U"po")) return Plural_Hit();
    if (Tail_In(6, U" taamaa täämää ") && Probe(6, U"data")) return Tense_Hit(3);
    if (Tail_In(3, U" maa mää ") && Probe(1)) return true;
    if (Tail_In(5, U" innut innyt ") && Probe(3, U"tu")) return Plural_Hit();
    if (Tail_In(4, U" ihin ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" mia miä ") && Probe(3, U"n")) return Plural_Hit();
    if (Tail_In(4, U" tapa täpä ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
    if (Tail_In(5, U" eutta eyttä ") && Probe(3, U"s")) return true;
    if (Tail_In(6, U" paansa päänsä ") && Probe(6, U"mas")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(5, U" neita neitä ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(3);
    if (Tail_In(4, U" mien ") && Probe(4, U"da")) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(5, U" masta mästä vasta västä ") && Probes({{3, U""}, {4, U"inen"}}) &&
        Accept_Or_Undo(WordClass != 3))
        return Pending_Hit(U"from");
    if (Tail_In(2, U" uu yy ") && Probe(1) && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Tail_In(3, U" ria riä ") && Probe(1) && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Tail_In(4, U" enta entä ") && Probe(3, U"a")) return true;
    // "-nko": do I ...?
    if (Tail_In(3, U" nko nkö ") && Probe(3, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Prefix_T(U"do i ");
        return true;
    }
    if (Tail_In(6, U" stanne stänne ") && Probe(6)) return Pending_Hit(U"from your");
    if (Tail_In(4, U" eena eenä ") && Probe(3)) return Pending_Hit(U"as");
    return false;
}

constexpr EndingGate kPassiveGenitiveAndAdjectiveEndings{
    {U" ta tä ", U" datetaan dätetään ", U" datettu dätetty ", U" mien ", U" eimmista eimmistä ",
     U" ttomien ttömien ", U" nattu nätty ", U" tiivista tiivistä ", U" dosta döstä ", U" tun tyn ",
     U" ttukin ttykin ", U" ioista iöistä ", U" tin ", U" lkoista lköistä "}};

bool Passive_Genitive_And_Adjective_Rules() {
    if (!Gate_Open(kPassiveGenitiveAndAdjectiveEndings)) return false;
    // A passive after a negation: "is" and the participle.
    if (Tail_In(2, U" ta tä ") && SourceIndex > 3 && PrevWordClass != 3 &&
        (InList(S(-4), U" ei ettei eikä muttei ") || DeferredVerb == U"not"sv) &&
        Probes({{2, U"a"}, {1, U"taa"}, {4, U"taa"}}) && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (Tail_In(8, U" datetaan dätetään ") && Probe(8, U"taa") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (Tail_In(7, U" datettu dätetty ") && Probe(7, U"taa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(3);
    if (Tail_In(4, U" mien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(8, U" eimmista eimmistä ") && Probe(6, U"n") && Accept_Or_Undo(WordClass == 5)) return true;
    if (Tail_In(7, U" ttomien ttömien ") && Probe(7, U"on") && Accept_Or_Undo(WordClass == 5))
        return Genitive_Hit(true);
    if (Tail_In(5, U" nattu nätty ") && Probe(5, U"taa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(3);
    if (Tail_In(8, U" tiivista tiivistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(5, U" dosta döstä ") && TargetIndex > 1 && Probe(5, U"to")) return Pending_Hit(U"from");
    if (Tail_In(3, U" tun tyn ") && Probe(1, U"a")) return Pending_Hit(U"i");
    if (Tail_In(6, U" ttukin ttykin ") && Probes({{4, U"aa"}, {5, U"a"}})) {
        Tense = 3;
        return Pending_Hit(U"also");
    }
    if (Tail_In(6, U" ioista iöistä ") && Probe(4)) return Plural_Hit();
    if (Tail_In(3, U" tin ") && Probe(2, U"ti")) return Genitive_Hit();
    if (Tail_In(7, U" lkoista lköistä ") && Probe(5, U"ka")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    return false;
}

constexpr EndingGate kElativeByNeighboursEndings{{U" oista öistä aista äistä eista eistä ", U" sta stä ",
                                                  U" vierasta ", U" iesta iestä ", U" ytosta ytöstä ",
                                                  U" ista istä ", U" llista llistä laista läistä "}};

// The elative read from the words around it.
bool Elative_By_Neighbours() {
    if (!Gate_Open(kElativeByNeighboursEndings)) return false;
    if (Tail_In(5, U" oista öistä aista äistä eista eistä ") && Word_Tail_In(S(2), 2, U" aa ta tä ") &&
        Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5))
        return true;
    if (Tail_In(3, U" sta stä ") && Word_Tail_In(S(2), 5, U" aista äistä ")) {
        if (Whole_Word(U"vierasta")) return Emit_Class(U"strange", 5);
        if (Probe(2) && Accept_Or_Undo(WordClass == 5)) return true;
    }
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 &&
        (Number_Of(T(-1)) > 0 || In_List_Lower(T(-1), NumberWords)) && Probe(2))
        return Plural_Hit();
    if (Tail_In(5, U" iesta iestä ") && Probe(2)) return true;
    if (Tail_In(3, U" sta stä ") && S(2) == U"on"sv && Case_Probe()) return true;
    if (Tail_In(3, U" sta stä ") && Word_Tail_In(S(2), 3, U" sta stä ") && Case_Probe()) return true;
    if (Tail_In(6, U" ytosta ytöstä ") && TargetIndex > 1 && Probe(4, U"to")) return true;
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1) {
        if (Capital_Proof(S(0)) && Probe(3)) return Pending_Hit(U"from");
        if (Gen(-1) > 0 && PrevWordClass < 3 && Probe(3)) return Pending_Hit(U"from");
        if (S(-2) == U"ei"sv && Probe(0, U"a")) return true;
        if (Left(T(-1), 5) == U"from "sv && Probe(3)) return Pending_Hit(U"from");
    }
    if (CodesEnd(U"03") && Tail_In(4, U" ista istä ") && Probe(3, U"nen")) return true;
    // "-laista": an adjective in -lainen, or an inhabitant noun.
    if (Tail_In(6, U" llista llistä laista läistä ")) {
        if (Probe(3, U"nen")) {
            WordClass = 5;
            return true;
        }
        if (Probe(7, U"i")) {
            Suffix_T(U" resident");
            return true;
        }
    }
    return false;
}

}  // namespace

bool Stage5_Participle_Agent_And_Elative_Rules(Stage5Word&) {
    if (Participle_Agent_And_Plural_Rules()) return true;
    if (Passive_Genitive_And_Adjective_Rules()) return true;
    return Elative_By_Neighbours();
}

}  // namespace quorva
