// Stage 3, fifth run of rules: partitives after a singular subject, the
// passive after the negative verb, illatives, the temporal participle
// ("after doing"), present plurals checked against the words around them
// (the next word tried first), participles with "when" and "more than", and
// the agent participle with a possessive suffix.
#include "fianalyser/stage3/stage3_rules.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kPartitiveIllativeAndParticipleEndings{
    {U" ta tä ", U" keen ", U" isivat isivät ", U" naan nään ", U" miinsa miinsä ", U" ttamasta ttämästä ",
     U" tivat tivät ", U" tuaan tyään ", U" tomalta ", U" aisipa äisipä ", U" pannut pännyt "},
    {{2, U"aaää"}}};

bool Partitive_Illative_And_Participle_Rules() {
    if (!Gate_Open(kPartitiveIllativeAndParticipleEndings)) return false;
    // After "he", "she", "it" or a singular noun a partitive in -aa is plural.
    if (Tail_Inside(2, U"aaää") && TargetIndex > 1 &&
        (In_List_Lower(T(-1), U" he she it ") || (PrevWordClass == 1 && PrevPlural == 0)) && Probe(1, U"ta"))
        return Plural_Hit();
    if (CodesEnd(U"78") && Tail_In(2, U" ta tä ") && Probes({{1, U"taa"}, {4, U"taa"}, {2, U"a"}}))
        return true;
    if (Tail_In(4, U" keen ") && Probe(3, U"i")) return Pending_Hit(U"to");
    if (Tail_In(6, U" isivat isivät ") && Probe(6)) return Pending_Hit(U"would");
    if (Tail_In(4, U" naan nään ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(6, U" miinsa miinsä ") && Probe(4, U"nen")) return Pending_Hit(U"to");
    if (CodesEnd(U"01") && Tail_In(8, U" ttamasta ttämästä ") && Probe(5, U"a")) {
        Tense = 3;
        return Pending_Hit(U"from");
    }
    if (CodesEnd(U"01") && Tail_In(5, U" tivat tivät ") && PrevPlural > 0 && Probe(3, U"a") &&
        Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(5, U" tuaan tyään ") &&
        Probes({{4, U"aa"}, {5, U"da"}, {5, U"a"}, {7, U"taa"}, {8, U"tua"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Ing_Form();
        Prefix_T(U"after ");
        WordClass = 81;
        IngForm = 0;
        return true;
    }
    if (Tail_In(7, U" tomalta ") && Probe(7, U"on") && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"from");
    if (Tail_In(6, U" aisipa äisipä ") && Probe(5, U"ta") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"would");
    if (Tail_In(6, U" pannut pännyt ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(2);
    return false;
}

// "X ja Y -vat": the present, or failing that the past.
bool Plural_After_Pair() {
    if (!(CodesEnd(U"010901") && Tail_In(3, U" vat vät ") && T(-3) == U"and"sv)) return false;
    if (Probe(3, U"a")) return true;
    return Probe(3, U"aa") && Tense_Hit(1);
}

// A present plural before a word in -t: the next word is tried first, and
// only when it is found is the current word looked up without its -t.
bool Plural_Before_Word_In_T(const Stage3Word& word) {
    if (!(Tail_In(3, U" vat vät ") && SourceIndex + 2 <= SourceCount && Ends_With(S(2), U"t"))) return false;
    LookupWord = LCase(S(2));
    bool found = false;
    if (Probe(1)) {
        Undo_Keeping_Class();
        LookupWord = word.SavedWord;
        found = Probe(1);
    }
    LookupWord = word.SavedWord;
    return found;
}

bool Present_Plural_Rules(const Stage3Word& word) {
    if (Tail_In(3, U" vat vät ") && PrevPlural > 0 && Probe(3, U"a") && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Len(LookupWord) < 8 && Tail_In(4, U" taan tään ") && Probe(2) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"to");
    if (Plural_After_Pair()) return true;
    if (Plural_Before_Word_In_T(word)) return true;
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 && (Lower_Is(S(-2), U"jotka") || PrevPlural > 0) &&
        Probes({{3, U"a"}, {4, U"ta"}, {4, U"da"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Tail_In(3, U" vat vät ") && SourceIndex > 4 && S(-4) == U"ja"sv && Probes({{3, U"a"}, {4, U"ta"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return true;
    return false;
}

// A participle in -ttua/-ttyä: "more than" or "less than" with the
// comparative word after it, which it takes into its own slot.
bool Participle_With_Comparative() {
    if (!(Tail_Inside(4, U" ttua ttyä ") && Probes({{2, U"aa"}, {3, U"a"}}))) return false;
    Past_Form(3);
    Tense = 0;
    if (Analysing_Current_Token() && InList(S(2), U" enemmän vähemmän ")) {
        Prefix_T(S(2) == U"enemmän"sv ? U"more than " : U"less than ");
        Consume(2);
        WordClass = 8;
        return true;
    }
    WordClass = 5;
    return true;
}

constexpr EndingGate kParticipleAndPossessiveLateEndings{
    {U" mille ", U" loivat löivät ", U" loi löi ", U" mansa mänsä "}, {{2, U"aaää"}}};

bool Participle_And_Possessive_Rules() {
    if (Tail_In(3, U" stu sty ") && Probe(1, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(3);
    if (Tail_In(5, U" oista öistä ") && TargetIndex > 1) {
        if (Gen(-1) > 0 && Probe(4)) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
        if (Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5)) return true;
    }
    if (Tail_Inside(8, U" ttunakin ttynäkin ") && Probes({{9, U"taa"}, {9, U"aa"}})) {
        Tense = 3;
        return Pending_Hit(U"as also");
    }
    if (Tail_Inside(5, U" tavaa tävää ") && SourceIndex > 2 && S(-2) == U"mitään"sv &&
        Probes({{7, U"taa"}, {4, U"aa"}}))
        return true;
    if (Tail_Inside(4, U" ltua ltyä ttua ttyä ") && TargetIndex > 1 && Gen(-1) > 0 &&
        Probes({{2, U"aa"}, {6, U"toa"}, {3, U"a"}, {3, U"la"}})) {
        Tense = 3;
        return Pending_Hit(U"when");
    }
    if (Participle_With_Comparative()) return true;
    if (!Gate_Open(kParticipleAndPossessiveLateEndings)) return false;
    // "viidettä päivää": a partitive after an ordinal.
    if (Tail_Inside(2, U"aaää") && TargetIndex > 1 && Ends_With(T(-1), U"th") &&
        InList(Left(T(-1), Len(T(-1)) - 2), NumberWords) && Probe(1))
        return true;
    if (Tail_In(5, U" mille ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"to");
    }
    if (Tail_In(6, U" loivat löivät ") && Probe(5, U"aa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(3, U" loi löi ") && Probe(2, U"aa") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(5, U" mansa mänsä ") && Probes({{5, U"a"}, {8, U"ata"}})) {
        PendingWord = PossessivePronoun;
        return Tense_Hit(2);
    }
    return false;
}

}  // namespace

bool Stage3_Plural_Subject_And_Participle_Rules(Stage3Word& word) {
    if (Partitive_Illative_And_Participle_Rules()) return true;
    if (Present_Plural_Rules(word)) return true;
    return Participle_And_Possessive_Rules();
}

}  // namespace quorva
