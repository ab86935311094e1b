// Stage 6, first rules: elatives in -sta/-stä ("from"), some judged by the
// next or the previous word; past and passive participles (-nut, -lleet,
// -ttu, -ttiin) with their tense; the obligation form -ttava ("has to",
// "have to", "would have to be"); the temporal form -tuaan ("after he
// was"); the clitic -kaan cut off a participle. The last rule sets the word
// back and clears the pending word for every rule after it.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-tettava" after a noun: "has to" or "have to" before the verb, or
// "would have to be" over a "would be" two slots back.
bool Obligation_Form(Stage6Word& word) {
    if (!(Tail_In(7, U" tettava tettävä ") && (CodesEnd(U"01") || CodesEnd(U"09")))) return false;
    if (!(Probes({{6, U"a"}, {6, U"aa"}, {6, U"taa"}}) && Verb_Hit())) return false;
    word.Phrase = PrevPlural > 0 ? U"have to " : U"has to ";
    if (TargetIndex > 4 && InList(T(-4), U" is are ")) {
        T(-4) = word.Phrase;
        return true;
    }
    if (TargetIndex > 2 && T(-2) == U"would be"sv) {
        T(-2) = U"would have to be";
        Tense = 2;
        if (Left(T(0), 3) == U"be "sv) {
            T(-2) = U"would have to";
            Tense = 0;
        }
        return true;
    }
    Prefix_T(word.Phrase);
    WordClass = 9;
    return true;
}

// An elative before a word in -aa/-ää: the next word is looked up first;
// when it is a word of the dictionary, its entry is given up and the
// current word is read without its last two letters.
bool Elative_Before_Known_Word(Stage6Word& word) {
    if (!(Tail_In(3, U" sta stä ") && Source_Tail_Inside(2, 2, U"aaää"))) return false;
    LookupWord = LCase(S(2));
    if (Probe(1)) {
        Withdraw();
        LookupWord = word.Copy;
        if (Probe(2)) return true;
    }
    LookupWord = word.Copy;
    return false;
}

// The past participle -nut/-lut/-sut, with "have you", "has not" for the
// words before it, and the "after he was" form that the -tuaan rule
// prepared.
bool Past_Participle(Stage6Word&) {
    if (!Tail_In(3, U" nut nyt lut lyt sut syt ")) return false;
    if (Tail(6) != U"tellyt"sv && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" sut syt ")) Probe(3, U"ta");
    if (!Hit()) Probes({{3, U"a"}, {2, U"a"}, {7, U"ata"}});
    if (Hit_Class(3)) Tense = 2;
    if (!Hit()) Verb_Stem_Probe(4, 0);
    if (!Hit() && Tail(7) == U"kaissut"sv) Probe(7, U"gaistaa");
    if (!Hit()) return false;
    if (TargetIndex > 2) {
        if (Lower_Is(S(-2), U"onko")) T(-2) = U"have you";
        if (T(-2) == U"no"sv || T(-2) == U"not"sv) T(-2) = PluralSubject == 0 ? U"has not" : U"have not";
        if (T(-2) == U"is not"sv) T(-2) = U"has not";
    }
    if (PendingWord != U"after"sv) return true;
    if (Left(T(0), 3) == U"be "sv) T(0) = Mid(T(0), 4);
    if (PossessivePronoun == U"their"sv) PendingWord = U"after they were";
    if (PossessivePronoun == U"his"sv) PendingWord = U"after he was";
    if (PossessivePronoun == U"its"sv) PendingWord = U"after it was";
    // The possessive before the word is now the subject of "after he was".
    if (InList(T(-2), U" their his its ")) {
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"99");
    }
    return true;
}

