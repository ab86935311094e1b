// Stage 1, rules on the word as it came: -mia plurals, inessives of -s
// nouns, past plurals, essives, passive forms ("let's", "is being"), agent
// participles, the -essa infinitive and the leading hyphen.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A passive present (-tetaan/-tetään): "let's" at the head of a sentence,
// else "is being" / "are being".
bool Passive_Present(const Stage1Word&) {
    if (!Tail_In(6, U" tetaan tetään detaan detään netaan netään ")) return false;
    if (!(Probes({{5, U"taa"}, {6, U"tea"}, {5, U"aa"}, {6, U"taa"}}) && Accept_Class(3))) return false;
    if (TargetIndex == 1) {
        Prefix_T(U"let's ");
        WordClass = 8;
        return true;
    }
    Tense = 2;
    if (DeferredVerb == U"not"sv) DeferredVerb.clear();
    PendingWord = PrevPlural > 0 ? U"are being" : U"is being";
    return true;
}

// The second infinitive -essa/-essä: "when doing", "in the ... state", or
// "with the doing of" after a noun. A word in -isessa/-isessä is the
// inessive of a word in -inen (suomalaisessa, tavallisessa), which no verb
// ends so: a verb in -istaa has -istaessa.
bool While_Doing(const Stage1Word&) {
    if (!(Tail_In(4, U" essa essä ") && !Tail_In(5, U" eessa eessä "))) return false;
    if (Tail_In(6, U" isessa isessä ")) return false;
    if (Probe(4, U"a")) {
        Tense = 2;
        PendingWord = U"when";
        return true;
    }
    if (Probes({{7, U"aa"}, {7, U"taa"}}) && Accept_Class(3)) {
        Past_Form(3);
        WordClass = 5;
        PendingWord = U"in";
        Tense = 0;
        return true;
    }
    if (!Probes({{4, U"ta"}, {4, U"taa"}})) return false;
    if (CodesEnd(U"01") && WordClass == 3) {
        if (PrevPlural == 0) {
            Plural = 1;
            Make_Plural_Form();
        }
        if (GenitiveFlags[TargetIndex - 2] > 0) {
            T(-2).insert(0, U"when the ");
            WordClass = 8;
            return true;
        }
    }
    if (WordClass == 3) {
        Ing_Form();
        Prefix_T(U"with the ");
        Suffix_T(U" of");
        WordClass = 81;
        return true;
    }
    Withdraw();
    return false;
}

// A passive in -taan/-tään: "to", "is" with the participle, or "is not"
// over the negative verb.
bool Passive_Taan(const Stage1Word& word) {
    if (!(LookupWord != U"otetaan"sv && Tail_In(4, U" taan tään dään daan laan lään "))) return false;
    if (Probe(2)) {
        if (WordClass != 3) {
            PendingWord = U"to";
            return true;
        }
        Withdraw();
        if (Probe(2)) {
            PendingWord = U"is";
            Tense = 2;
            return true;
        }
        return false;
    }
    if (!(Probes({{4, U"a"}, {5, U"a"}, {5, U"aa"}}) && Accept_Class(3))) return false;
    if (word.NegationSlot > 0) {
        TargetWords[word.NegationSlot] = U"is not";
        Set_Code_At(word.NegationSlot, U"88");
    }
    PendingWord = PrevPlural > 0 ? U"are" : U"is";
    Tense = 2;
    return true;
}

constexpr EndingGate kEntryWordEndings{
    {U" mia miä ", U" dessa dessä ", U" dessaan dessään ", U" via viä ", U" livat livät ", U" neena neenä ",
     U" tetaan tetään detaan detään netaan netään ", U" aama äämä ", U" aamat äämät ", U" nneet  ",
     U" essa essä ", U" taan tään dään daan laan lään "}};

// The rules on the word's ending; true when one accepted.
bool Entry_Ending_Rules(Stage1Word& word) {
    if (!Gate_Open(kEntryWordEndings)) return false;
    if (Tail_In(3, U" mia miä ")) {
        if (Probe(2, U"a")) {
            Plural = 1;
            return true;
        }
        if (Probe(3, U"a")) {
            Tense = 3;
            return true;
        }
    }
    if (Tail_In(5, U" dessa dessä ") && Probe(5, U"s")) {
        PendingWord = U"in";
        return true;
    }
    if (Tail_In(7, U" dessaan dessään ") && Probe(7, U"s")) {
        PendingWord = U"in";
        return true;
    }
    if (Tail_In(3, U" via viä ")) {
        if (Probe(2, U"a")) {
            Plural = 1;
            return true;
        }
        if (Probe(1, U"ta")) return true;
        if (Probe(1)) {
            Plural = 1;
            return true;
        }
    }
    if (Tail_In(5, U" livat livät ") && Probes({{4, U"la"}, {7, U"ella"}}) && Accept_Class(3)) {
        Tense = 1;
        return true;
    }
    if (Tail_In(5, U" neena neenä ") && Probes({{5, U"a"}, {6, U"ttaa"}})) {
        PendingWord = U"as";
        Tense = 2;
        if (Starts_With(T(0), U"be ")) {
            T(0) = Replace(T(0), U"be ", U"");
            Tense = 0;
        }
        return true;
    }

    if (Passive_Present(word)) return true;
    if (Tail_In(4, U" aama äämä ") && Probe(3, U"ta")) {
        Past_Form(3);
        Tense = 0;
        WordClass = 5;
        return true;
    }
    if (Tail_In(5, U" aamat äämät ") && Probe(4, U"ta")) {
        Past_Form(3);
        Tense = 0;
        WordClass = 5;
        return true;
    }
    if (Tail_In(5, U" nneet  ") && Probes({{3, U"ä"}, {5, U"taa"}, {5, U"ta"}, {5, U"da"}, {3, U"a"}})) {
        Tense = 2;
        return true;
    }
    if (While_Doing(word)) return true;
    return Passive_Taan(word);
}

}  // namespace

bool Stage1_Entry_Word_Rules(Stage1Word& word) {
    if (Entry_Ending_Rules(word)) return true;

    // A word that begins with a hyphen is read without its hyphens, and
    // the source slot keeps the cleaned word.
    if (Starts_With(LookupWord, U"-")) {
        LookupWord = Replace(LookupWord, U"-", U"");
        S(0) = LookupWord;
    }
    return false;
}

}  // namespace quorva
