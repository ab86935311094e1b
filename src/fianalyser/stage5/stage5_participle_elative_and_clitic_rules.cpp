// Stage 5, second run of rules: perfect participles ("to have"), temporal
// participles with "after" and "has", passive participles, elatives and
// ablatives with "from" (plain and with the suffixes -si, -ni, -nne, -mme),
// plural and genitive plural forms, the clitics -kin and -kaan, essives with
// "as", the given name "Päivi" and "nimesi", and the endings -henkinen
// (" person") and -tar (" female").
#include "fianalyser/stage5/stage5_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The participle as a past form standing before a noun ("ostamat": bought).
bool Plural_Participle_Adjective() {
    Participle_Of_Class(5);
    return Plural_Hit();
}

// "to have " and the past participle.
bool To_Have_Participle() {
    Participle_Of_Class(8);
    Prefix_T(U"to have ");
    return true;
}

// An elative after a noun with a genitive mark, or after a verb; between
// the two, a plural elative with a possessive suffix.
bool Elative_After_Noun_Or_Verb() {
    if (CodesEnd(U"01") && Tail_In(3, U" sta stä ") && Gen(-1) > 0) {
        if (Probe(2)) return true;
        if (Probes({{3, U""}, {3, U"a"}})) return Pending_Hit(U"from");
        if (Probe(4, U"a")) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(7, U" oistaan öistään ") && Probe(7, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (CodesEnd(U"03") && Tail_In(3, U" sta stä ")) {
        if (Probe(2) && Accept_Or_Undo(WordClass < 3)) return true;
        if (Probes({{3, U""}, {3, U"a"}})) return Accept_Or_Undo(WordClass != 3) && Pending_Hit(U"from");
        if (Probe(4, U"a") && Accept_Or_Undo(WordClass != 3)) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    return false;
}

// "-ttua" after a genitive: "after X has ...".
bool Temporal_Participle() {
    if (!(Tail_In(4, U" ttua ttyä ") && TargetIndex > 1)) return false;
    if (!Probes({{4, U"a"}, {2, U"aa"}, {4, U"a"}})) return false;
    Participle_Of_Class(9);
    if (!CodesEnd(U"95") && TargetIndex > 2 && Gen(-2) > 0 && Number_Of(T(-2)) == 0) {
        T(-2) = U"after " + T(-2);
        Prefix_T(U"has ");
    }
    return true;
}

constexpr EndingGate kParticiplePluralAndElativeLateEndings{
    {U" ia iä ", U" osi ösi ", U" kuttu kytty ", U" päivi ", U" ksensa ksensä ", U" ensa ensä "},
    {{2, U"aaää"}}};

bool Participle_Plural_And_Elative_Rules() {
    if (Tail_In(5, U" aamat äämät ") && Probe(4, U"ta")) return Plural_Participle_Adjective();
    if (Tail_In(5, U" mpana mpänä ") && Probes({{3, U"i"}, {6, U"empi"}})) return Pending_Hit(U"as");
    if (Tail_In(5, U" eista eistä ") && TargetIndex > 1 && PrevPendingWord == U"from"sv && Probe(5, U"i")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" vatkin vätkin ") && PrevPlural > 0 && Probes({{6, U"a"}, {7, U"ta"}, {7, U"la"}}))
        return Pending_Hit(U"also");
    if (Tail_In(3, U" vaa vää ") && Probe(1, U"ta")) return Plural_Hit();
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää") && !Source_Tail_Inside(-2, 1, U"aä") &&
        Probes({{1, U"ta"}, {1, U"rata"}}))
        return true;
    if (Tail_In(5, U" uista yistä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(4, U" ttua ttyä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" tun tyn ") && Probes({{1, U""}, {2, U"tu"}})) return Genitive_Hit();
    if (Elative_After_Noun_Or_Verb()) return true;
    if (Temporal_Participle()) return true;
    if (!Gate_Open(kParticiplePluralAndElativeLateEndings)) return false;
    if (Tail_In(2, U" ia iä ")) {
        if (Probe(1)) return true;
        if (Probes({{2, U"a"}, {2, U""}})) return Plural_Hit();
    }
    if (Tail_In(3, U" osi ösi ") && Probe(2, U"a")) return Tense_Hit(1);
    if (Tail_In(5, U" kuttu kytty ") && Probe(4, U"kua")) return Tense_Hit(3);
    if (Whole_Word(U"päivi")) return Emit_Class(U"Päivi", 2);
    if (Tail_In(6, U" ksensa ksensä ") && Probe(6, U"s")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(4, U" ensa ensä ")) {
        if (Probe(4, U"i")) return true;
        if (Probe(4)) {
            Set_Genitive();
            return Pending_Hit(PossessivePronoun);
        }
    }
    // A partitive after a capitalised word or a verb.
    if (Tail_Inside(2, U"aaää") && TargetIndex > 1 && SourceIndex > 3 &&
        (Capital_Proof(S(-2)) || CodesEnd(U"03")) && Probe(1))
        return true;
    return false;
}

constexpr EndingGate kPerfectGenitiveAndCliticEndings{
    {U" neeni ",           U" tioita tiöitä ", U" keiden ",      U" teiden ",          U" steta stetä ",
     U" aamansa äämänsä ", U" ntiin ",         U" htiin ",       U" inkin ",           U" nneen ",
     U" tun tyn ",         U" miakin miäkin ", U" stasi stäsi ", U" sille ",           U" aakin ääkin ",
     U" stenkin ",         U" rkista rkistä ", U" ta tä ",       U" nsakaan nsäkään ", U" eina einä "}};

bool Perfect_Genitive_And_Clitic_Rules() {
    if (!Gate_Open(kPerfectGenitiveAndCliticEndings)) return false;
    if (Tail_In(5, U" neeni ") && Probes({{5, U"a"}, {5, U"da"}, {6, U"da"}, {5, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3))
        return To_Have_Participle();
    if (Tail_In(6, U" tioita tiöitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(6, U" keiden ") && Probe(6, U"e")) return Genitive_Hit(true);
    if (Tail_In(6, U" teiden ") && Probe(6, U"re")) return Genitive_Hit(true);
    if (Tail_In(5, U" steta stetä ") && Probe(3, U"aa")) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (Tail_In(7, U" aamansa äämänsä ") && Probe(6, U"ta")) {
        Past_Form(3);
        WordClass = 8;
        return true;
    }
    if (Tail_In(5, U" ntiin ") && Probe(3, U"ti")) return Pending_Hit(U"to");
    if (Tail_In(5, U" htiin ") && Probe(2)) {
        Tense = 2;
        return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" inkin ") && Probe(5)) return Genitive_Hit();
    if (Tail_In(5, U" nneen ") && Probes({{5, U"ta"}, {5, U"da"}})) return To_Have_Participle();
    if (Tail_In(3, U" tun tyn ") && Probes({{2, U"a"}, {3, U"a"}, {2, U"taa"}, {5, U"taa"}})) {
        Participle_Of_Class(5);
        return Genitive_Hit();
    }
    if (Tail_In(6, U" miakin miäkin ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(5, U" stasi stäsi ") && Probe(2, U"ta")) return Tense_Hit(1);
    if (Tail_In(5, U" sille ") && Probe(5, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" aakin ääkin ") && Probe(4)) return Pending_Hit(U"also");
    if (Tail_In(7, U" stenkin ") && Probe(7, U"nen")) {
        Prefix_T(U"also ");
        return Genitive_Hit();
    }
    if (Tail_In(6, U" rkista rkistä ") && Probe(4, U"ki")) return Pending_Hit(U"from");
    if (Tail_In(2, U" ta tä ") && Probe(1, U"taa")) return true;
    if (Tail_In(7, U" nsakaan nsäkään ") && Probe(7)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(4, U" eina einä ") && Probe(3, U"a")) return Pending_Hit(U"as");
    return false;
}

constexpr EndingGate kPartitivePossessiveAndNameEndings{
    {U" masta mästä ", U" taa tää ", U" vaa vää ", U" hkaa hkää ", U" uineita yineitä ", U" emaan emään ",
     U" rkaa rkää ", U" iasi iäsi iani iäni aasi ääsi aani ääni ", U" nimesi ", U" ltuja ltyjä ",
     U" rumalla rymällä pamalla pämällä "}};

bool Partitive_Possessive_And_Name_Rules() {
    if (!Gate_Open(kPartitivePossessiveAndNameEndings)) return false;
    if (CodesEnd(U"03") && Tail_In(5, U" masta mästä ") && Probe(4, U"inen")) return true;
    if (CodesEnd(U"01") && Tail_In(3, U" taa tää ") && S(-2) == PrevHeadword && Probe(3, U"nata"))
        return true;
    if (CodesEnd(U"03") && Tail_In(3, U" vaa vää ") && S(-2) == PrevHeadword && Probe(1)) return true;
    if (Tail_In(4, U" hkaa hkää ") && Probe(1)) return true;
    if (Tail_In(7, U" uineita yineitä ") && Probe(6, U"a")) {
        Tense = 3;
        return Plural_Hit();
    }
    if (Tail_In(5, U" emaan emään ") && Probe(4, U"a")) return Pending_Hit(U"to");
    if (Tail_In(4, U" rkaa rkää ") && Probe(1)) return true;
    if (Tail_In(4, U" iasi iäsi iani iäni aasi ääsi aani ääni ") && Probes({{3, U""}, {4, U"a"}})) {
        PendingWord = Tail(2) == U"si"sv ? U"your" : U"my";
        if (Mid(LookupWord, Len(LookupWord) - 3, 1) == U"i"sv) Plural = 1;
        return true;
    }
    // "nimesi" after a noun with no genitive mark: named.
    if (CodesEnd(U"01") && Whole_Word(U"nimesi") && Gen(-1) == 0) {
        Emit_Class(U"name", 3);
        return Tense_Hit(1);
    }
    if (Tail_In(5, U" ltuja ltyjä ") && Probe(4, U"la")) return Tense_Hit(3);
    if (Tail_In(7, U" rumalla rymällä pamalla pämällä ") && Probes({{7, U"ata"}, {5, U"a"}})) {
        IngForm = 1;
        return Pending_Hit(U"by");
    }
    return false;
}

// Participles with an illative or a genitive plural ending are cut down to
// the participle; the genitive cut stays for the rest of the stage.
bool Participle_Case_And_Elative_Suffix_Rules(Stage5Word& word) {
    if (Tail_In(7, U" ttuihin ttyihin ")) {
        Cut_Word(4);
        PendingWord = U"to";
    }
    if (Tail_In(6, U" ttujen ttyjen ")) {
        Gen(1) = 1;
        Cut_Word(3);
        word.Copy = LookupWord;
    }
    if (Tail_In(6, U" tettua tettyä ") && Probe(5, U"aa")) return Tense_Hit(3);
    if (Tail_In(5, U" rettu retty ") && Probe(5, U"taa")) return Tense_Hit(3);
    if (Tail(8) == U"henkinen"sv && Probe(8)) {
        Suffix_T(U" person");
        return true;
    }
    if (CodesEnd(U"01") && Tail_In(4, U" ttaa ttää ") && S(-2) == PrevHeadword && Probe(3, U"ata") &&
        Accept_Or_Undo(WordClass == 3))
        return Plural_Hit();

    // Elatives with a possessive suffix: the owner waits in the phrase.
    word.Phrase.clear();
    if (Tail_In(7, U" sestasi sestäsi ")) word.Phrase = U"from your";
    if (Tail_In(7, U" sestani sestäni ")) word.Phrase = U"from my";
    if (Tail_In(8, U" sestanne sestänne ")) word.Phrase = U"from your";
    if (Tail_In(8, U" eistanne eistänne ")) word.Phrase = U"from your";
    if (Tail_In(8, U" sestamme sestämme ")) word.Phrase = U"from our";
    if (!word.Phrase.empty() && Probes({{7, U"nen"}, {8, U"nen"}, {7, U""}})) return Pending_Hit(word.Phrase);
    PendingWord.clear();
    LookupWord = word.Copy;
    return false;
}

constexpr EndingGate kNegatedPassiveAndLastLateEndings{
    {U" tettaneen ", U" luita lyita ", U" kaa kää ", U" tar tär "}};

bool Negated_Passive_And_Last_Rules() {
    if (Tail_In(4, U" teta tetä ") && TargetIndex > 2 && T(-1) == U"no longer"sv &&
        Probes({{3, U"a"}, {3, U"taa"}}) && Accept_Or_Undo(WordClass == 3)) {
        T(-2) = U"is no longer";
        return Tense_Hit(2);
    }
    // The perfect potential in -nee(n), -tane(en): the word is completed to
    // its full ending for the rules after this one.
    if (Tail(3) == U"nee"sv) LookupWord += U"n";
    if (Tail(4) == U"tane"sv || Tail(4) == U"täne"sv) LookupWord += U"en";
    if (!Gate_Open(kNegatedPassiveAndLastLateEndings)) return false;
    if (Tail_In(9, U" tettaneen ") && Probe(8, U"aa")) {
        Past_Form(2);
        Prefix_T(U"will be ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(5, U" luita lyita ") && Probes({{3, U"u"}, {3, U"y"}})) return Plural_Hit();
    if (Tail_In(3, U" kaa kää ") && PrevWordClass == 81 && Probe(1)) return true;
    if (Tail_In(3, U" tar tär ") && Probe(3)) {
        Suffix_T(U" female");
        return true;
    }
    return false;
}

}  // namespace

bool Stage5_Participle_Elative_And_Clitic_Rules(Stage5Word& word) {
    if (Participle_Plural_And_Elative_Rules()) return true;
    if (Perfect_Genitive_And_Clitic_Rules()) return true;
    if (Partitive_Possessive_And_Name_Rules()) return true;
    if (Participle_Case_And_Elative_Suffix_Rules(word)) return true;
    return Negated_Passive_And_Last_Rules();
}

}  // namespace quorva
