// Stage 3, second run of rules: the temporal participle ("after has
// fallen"), persons and participles, present plurals checked against their
// subject, -vansa, case forms of -nen adjectives, a word after a leading
// hyphen, ages in -vuotiaan and a given name in the genitive. At its end the
// word as it now stands becomes the saved word.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The one given name whose capitalised genitive is also a verb form
// ("toivon": I hope); between other words it stays the name.
constexpr TextView kNameGenitive = U"Toivon";
constexpr TextView kNameBaseForm = U"Toivo";

constexpr EndingGate kParticiplePersonAndCaseEndings{
    {U" duttua dyttyä ", U" kaaduttua ", U" tamme tämme ", U" nneita nneitä ", U" teita teitä ", U" peni ",
     U" ksesta ksestä ", U" sesta sestä ", U" iaan iään ", U" sta stä "}};

bool Participle_Person_And_Case_Rules() {
    if (!Gate_Open(kParticiplePersonAndCaseEndings)) return false;
    if (Tail_In(6, U" duttua dyttyä ") && Probe(6, U"taa")) {
        if (LookupWord == U"kaaduttua"sv) T(0) = U"fall";
        const TextView auxiliary = PrevPlural > 0 ? U"have" : U"has";
        Tense = 2;
        Make_Past_Form();
        Tense = 0;
        T(0) = U"after " + Text(auxiliary) + U" " + T(0);
        WordClass = 9;
        return true;
    }
    if (Tail_In(5, U" tamme tämme ") && Probe(4, U"taa")) return Pending_Hit(U"we");
    if (Tail_In(6, U" nneita nneitä ") && Probe(6, U"ta")) return Tense_Hit(3);
    if (Tail_In(5, U" teita teitä ") && Probe(5, U"ne")) return Plural_Hit();
    if (Tail_In(4, U" peni ") && Probe(4, U"ventaa")) return Tense_Hit(1);
    if (Tail_In(6, U" ksesta ksestä ") && Probe(6, U"s")) return Pending_Hit(U"from");
    if (Tail_In(5, U" sesta sestä ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(4, U" iaan iään ") && Probe(3)) return Pending_Hit(U"to");
    if (Tail_In(3, U" sta stä ") && Probes({{2, U""}, {3, U"nen"}})) return true;
    return false;
}

// The pronoun subject "he" one or two words back.
bool Plural_After_They(long back) {
    return Tail_In(3, U" vat vät ") && SourceIndex > back && Lower_Is(S(-back), U"he") &&
           Probes({{3, U"a"}, {3, U""}, {4, U"la"}, {7, U"della"}});
}

constexpr EndingGate kPresentPluralLateEndings{
    {U" vat vät ", U" sevat sevät ", U" sivat sivät ", U" iavat iävät ", U" vansa vänsä "}};

bool Present_Plural_Rules() {
    if (Plural_After_They(2)) return true;
    if (Plural_After_They(4)) return true;
    if (!Gate_Open(kPresentPluralLateEndings)) return false;
    if (Tail_In(3, U" vat vät ") && Contains(S(0), U"-") && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" vat vät ") && SourceIndex == 1 && Probe(1)) return Plural_Hit();
    if (Tail_In(5, U" sevat sevät ") && Probe(4, U"ta") && Accept_Or_Undo(WordClass == 3)) return true;
    if (Tail_In(5, U" sivat sivät ") && Probe(5, U"ta") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(5, U" iavat iävät ") && TargetIndex > 1 && Probe(4, U"ta") && Accept_Or_Undo(WordClass == 3))
        return true;
    if (Tail_In(3, U" vat vät ") && CodesEnd(U"01") && PrevPlural > 0 && Probe(3, U"a")) return true;
    if (Tail_In(3, U" vat vät ") && SourceIndex > 1 && Ends_With(S(2), U"t") && S(-1) == U", "sv &&
        Probe(3, U"a"))
        return true;
    // "...vansa": he is, she is, they are, by the subject's possessive.
    if (Tail_In(5, U" vansa vänsä ")) {
        if (Probe(3)) {
            if (PossessivePronoun == U"his"sv) PendingWord = U"he is";
            if (PossessivePronoun == U"her"sv) PendingWord = U"she is";
            if (PossessivePronoun == U"their"sv) PendingWord = U"they are";
            if (PossessivePronoun == U"its"sv) PendingWord = U"it is";
            return true;
        }
        if (Probe(2)) return true;
    }
    return false;
}

constexpr EndingGate kParticipleAndPartitiveEndings{{U" miin ", U" lleen ", U" peeseen ", U" utta yttä ",
                                                     U" ta tä ", U" mmat mmät ", U" pama pämä ",
                                                     U" aita äitä ", U" mia miä ", U" aansa äänsä "}};

bool Participle_And_Partitive_Rules() {
    if (!Gate_Open(kParticipleAndPartitiveEndings)) return false;
    // The agent participle after a noun, with another -iin word after it.
    if (CodesEnd(U"01") && Tail(4) == U"miin"sv && Ends_With(S(2), U"iin") && Probe(4, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        Suffix_T(U" by");
        return true;
    }
    if (Tail_In(5, U" lleen ") && Probe(3, U"a")) {
        Past_Form(2);
        Prefix_T(U"to have ");
        WordClass = 8;
        Tense = 0;
        return true;
    }
    if (Tail_In(7, U" peeseen ") && Probe(7, U"ve")) return Pending_Hit(U"to");
    // A passive participle in the partitive; a hit of another class is taken
    // back, so that it cannot stay in front of the hits of the later rules.
    if (Tail_In(4, U" utta yttä ") && Probes({{4, U"a"}, {5, U"a"}, {6, U"ttaa"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Participle_As(3, 5);
        return true;
    }
    if (Tail_In(2, U" ta tä ") && Probe(1, U"taa")) return true;
    if (Tail_In(4, U" mmat mmät ") && Probe(4, U"n")) return true;
    if (Tail_In(4, U" pama pämä ") && Probe(4, U"ata")) return Tense_Hit(3);
    if (Tail_In(4, U" aita äitä ") && Probe(3, U"a")) return Plural_Hit();
    if (Tail_In(3, U" mia miä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(5, U" aansa äänsä ") && Probe(4)) return Pending_Hit(PossessivePronoun);
    return false;
}

bool Elative_And_Genitive_Participle_Rules() {
    if (Tail_In(3, U" sta stä ") && PrevPendingWord.empty() && PrevWordClass == 5 && Probe(2)) return true;
    if (Tail_In(3, U" sta stä ") && S(1) != U" "sv && Probe(3)) return Pending_Hit(U"from");
    if (Tail_In(5, U" aista äistä ") && Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5)) return true;
    if (Tail_In(3, U" sta stä ") && CodesEnd(U"05") && TagAt(TargetIndex - 1) == U"Nu"sv && Probe(3, U"nen"))
        return true;
    // A participle in the genitive plural: "be born" loses its "be".
    if (Tail_In(6, U" neiden ") && Probes({{6, U"da"}, {6, U"a"}}) && Accept_Or_Undo(WordClass == 3)) {
        if (Starts_With(T(0), U"be ")) {
            T(0) = Replace_Word(T(0), U"be ", U"");
            WordClass = 5;
        } else {
            Participle_As(3, 5);
        }
        return Genitive_Hit();
    }
    if (Tail_In(4, U" vioi viöi ") && Probe(0, U"da") && Accept_Or_Undo(WordClass == 3)) return Plural_Hit();
    if (Tail_In(5, U" aavat äävät ") && CodesEnd(U"01") && PrevPlural > 0 &&
        Probes({{4, U"ta"}, {3, U"da"}}) && Accept_Or_Undo(WordClass == 3))
        return true;
    // A plural before another word in -t; a verb is "you".
    if (!Tail_In(3, U" vat vät ") && Ends_With(S(2), U"t") && Ends_With(S(0), U"t") && Probe(1)) {
        if (WordClass < 3 || WordClass == 5) return Plural_Hit();
        if (WordClass == 3) return Pending_Hit(U"you");
        Undo_Keeping_Class();
    }
    return false;
}

bool Stem_Hyphen_Age_And_Name_Rules() {
    if (Tail_Inside(3, U" den ") && Probe(3, U"si")) return Genitive_Hit();
    if (Tail_Inside(6, U" tomiin tömiin ") && Probe(6, U"on")) return Pending_Hit(U"to");
    if (Tail_Inside(4, U" hien lien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_Inside(5, U" detut detyt ") && Probe(4, U"uttaa")) return Tense_Hit(3);
    if (Tail_Inside(5, U" tomia tömiä ") && Probe(5, U"on")) return true;
    // A word after a leading hyphen; it stays without the hyphen when it is
    // not found.
    if (Starts_With(LookupWord, U"-") && !Contains(LookupWord, U" ") && TargetIndex > 1) {
        LookupWord.erase(0, 1);
        if (Probe(0)) return true;
    }
    // "5-vuotiaan": the number and its hyphen stay in front.
    if (Tail(9) == U"-vuotiaan"sv) {
        Emit(Left(LookupWord, Len(LookupWord) - 8) + U"year-old");
        WordClass = 5;
        return Genitive_Hit();
    }
    if (S(0) == kNameGenitive && TargetIndex > 1) {
        Emit(kNameBaseForm);
        WordClass = 2;
        return Genitive_Hit();
    }
    return false;
}

}  // namespace

bool Stage3_Participle_Subject_And_Name_Rules(Stage3Word& word) {
    if (Participle_Person_And_Case_Rules()) return true;
    if (Present_Plural_Rules()) return true;
    if (Participle_And_Partitive_Rules()) return true;
    if (Elative_And_Genitive_Participle_Rules()) return true;
    if (Stem_Hyphen_Age_And_Name_Rules()) return true;

    // From here on the word is set back to this form: without the leading
    // hyphen that the rule above dropped. Stage 4 takes it up too.
    word.SavedWord = LookupWord;
    SavedProbeWord = LookupWord;
    return false;
}

}  // namespace quorva
