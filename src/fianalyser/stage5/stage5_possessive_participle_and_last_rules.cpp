// Stage 5, last rules: plural and genitive forms, third-person possessive
// suffixes on participles and nouns ("to", "to be", the possessive), active
// and passive past participles ("is", "are", "be"), the instructive -malla
// ("with", "by "), agent participles that agree with the next word, and the
// most general endings in -n, -t and -a.
#include "fianalyser/stage5/stage5_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kPluralGenitiveAndIllativeEndings{
    {U" met ", U" men ", U" aamme äämme ", U" oinen ", U" oiden öiden ", U" impien ", U" hinsa hinsä ",
     U" vansa vänsä ", U" mien ", U" maa mää ", U" koi köi ", U" sekin ", U" nnut nnyt ",
     U" lostaan löstään ", U" dit ", U" mista mistä "}};

bool Plural_Genitive_And_Illative_Rules() {
    if (!Gate_Open(kPluralGenitiveAndIllativeEndings)) return false;
    if (Tail_In(3, U" met ") && Probes({{1, U"n"}, {2, U"i"}})) return Plural_Hit();
    if (Tail_In(3, U" men ") && Probe(2, U"i")) return Genitive_Hit();
    if (Tail_In(5, U" aamme äämme ") && Probe(4, U"ta")) return Pending_Hit(U"we");
    if (Tail_In(5, U" oinen ") && Probe(4)) {
        WordClass = 5;
        return true;
    }
    if (Tail_In(5, U" oiden öiden ") && Probes({{4, U""}, {5, U"a"}, {5, U"ka"}})) return Genitive_Hit(true);
    if (Tail_In(6, U" impien ") && Probe(6, U"empi")) return Genitive_Hit(true);
    if (Tail_In(5, U" hinsa hinsä ")) {
        if (Probe(5)) Accept_Or_Undo(WordClass != 3);
        if (Hit() || Noun_Stem_Probe(1, 5) || Noun_Stem_Probe(2, 5) || Noun_Stem_Probe(5, 5) ||
            Noun_Stem_Probe(6, 5))
            return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" vansa vänsä ") && Probe(3) && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"to be");
    if (Tail_In(4, U" mien ") && TargetIndex > 1 && Gen(-1) > 0 && Probe(2, U"nen"))
        return Genitive_Hit(true);
    if (Tail_In(3, U" maa mää ")) {
        if (TargetIndex > 1 && Gen(-1) > 0 && Probe(1)) return true;
        if (Probe(1, U"ta")) return Plural_Hit();
    }
    if (Tail_In(3, U" koi köi ") && Probe(2, U"aa")) return Tense_Hit(1);
    if (Tail_In(5, U" sekin ") && Probe(4, U"i")) return Pending_Hit(U"also");
    if (Tail_In(4, U" nnut nnyt ") && Probes({{2, U"a"}, {4, U"ta"}})) return Tense_Hit(2);
    if (Tail_In(7, U" lostaan löstään ") && Probe(6, U"ko")) return Pending_Hit(U"from");
    if (Tail_In(3, U" dit ") && Probe(3, U"ti")) return Plural_Hit();
    if (CodesEnd(U"03") && Tail_In(5, U" mista mistä ") && Probe(5, U"n")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    return false;
}

constexpr EndingGate kPastParticipleEndings{{U" nutta nyttä ", U" nut nyt lut lyt ", U" ksia ksiä ",
                                             U" dan dän ", U" aasta äästä ", U" vat vät ",
                                             U" ttomalla ttömällä "}};

