// Stage 6, the clitic -kin ("would also", "also", "also as"), possessive
// suffixes ("from your", "my", "your", "in your", "to your", the subject's
// possessive, which also joins a preceding adjective in -ia into one
// slot), the translative -vaksi ("to be", "for"), -athan ("please"),
// plural illatives, participles, genitives, the essive -vina ("as") and a
// few past forms.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A verb in -oi: the past before a word in -n, else a plural.
bool Verb_In_Oi() {
    if (!(Tail_In(2, U" oi öi ") && Probe(0, U"da") && Verb_Hit())) return false;
    if (Right(S(2), 1) == U"n"sv)
        Tense = 1;
    else
        Plural = 1;
    return true;
}

// "-vaksi" closing a sentence after a noun: "to be" with a verb, else "to
// be" before the word, or "for" after an owner or a word put in front.
bool Translative_At_End() {
    if (!(PrevPendingWord.empty() && Tail_In(5, U" vaksi väksi ") && TargetIndex > 1 && PrevWordClass < 3 &&
          SourceIndex + 2 >= SourceCount))
        return false;
    if (Probe(5, U"a") && Verb_Hit()) {
        PendingWord = U"to be";
        return Tense_Hit(2);
    }
    if (!Probe(3)) return false;
    if (Tag(-2) != U"pr"sv && Gen(-2) == 0) {
        if (Left(T(0), 6) != U"to be "sv) Prefix_T(U"to be ");
        WordClass = 9;
        return true;
    }
    return Pending_Hit(U"for");
}

// "-iaan": the subject's possessive; an adjective in -ia just before it
// that stands alone (code "05") is joined into the same slot.
bool Possessive_Joining_Adjective() {
    if (!(Tail_In(4, U" iaan iään ") && Probe(3))) return false;
    if (TargetIndex > 2 && Source_Ends(-2, 2, U" ia iä ") && CodesEnd(U"05")) {
        T(-2) = T(-2) + S(-1) + T(0);
        TargetIndex -= 2;
        // The previous word's code goes; the trail ends right before the
        // joined slot, so the code of this word lands on it.
        if (Len(ClassCodes) > TargetIndex - 1) ClassCodes = Left(ClassCodes, TargetIndex - 1);
        Set_Tag(0, U"  ");
        Gen(0) = 0;
    }
    PendingWord = PossessivePronoun;
    return Plural_Hit();
}

constexpr EndingGate kCliticAndPossessiveLateEndings{
    {U" massaan mässään ", U" athan äthän ", U" meni mesi ", U" ni ", U" ssanne ssänne ",
     U" oihin öihin uihin yihin ", U" nnut nnyt ", U" tavan tävän ", U" uillenne "}};

bool Clitic_And_Possessive_Rules() {
    if (Tail_In(6, U" isikin ") && Probe(6, U"a")) return Pending_Hit(U"would also");
    if (Tail_In(6, U" ttukin ttykin ") && Probes({{7, U"a"}, {7, U"aa"}, {7, U"taa"}}) && Verb_Hit()) {
        Tense = 3;
        return Pending_Hit(U"also");
    }
    if (Tail_In(6, U" lankin länkin ") && Probe(6, U"ta")) return Pending_Hit(U"also");
    if (Tail_In(7, U" janakin jänäkin ") && Probe(5)) return Pending_Hit(U"also as");
    if (Tail_In(8, U" ksestasi ksestäsi ") && Probe(8, U"s")) return Pending_Hit(U"from your");
    if (Verb_In_Oi()) return true;
    if (Tail_In(6, U" sejaan sejään ") && Is_Capitalised(S(0)) && Probe(5, U"i")) {
        PendingWord = PossessivePronoun;
        return Plural_Hit();
    }
    if (Translative_At_End()) return true;
    if (!Gate_Open(kCliticAndPossessiveLateEndings)) return false;
    if (Tail_In(7, U" massaan mässään ") && Verb_Stem_Probe(1, 7)) {
        Stage6_Participle_As(5);
        Prefix_T(U"in ");
        return true;
    }
    if (Tail_In(5, U" athan äthän ") && Probe(4, U"a") && Verb_Hit()) {
        Prefix_T(U"please ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(4, U" meni mesi ") && Probe(3, U"i"))
        return Pending_Hit(Tail(2) == U"ni"sv ? U"my" : U"your");
    if (Tail_In(6, U" ssanne ssänne ") && Probe(6)) return Pending_Hit(U"in your");
    if (Tail_In(5, U" oihin öihin uihin yihin ") && Probes({{4, U""}, {5, U"a"}, {4, U"u"}, {4, U"y"}})) {
        PendingWord = U"to";
        return Plural_Hit();
    }
    if (Tail_In(4, U" nnut nnyt ") && Probe(4, U"ta") && Verb_Hit()) return Tense_Hit(2);
    if (Tail_In(5, U" tavan tävän ") && Probe(1)) return Genitive_Hit();
    if (Tail_In(8, U" uillenne ") && Probe(7)) {
        PendingWord = U"to your";
        return Plural_Hit();
    }
    return false;
}

constexpr EndingGate kGenitiveEssiveAndPastLateEndings{{U" aa ää ", U" kui kyi ", U" eiden ", U" vuonna "}};

bool Genitive_Essive_And_Past_Rules() {
    if (Tail_In(3, U" ton tön ") && Probes({{2, U"to"}, {2, U"tö"}})) return Genitive_Hit();
    if (Tail_In(4, U" voin vöin ") && Probe(3, U"ata") && Verb_Hit()) {
        PendingWord = U"I";
        return Tense_Hit(1);
    }
    if (Tail_In(3, U" sia siä ") && Probe(2, U"a") && Accept_Or_Undo(WordClass < 3 || WordClass == 5))
        return Plural_Hit();
    if (Tail_In(4, U" vina vinä ") && Probe(3, U"a") && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"as");
    if (Tail_In(7, U" lisesta lisestä ") && Probe(6, U"linen") && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"from");
    if (Tail_In(3, U" jia jiä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(9, U" kaistaisi käistäisi ") && Probe(9, U"gaistaa")) return Pending_Hit(U"would");
    if (Tail_In(6, U" ioista iöistä ") && Probe(4)) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (Tail_In(4, U" stoi stöi ") && Probe(0, U"da")) return true;
    if (Possessive_Joining_Adjective()) return true;
    if (!Gate_Open(kGenitiveEssiveAndPastLateEndings)) return false;
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && Tag(-1) == U"Nu"sv && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" kui kyi ") && Probe(1, U"a")) return Tense_Hit(1);
    if (Tail_In(5, U" eiden ") && Probes({{5, U"a"}, {5, U"la"}}) && Verb_Hit()) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(6, U" vuonna ") && Probe(3, U"si")) return Pending_Hit(U"during");
    return false;
}

}  // namespace

bool Stage6_Clitic_Possessive_And_Essive_Rules(Stage6Word&) {
    if (Clitic_And_Possessive_Rules()) return true;
    return Genitive_Essive_And_Past_Rules();
}

}  // namespace quorva