bool First_Rules(Stage6Word& word) {
    if (Tail_Inside(5, U" malta mältä ") && Probe(5, U"pi")) return Pending_Hit(U"from");
    if (Tail_Inside(1, U"aä") && Len(LookupWord) < 6 && Probe(0, U"ta") && Verb_Hit()) return true;
    // After a noun, an adjective read off -sta is not taken: the partitive
    // of the word itself is tried in its place.
    if (Tail_In(3, U" sta stä ") && PrevWordClass == 1 && Probe(2)) {
        if (WordClass != 5) return true;
        Undo_Keeping_Class();
        if (Probe(0, U"a")) return true;
    }
    if (Tail_In(2, U" oi öi ") && Probe(1, U"a")) return Tense_Hit(1);
    if (Obligation_Form(word)) return true;
    if (Tail_In(5, U" lleet ") && Probes({{3, U"a"}, {7, U"ella"}})) return Tense_Hit(2);
    if (Tail_In(4, U" leet ") && Probe(6, U"ella")) return Tense_Hit(2);
    if (Tail_In(5, U" nnoin nnöin ") && Probe(4, U"ta")) {
        Plural = 1;
        return Pending_Hit(U"at");
    }
    if (Tail_In(3, U" don dön ") && Probe(3, U"to")) return Genitive_Hit();
    if (Tail_In(5, U" sista sistä ") && Probe(3)) return Pending_Hit(U"from");
    // The -ing form is left for the rule chain to make.
    if (Tail_In(9, U" ttaamassa ttäämässä ") && Probe(8, U"ata")) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(5, U" yksen uksen ") && Probe(4, U"s")) return Genitive_Hit();
    if (Tail_In(3, U" jia jiä ") && Probe(2, U"ata")) return true;
    if (Tail_In(5, U" mansa mänsä ") && Probe(5, U"a") && Verb_Hit()) {
        PendingWord = PossessivePronoun;
        return Tense_Hit(3);
    }
    // An agent participle after a genitive and before an elative.
    if (Tail_In(5, U" mista mistä ") && TargetIndex > 1 && Gen(-1) > 0 && Source_Ends(2, 3, U" sta stä ") &&
        Probe(5, U"a") && Verb_Hit()) {
        Stage6_Participle_As(5);
        return Pending_Hit(U"from");
    }
    if (Elative_Before_Known_Word(word)) return true;
    return false;
}

constexpr EndingGate kAfterRestoreEndings{
    {U" uutta uuttä ", U" aton ätön ", U" ta tä ", U" keissa ", U" lusta lystä ", U" joi jöi ", U" sta stä ",
     U" ttu tty idu idy ", U" tiemme ", U" taita täitä ", U" ten ", U" miin ", U" doista döistä ",
     U" toja töjä ", U" tujen tyjen ", U" attiin "}};

bool Rules_After_Restore() {
    if (!Gate_Open(kAfterRestoreEndings)) return false;
    if (Tail_In(5, U" uutta uuttä ") && Probe(3, U"s")) return true;
    if (Tail_In(4, U" aton ätön ") && Probe(2, U"to")) return Genitive_Hit();
    if (Tail_In(2, U" ta tä ") && Probe(1, U"taa")) return true;
    if (Tail_In(6, U" keissa ") && Probe(6, U"e")) {
        Plural = 1;
        return Pending_Hit(U"in");
    }
    if (Tail_In(5, U" lusta lystä ") && Probe(2)) return true;
    if (Tail_In(3, U" joi jöi ") && Probe(2, U"aa")) return Tense_Hit(1);
    if (Tail_In(3, U" sta stä ") && InList(S(2), U" minua sinua meitä heitä häntä sitä ") && Probe(0, U"a"))
        return true;
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 && InList(T(-1), ModifierWords) && Probe(3))
        return Pending_Hit(U"from");
    if (Tail_In(3, U" ttu tty idu idy ") && Probes({{3, U"a"}, {1, U"aa"}, {5, U"taa"}})) return Tense_Hit(3);
    if (Tail_In(6, U" tiemme ") && Probe(5, U"a")) {
        PendingWord = U"our";
        return Plural_Hit();
    }
    if (Tail_In(5, U" taita täitä ") && Probe(5, U"das")) return Plural_Hit();
    if (Tail_In(3, U" ten ") && Probe(1)) return Genitive_Hit();
    if (Tail_In(4, U" miin ") && Probe(4, U"a") && Verb_Hit()) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Tail_In(6, U" doista döistä ") && Probe(6, U"ta")) return true;
    if (Tail_In(4, U" toja töjä ") && Probe(3, U"to")) return Plural_Hit();
    if (Tail_In(5, U" tujen tyjen ") && Probe(3)) return Genitive_Hit();
    if (Tail_In(6, U" attiin ") && Probe(4, U"a") && Verb_Hit()) {
        Tense = 2;
        return Pending_Hit(U"was");
    }
    return false;
}

}  // namespace

bool Stage6_Elative_Participle_And_Obligation_Rules(Stage6Word& word) {
    if (First_Rules(word)) return true;
    // A participle with the clitic -kaan, and the temporal form -tuaan, are
    // read as the plain participle by the rule after them.
    if (Tail_In(6, U" utkaan ytkään ")) Cut_Word(4);
    if (Tail_In(5, U" tuaan tyään ")) {
        PendingWord = U"after";
        Cut_Word(5);
    }
    if (Tail_In(4, U" jaan jään ") && Probe(2)) return Pending_Hit(U"to");
    if (Past_Participle(word)) return true;
    PendingWord.clear();
    LookupWord = word.Copy;
    return Rules_After_Restore();
}

}  // namespace quorva