bool Past_Participle_Rules() {
    if (!Gate_Open(kPastParticipleEndings)) return false;
    if (Tail_In(5, U" nutta nyttä ") && Probes({{5, U"a"}, {5, U"a"}, {4, U"aa"}, {5, U"taa"}}))
        return Tense_Hit(2);
    if (Tail_In(3, U" nut nyt lut lyt ") && Probes({{3, U"a"}, {2, U"a"}, {1, U"aa"}})) return Tense_Hit(2);
    if (Tail_In(5, U" nutta nyttä ") && (Probe(6, U"ttaa") || Verb_Stem_Probe(4, 2))) return Tense_Hit(2);
    if (Tail_In(5, U" nutta nyttä ") && Verb_Stem_Probe(4, 2)) return Tense_Hit(2);
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(3, U" dan dän ") && Probe(2, U"e")) return Genitive_Hit();
    if (Tail_In(5, U" aasta äästä ") && Probe(0, U"a")) return true;
    if (CodesEnd(U"01") && Tail_In(3, U" vat vät ") &&
        ((Right(S(-2), 1) == U"t"sv && PrevPlural > 0) || Contains(T(-1), U" and ")) &&
        Probes({{3, U"a"}, {3, U"da"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Tail_In(8, U" ttomalla ttömällä ") && Probe(7, U"on") && Accept_Or_Undo(WordClass == 5))
        return Pending_Hit(U"in");
    return false;
}

// "-malla": "with" a comparative, the case-ending analysis before "on" or
// "oli", or "by " and the -ing form of a verb.
bool Instructive_Malla() {
    if (!Tail_In(5, U" malla mällä ")) return false;
    if (Probe(5, U"pi") && Accept_Or_Undo(WordClass == 5)) return Pending_Hit(U"with");
    if (InList(S(2), U" on oli ") && Case_Probe()) return true;
    if (!CodesEnd(U"01") && !Tail_In(8, U" ttamalla ttämällä ")) Probe(3);
    if (!Hit()) Probes({{6, U"ata"}, {5, U"a"}});
    if (!Hit()) Verb_Stem_Probe(1, 5);
    if (!Accept_Or_Undo(WordClass == 3)) return false;
    Ing_Form();
    Prefix_T(U"by ");
    IngForm = 0;
    WordClass = 81;
    return true;
}

// "-ketaan": a present passive, "is" or "are" by the word before.
bool Passive_Is_Or_Are(long cut, TextView ending) {
    if (!Probe(cut, ending)) return false;
    Tense = 2;
    return Pending_Hit(PrevPlural == 0 ? U"is" : U"are");
}

constexpr EndingGate kGeneralEndingEndings{
    {U" mien ", U" net ", U" oissaan öissään ", U" teita teitä ", U" llen ", U" den ",
     U" jaansa jäänsä taansa täänsä ", U" athan äthän ", U" detaan detään netaan netään ", U" taan tään ",
     U" semassa semässä ", U" man män "},
    {{1, U"n"},
     {7, U" vissaan vissään "},
     {6, U" ksesta ksestä "},
     {5, U" tensa tensä "},
     {6, U" ketaan ketään "},
     {6, U" retaan retään "},
     {4, U" ttua ttyä "},
     {3, U"jen"},
     {4, U"rten"},
     {3, U" vat vät "},
     {1, U"t"},
     {1, U"aä"}}};

bool General_Ending_Rules() {
    if (!Gate_Open(kGeneralEndingEndings)) return false;
    if (Tail_In(4, U" mien ") && Probe(2, U"nta")) return Genitive_Hit();
    if (Tail_In(3, U" net ") && Probe(2, U"i")) return Plural_Hit();
    if (Tail_Inside(1, U"n") && Probe(1) && Accept_Or_Undo(WordClass != 3)) return Genitive_Hit();
    if (Tail_Inside(7, U" vissaan vissään ") && Probe(6, U"a")) {
        Plural = 1;
        return Pending_Hit(U"in");
    }
    if (Tail_Inside(6, U" ksesta ksestä ") && Probe(6, U"s")) return Pending_Hit(U"from");
    if (Tail_Inside(5, U" tensa tensä ") && Probe(5, U"s")) return Pending_Hit(PossessivePronoun);
    if (Tail_Inside(6, U" ketaan ketään ") && Passive_Is_Or_Are(5, U"aa")) return true;
    if (Tail_Inside(6, U" retaan retään ") && Passive_Is_Or_Are(6, U"taa")) return true;
    if (Tail_Inside(4, U" ttua ttyä ") && Probe(3, U"a")) {
        Participle_Of_Class(5);
        return true;
    }
    if (Tail_Inside(3, U"jen") && Probe(3)) return Genitive_Hit(true);
    if (Tail_Inside(4, U"rten") && Probe(3, U"i")) return Genitive_Hit();
    if (Tail_In(7, U" oissaan öissään ") && Probe(7, U"pa")) {
        Plural = 1;
        return Pending_Hit(U"in");
    }
    if (Tail_In(5, U" teita teitä ") && Probe(5, U"de")) return Plural_Hit();
    if (Tail_Inside(3, U" vat vät ") && SourceIndex > 2 && Lower_Is(S(-2), U"jotka") &&
        Probes({{3, U"a"}, {3, U"ta"}, {4, U"ta"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Tail_Inside(1, U"t") && !Tail_Inside(3, U" vat vät ") && Probe(1) && Accept_Or_Undo(WordClass != 3))
        return Plural_Hit();
    if (Tail_Inside(1, U"aä") && Probe(1) && Accept_Or_Undo(WordClass < 3)) return true;
    if (Tail_In(4, U" llen ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(3, U" den ") && Probe(3) && Accept_Or_Undo(WordClass == 5)) return Genitive_Hit();
    if (Tail_In(6, U" jaansa jäänsä taansa täänsä ") && Probe(4) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(PossessivePronoun);
    if (Tail_In(5, U" athan äthän ") && Probe(5, U"taa") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"you");
    if (Tail_In(6, U" detaan detään netaan netään ") && Probe(6, U"taa") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"be");
    }
    if (Tail_In(4, U" taan tään ") && CompoundSplitting == 0 && Probe(4, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"be");
    }
    if (Tail_In(4, U" mien ") && Probe(3, U"en")) return Genitive_Hit(true);
    if (Tail_In(7, U" semassa semässä ") && Probes({{6, U"taa"}, {6, U"ta"}})) {
        Tense = 3;
        return Pending_Hit(U"in");
    }
    if (Tail_In(3, U" man män ") && Probe(1)) return Genitive_Hit();
    return false;
}

bool Participle_Agent_And_Elative_Rules(Stage5Word& word) {
    // "-mat" after a genitive: a participle as a plural adjective.
    if (Tail_In(3, U" mat mät ")) {
        if (CodesEnd(U"01") && Gen(-1) > 0 && Probe(3, U"a")) {
            Tense = 3;
            Make_Past_Form();
            Tense = 0;
            WordClass = 5;
            return Plural_Hit();
        }
        if (Probe(3, U"ja")) return Plural_Hit();
    }
    if (Tail_In(5, U" vansa vänsä ") && Probe(3) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(PossessivePronoun);
    if (Tail_In(5, U" uista yistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(4, U" nnut nnyt ") && Probe(4, U"a")) return Tense_Hit(2);
    // An agent participle after a genitive, agreeing in case with the next
    // word: the verb with " by".
    word.Number = 0;
    if (CodesEnd(U"01") && Gen(-1) > 0) {
        if (Tail_In(5, U" massa mässä ") && Word_Tail_In(S(2), 3, U" ssa ssä ")) word.Number = 1;
        if (Tail_In(5, U" masta mästä ") && Word_Tail_In(S(2), 3, U" sta stä ")) word.Number = 1;
    }
    if (word.Number > 0 && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Tail_In(3, U" sta stä ") && (S(2) == U"ja"sv || PrevWordClass == 3)) {
        if (Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"from");
        if (Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5)) return true;
    }
    if (Tail_In(5, U" malla mällä ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    return false;
}

}  // namespace

bool Stage5_Possessive_Participle_And_Last_Rules(Stage5Word& word) {
    if (Plural_Genitive_And_Illative_Rules()) return true;
    if (Past_Participle_Rules()) return true;
    if (Instructive_Malla()) return true;
    if (General_Ending_Rules()) return true;
    return Participle_Agent_And_Elative_Rules(word);
}

}  // namespace quorva
