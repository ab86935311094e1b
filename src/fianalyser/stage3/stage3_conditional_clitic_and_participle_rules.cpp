// Stage 3, third run of rules: an elative after "not", present plurals after
// "jotkut" and "he", a noun that is also a surname, agent participles after
// a genitive, conditionals with -kin, illatives of participles, a run of
// rules on passive forms without their -kin, and the conditional.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A common noun that is also a frequent surname: capitalised, its genitive
// stays the name.
constexpr TextView kSurnameGenitive = U"koivun";
constexpr TextView kSurname = U"Koivu";

constexpr EndingGate kSubjectSurnameAndParticipleEndings{
    {U" sta stä ", U" vat vät ", U" Päivää ", U" massa mässä ", U" isitkin isitkin ", U" isinkin isinkin ",
     U" aamat äämät ", U" min ", U" ttuun ttyyn ", U" mia miä ", U" ien ", U" koivun "},
    {{2, U"aaää"}, {7, U" oimista öimistä "}}};

bool Subject_Surname_And_Participle_Rules() {
    if (!Gate_Open(kSubjectSurnameAndParticipleEndings)) return false;
    if (DeferredVerb == U"not"sv && Tail_In(3, U" sta stä ") && Probe(0, U"a")) return true;
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 && In_List_Lower(S(-2), U" jotkut he ") && Probe(3, U"a"))
        return true;
    if (Capital_Proof(S(0)) && LookupWord == kSurnameGenitive) {
        Emit(kSurname);
        WordClass = 2;
        return true;
    }
    if (LookupWord == U"Päivää"sv && Probe(1)) return true;
    // An agent participle in the inessive after a genitive.
    if (CodesEnd(U"01") && Tail_In(5, U" massa mässä ") && Gen(-1) > 0 && Probe(5, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        Tense = 3;
        return Pending_Hit(U"in");
    }
    if (Tail_In(7, U" isitkin isitkin ") && Probe(7, U"a")) return Pending_Hit(U"you would also");
    if (Tail_In(7, U" isinkin isinkin ") && Probe(7, U"a")) return Pending_Hit(U"i would also");
    if (Tail_In(5, U" aamat äämät ") && Probe(4, U"ta")) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Tail_In(3, U" min ") && Probe(3, U"n")) return Pending_Hit(U"with");
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää") && Gen(-1) > 0 && Probe(1)) return true;
    if (Tail_Inside(7, U" oimista öimistä ") && Probe(4, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" ttuun ttyyn ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Participle_As(2, 5);
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" mia miä ") && Probes({{1, U""}, {2, U"a"}, {3, U"n"}})) return Plural_Hit();
    if (Tail_In(3, U" ien ") && Probes({{2, U""}, {3, U"a"}})) return Genitive_Hit(true);
    return false;
}

constexpr EndingGate kPassiveWithoutKinEndings{{U" ttamasta ttämästä ", U" eista eistä ", U" pit "},
                                               {{2, U"aaää"}}};

// Rules on a passive form without its final -kin.
bool Passive_Rules_Without_Kin() {
    if (!Gate_Open(kPassiveWithoutKinEndings)) return false;
    if (Tail_In(8, U" ttamasta ttämästä ") && Probe(5, U"a")) {
        IngForm = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" eista eistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" pit ") && Probe(2, U"pi")) return Plural_Hit();
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && Tail_Inside(2, U"aaää") && Probe(1))
        return Plural_Hit();
    return false;
}

constexpr EndingGate kPluralParticipleAndConditionalEndings{
    {U" vat vät ", U" si ", U" aisi äisi ", U" vatkin vätkin ", U" tkin "},
    {{3, U" oen öen "},
     {3, U" lun lyn "},
     {3, U" via viä "},
     {6, U" sethan sethän "},
     {3, U" ven "},
     {7, U" nettuun nettyyn "},
     {2, U"aaää"}}};

bool Plural_Participle_And_Conditional_Rules() {
    if (!Gate_Open(kPluralParticipleAndConditionalEndings)) return false;
    if (CodesEnd(U"01") && Tail_In(3, U" vat vät ") && (!PrevPendingWord.empty() || Gen(-1) > 0) && Probe(1))
        return Plural_Hit();
    // The instructive of the second infinitive ("katsoen"): by looking.
    if (Tail_Inside(3, U" oen öen ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"by ");
        return true;
    }
    if (Tail_Inside(3, U" lun lyn ") && Probe(2, U"a")) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_Inside(3, U" via viä ") && Probe(1)) return Plural_Hit();
    if (Tail_Inside(6, U" sethan sethän ") && Probe(6, U"nen")) return Plural_Hit();
    if (Tail_Inside(3, U" ven ") && Probe(2, U"a")) return Genitive_Hit();
    if (Tail_Inside(7, U" nettuun nettyyn ") && Probes({{7, U"ta"}, {7, U"taa"}})) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    // "3 päivää": a partitive after a number is a plural.
    if (Tail_Inside(2, U"aaää") && SourceIndex > 2 && Number_Of(S(-2)) > 0 && Probe(1)) return Plural_Hit();
    if (Tail_In(2, U" si ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(4, U" aisi äisi ") && Probes({{3, U"ta"}, {4, U"ta"}})) return Pending_Hit(U"would");
    if (Tail_In(6, U" vatkin vätkin ") && Probes({{6, U""}, {6, U"a"}}) && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"also");
    if (Tail_In(4, U" tkin ") && Probes({{4, U"a"}, {4, U""}})) {
        if (WordClass == 3) return Pending_Hit(U"you");
        Plural = 1;
        return Pending_Hit(U"also");
    }
    return false;
}

}  // namespace

bool Stage3_Conditional_Clitic_And_Participle_Rules(Stage3Word& word) {
    if (Subject_Surname_And_Participle_Rules()) return true;

    if (Tail_In(9, U" tetaankin tetäänkin detaankin detäänkin netaankin netäänkin "))
        LookupWord.resize(LookupWord.size() - 3);
    if (Passive_Rules_Without_Kin()) return true;
    LookupWord = word.SavedWord;

    return Plural_Participle_And_Conditional_Rules();
}

}  // namespace quorva
