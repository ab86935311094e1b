// Stage 7, fourth run of rules: plural genitives, elatives with a possessive
// suffix ("from", the subject's possessive), -sta sent to the case-ending
// analysis in the contexts that make it an elative, plural stems after a
// number, the past "I" form -oin, the comparative partitive -mpaa ("more"),
// adessives after an adessive word, a capitalised word in -nen after a
// capitalised word (a proper name), and "palkkaa" after a genitive.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kGenitiveAndElativeSuffixEndings{
    {U" kein ", U" miehen ", U" staan stään ", U" eistään eistaan ",
     U" aistaan eistaan eistään oistaan öistään ", U" isin ", U" eneet ", U" tena "}};

bool Genitive_And_Elative_Suffix_Rules() {
    if (!Gate_Open(kGenitiveAndElativeSuffixEndings)) return false;
    if (W_Ends(U"kein") && Probe(4, U"e")) return Genitive_Hit(true);
    if (W_Ends(U"miehen") && Probe(3, U"s")) return Genitive_Hit();
    if (Tail_In(5, U" staan stään ") && Probes({{4, U""}, {5, U"psi"}}))
        return Pending_Hit(PossessivePronoun);
    if (Tail_In(7, U" eistään eistaan ") && Probe(7, U"ki")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(7, U" aistaan eistaan eistään oistaan öistään ") &&
        Probes({{7, U"a"}, {7, U"ka"}, {6, U""}, {6, U"a"}})) {
        if (T(0) == U"country"sv) T(0) = U"land";
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (W_Ends(U"isin") && Probe(1)) return Genitive_Hit();
    if (W_Ends(U"eneet") && Probes({{4, U"a"}, {5, U"aa"}})) {
        if (WordClass == 3) return Tense_Hit(2);
        Undo_Hit();
    }
    if (W_Ends(U"tena") && Probe(4)) return Pending_Hit(U"as");
    return false;
}

// -sta/-stä: the case-ending analysis where the context makes the word an
// elative (a compound part, a hyphened word after an auxiliary, after "osa",
// a function word or a genitive, at the end of the sentence, after a verb).
bool Elative_Through_Case_Analysis() {
    const bool sta = Tail_In(3, U" sta stä ");
    if (sta && CompoundSplitting2 > 0 && Case_Probe()) return true;
    if (sta && CodesEnd(U"95") && InStr(S(0), U"-") > 0 && Case_Probe()) return true;
    if (sta && !Whole_Word(U"osta") && TargetIndex > 1) {
        if (SourceIndex > 4 && PrevWordClass != 3 && (S(-4) == U"ei"sv || S(-4) == U"miksei"sv) &&
            Probe(0, U"a"))
            return true;
        if ((S(-2) == U"osa"sv || CodesEnd(U"09") || Gen(-1) > 0 || SourceIndex + 2 >= SourceCount) &&
            Case_Probe())
            return true;
        if (CodesEnd(U"05") && Word_Tail_In(PrevHeadword, 5, U" einen ainen äinen linen ") && Probe(2))
            return true;
    }
    if (sta && PrevWordClass == 3 && Case_Probe()) return true;
    if (Tail_In(6, U" tuista tyistä ") && Case_Probe()) return true;
    return false;
}

constexpr EndingGate kPluralStemAndPastLateEndings{
    {U" aa ää ", U" kki ", U" vuodet ", U" kaita ", U" jen ", U" oin ", U" eisiin ", U" enen "}};

bool Plural_Stem_And_Past_Rules() {
    if (W_Ends(U"oihin") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (W_Ends(U"mien") && Probe(3, U"et")) return Genitive_Hit(true);
    if (SourceIndex > 2 && Value_Skipping_Blanks(S(-2)) > 0 && Noun_Stem_Probe(7, 0)) return true;
    if (!Gate_Open(kPluralStemAndPastLateEndings)) return false;
    // -aa after a noun: any hit ends; only a verb is plural.
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && Probe(1)) {
        if (WordClass == 3) Plural = 1;
        return true;
    }
    if (W_Ends(U"kki") && Probe(0, U"a")) return Tense_Hit(1);
    if (W_Ends(U"vuodet") && Probe(3, U"si")) return Plural_Hit();
    if (W_Ends(U"kaita") && Probe(5, U"as")) return Plural_Hit();
    if (W_Ends(U"jen") && Probe(3, U"i")) return Genitive_Hit();
    if (Tail_In(3, U" oin ") && Probe(2, U"a")) {
        Tense = 1;
        return Pending_Hit(U"I");
    }
    if (W_Ends(U"oin") && Probe(3, U"a")) return Genitive_Hit();
    if (W_Ends(U"eisiin") && Noun_Stem_Probe(9, 0)) return true;
    if (W_Ends(U"enen") && Noun_Stem_Probe(1, 0)) return true;
    return false;
}

// -mpaa: a comparative partitive, "more"; found through "taa" it is a
// passive participle.
bool Comparative_Partitive() {
    if (!Tail_In(4, U" mpaa mpää ")) return false;
    if (Probe(2, U"i")) return true;
    if (Probe(4) || Noun_Stem_Probe(5, 4) || Noun_Stem_Probe(5, 4)) return Pending_Hit(U"more");
    if (Probe(5, U"taa")) {
        Tense = 3;
        return Pending_Hit(U"more");
    }
    return false;
}

// -llaan after an adessive adjective: the first word of the previous
// translation goes before this one.
bool Adessive_After_Adessive() {
    if (!(Tail_In(5, U" llaan llään ") && TargetIndex > 1 && SourceIndex > 2)) return false;
    if (!(Source_Ends(-2, 3, U" lla llä ") && PrevWordClass == 5)) return false;
    if (!PrevPendingWord.empty()) Probe(5);
    if (Hit() || Noun_Stem_Probe(6, 5)) {
        const long blank = InStr(T(-2), U" ");
        return Pending_Hit(Left(T(-2), blank));
    }
    return false;
}

}  // namespace

bool Stage7_Elative_Plural_Stem_And_Name_Rules(Stage7Word&) {
    if (Genitive_And_Elative_Suffix_Rules()) return true;
    if (Elative_Through_Case_Analysis()) return true;
    if (Plural_Stem_And_Past_Rules()) return true;
    if (Comparative_Partitive()) return true;
    if (Adessive_After_Adessive()) return true;
    if (Tail_In(4, U" laan lään ") && Noun_Stem_Probe(1, 0)) return true;
    // A capitalised word in -nen after a capitalised word: a proper name,
    // written as it stands.
    if (Upper_Start(S(0)) && InStr(LookupWord, U" ") == 0 && TargetIndex > 1 && Upper_Start(S(-2)) &&
        W_Ends(U"nen")) {
        Emit(LookupWord);
        WordClass = 2;
        return true;
    }
    if (Whole_Word(U"palkkaa") && TargetIndex > 1 && Gen(-1) > 0) {
        Emit(U"salary");
        WordClass = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
