// Stage 5, first rules: genitive and plural forms (-den, -tien, -koiden,
// -nneiden, -ten), the comitative with "with", allatives with "to", elatives
// with "from", the passive (after a clitic -han/-pas is cut off), the
// conditional with its persons ("would", "i would", "you would", "we
// would") and the possessive suffixes -ni and -si ("my", "your").
#include "fianalyser/stage5/stage5_rules.h"
#include "runtime/yield.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kGenitivePluralAndElativeEndings{
    {U" siensa siensä ", U" kutun kytyn ", U" keille ", U" den ", U" oista öistä ", U" tien ",
     U" koiden köiden ", U" posta pöstä ", U" toista töistä ", U" tu ty ", U" tuja tyjä ", U" mista mistä "},
    {{4, U" pasi päsi "},
     {5, U" htyjä "},
     {4, U" kien "},
     {3, U" ten "},
     {7, U" nneiden "},
     {6, U" illeen "}}};

bool Genitive_Plural_And_Elative_Rules() {
    if (!Gate_Open(kGenitivePluralAndElativeEndings)) return false;
    if (Tail_In(6, U" siensa siensä ") && Probe(6, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"with");
    }
    if (Tail_In(5, U" kutun kytyn ") && Probe(4, U"kua")) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    if (Tail_In(6, U" keille ") && Probe(5, U"ke")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" den ") && Probes({{3, U"ti"}, {3, U"to"}})) return Genitive_Hit();
    if (CodesEnd(U"95") && Tail_In(5, U" oista öistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(4, U" tien ") && Probe(3, U"ti")) return Genitive_Hit();
    if (Tail_In(6, U" koiden köiden ") && Probes({{5, U"ko"}, {4, U""}})) return Genitive_Hit(true);
    if (Tail_Inside(4, U" pasi päsi ") && Probe(4, U"vata")) return Tense_Hit(1);
    if (Tail_Inside(5, U" htyjä ") && Probe(4, U"dä")) return Tense_Hit(3);
    if (Tail_Inside(4, U" kien ") && Probe(3, U"ä")) return Genitive_Hit(true);
    if (Tail_Inside(3, U" ten ")) {
        if (Probes({{3, U""}, {3, U"i"}, {4, U"nen"}})) return Genitive_Hit(true);
        if (Probe(2, U"a")) return Pending_Hit(U"when");
    }
    if (Tail_Inside(7, U" nneiden ") && Probe(7, U"ta")) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_Inside(6, U" illeen ") && Probe(6)) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" posta pöstä ") && Probes({{4, U"o"}, {4, U"po"}})) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" toista töistä ") && Len(LookupWord) > 9 && Probe(3, U"nen")) return true;
    if (Tail_In(5, U" oista öistä ") && Probes({{4, U""}, {5, U"a"}, {5, U"pa"}})) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(2, U" tu ty ")) {
        if (Probe(2, U"da")) return Tense_Hit(3);
        if (Probe(0, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
    }
    if (Tail_In(4, U" tuja tyjä ") && Probe(2)) return Plural_Hit();
    // An agent participle before an elative, after a genitive: "by".
    if (Tail_In(5, U" mista mistä ") && Source_Ends(2, 3, U" sta stä ") && TargetIndex > 1 && Gen(-1) > 0 &&
        Probe(5, U"a")) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    return false;
}

// A clitic -han/-hän/-pas/-päs is cut off, and the passive is read from
// the word without it; "otetaan" is left to the later rules.
bool Clitic_And_Passive_Rules(Stage5Word& word) {
    // "that not ... -eta": the negation waits for the verb.
    if (Tail_In_Before(3, U" eta etä ") && TargetIndex > 3 && Lower_Is(T(-3), U"that not")) {
        T(-3) = U"that";
        DeferredVerb = U"not";
    }
    if (DeferredVerb == U"not"sv && Tail_In_Before(3, U" eta etä ")) Extend_Passive();
    if (Tail_In(3, U" han hän pas päs ")) {
        Cut_Word(3);
        if (Probe(0)) return true;
    }
    if (LookupWord != U"otetaan"sv && Tail_In(4, U" taan tään dään daan laan lään ")) {
        if (Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
            PendingWord = U"is";
            return Tense_Hit(2);
        }
        Noun_Stem_Probe(1, 0);
        Yield_To_Window();
        if (!Hit()) Passive_Probe();
        if (Hit() && WordClass == 3) {
            if (T(0) == U"wait"sv) T(0) = U"expect";
            return true;
        }
        Undo_Keeping_Class();
        LookupWord = word.Copy;
    }
    LookupWord = word.Copy;
    return false;
}

constexpr EndingGate kPossessivePluralAndParticipleEndings{
    {U" takaan täkään ", U" eensa eensä ", U" dun dyn ", U" sta stä ", U" ivat ivät ", U" vat vät ",
     U" itaan itään ", U" lut lyt ", U" teita teitä ", U" t ", U" vat vät eet ", U" vet ", U" iseen ",
     U" kseeni kseesi ", U" telisi ", U" kasi käsi "}};

bool Possessive_Plural_And_Participle_Rules() {
    if (!Gate_Open(kPossessivePluralAndParticipleEndings)) return false;
    if (Tail_In(6, U" takaan täkään ") && Probes({{4, U"a"}, {5, U"taa"}})) return true;
    if (Tail_In(5, U" eensa eensä ") && Probe(4)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(3, U" dun dyn ") && Probes({{3, U"tu"}, {3, U"tu"}})) return Genitive_Hit();
    // "from X and ...sta": the second elative of a pair.
    if (CodesEnd(U"0109") && Tail_In(3, U" sta stä ") && T(-1) == U"and"sv &&
        Lower_Is(Left(T(-3), 5), U"from ") && Probe(3))
        return Pending_Hit(U"from");
    if (CodesEnd(U"01") && Tail_In(4, U" ivat ivät ") && Ends_With(S(-2), U"t") && PrevPlural > 0 &&
        Probes({{4, U"aa"}, {4, U"la"}}))
        return Tense_Hit(1);
    if (Tail_In(3, U" vat vät ") && SourceIndex < 3) {
        if (Probe(1)) return true;
        if (Probe(3, U"a")) {
            IngForm = 1;
            return true;
        }
    }
    if (Tail_In(5, U" itaan itään ") && Probe(5, U"u")) {
        Plural = 1;
        return Pending_Hit(U"to its");
    }
    if (Tail_In(3, U" lut lyt ")) {
        if (Probe(1)) return Plural_Hit();
        if (PrevWordClass != 95 && Probe(1)) return Plural_Hit();
        if (Probes({{2, U"a"}, {2, U"la"}})) return Tense_Hit(2);
    }
    if (Tail_In(5, U" teita teitä ") && Probes({{5, U"ne"}, {5, U"e"}}) && Accept_Or_Undo(WordClass < 3))
        return Plural_Hit();
    if (Tail_In(3, U" sta stä ") && SourceIndex > 2 && S(-2) == U"osuus"sv && Probe(3))
        return Pending_Hit(U"of");
    if (Tail_In(3, U" sta stä ") && SourceIndex == 1 && Probe(0, U"a") && Accept_Or_Undo(WordClass == 3))
        return true;
    // A word in -t: "you" with a verb, else a plural.
    if (Tail_In(1, U" t ") && !Tail_In(3, U" vat vät eet ") && Probe(1)) {
        if (WordClass == 3) return Pending_Hit(U"you");
        return Plural_Hit();
    }
    if (Tail_In(3, U" vet ") && Probe(3, U"pi")) return Plural_Hit();
    if (Tail_In(5, U" iseen ") && Probe(4, U"nen")) return Pending_Hit(U"for");
    if (Tail_In(6, U" kseeni kseesi ") && Probe(6, U"s"))
        return Pending_Hit(Tail(2) == U"ni"sv ? U"to my" : U"to your");
    if (Tail_In(6, U" telisi ") && Probe(6, U"della") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"would");
    if (Tail_In(4, U" kasi käsi ") && Probe(4, U"ata")) return Tense_Hit(1);
    return false;
}

// The conditional -isi with its person: "isin", "isit" and "isimme" are cut
// down to "isi", and the person's "would" waits in the phrase.
bool Conditional_Person(Stage5Word& word) {
    word.Phrase = U"would";
    if (Tail(4) == U"isin"sv) {
        Cut_Word(1);
        word.Phrase = U"i would";
    }
    if (Tail(4) == U"isit"sv) {
        Cut_Word(1);
        word.Phrase = U"you would";
    }
    if (Tail(6) == U"isimme"sv) {
        Cut_Word(3);
        word.Phrase = U"we would";
    }
    if (Tail_In(3, U" isi ")) {
        if (Probe(2, U"a")) return Tense_Hit(1);
        if (Probes({{3, U"ta"}, {3, U"a"}, {3, U""}, {3, U"taa"}, {3, U"ea"}, {3, U"ia"}, {5, U"la"}}) &&
            Accept_Or_Undo(WordClass == 3))
            return Pending_Hit(word.Phrase);
    }
    LookupWord = word.Copy;
    return false;
}

bool Not_Ksi() {
    return !Tail_In(3, U" ksi ");
}

constexpr EndingGate kPossessiveSuffixEndings{
    {U" si ", U" jeni ", U" ni ", U" ni si ", U" stani stäni stasi stäsi "}};

// The possessive suffixes -si and -ni, against a past in -si.
bool Possessive_Suffix_Rules() {
    if (!Gate_Open(kPossessiveSuffixEndings)) return false;
    if (Tail_In(2, U" si ") && Not_Ksi() && TargetIndex > 2) {
        if (Probe(0, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
        if (Probes({{2, U"ta"}, {2, U"a"}, {4, U"rata"}}) && Accept_Or_Undo(WordClass == 3))
            return Tense_Hit(1);
    }
    if (Tail_In(2, U" si ") && Not_Ksi()) {
        if (Probe(2)) return Pending_Hit(U"your");
        if (!CodesEnd(U"01") && Probe(0, U"a")) return true;
        if (Probes({{0, U"a"},
                    {2, U"ta"},
                    {1, U"ta"},
                    {2, U"a"},
                    {2, U"taa"},
                    {4, U"vuta"},
                    {4, U"rata"},
                    {4, U"data"},
                    {2, U"tea"}}) &&
            Accept_Or_Undo(WordClass == 3))
            return Tense_Hit(1);
        if (Probe(2) && Accept_Or_Undo(WordClass < 3 || WordClass == 5)) return Pending_Hit(U"your");
    }
    if (Tail_In(4, U" jeni ") && Probe(4)) return Pending_Hit(U"my");
    // The past of a verb in -nna/-nnä ("pani", "meni"); a noun line that the
    // same letters find ("isännä" from "isäni") is no past.
    if (Tail_In(2, U" ni ")) {
        if (Probe(1, U"na") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
        if (Probes({{3, U""}, {2, U""}, {5, U"de"}}) && Accept_Or_Undo(WordClass < 3))
            return Pending_Hit(U"my");
    }
    if (Tail_In(2, U" si ") && Not_Ksi()) {
        if (Probe(1, U"na") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
        if (Probes({{3, U""}, {2, U""}, {5, U"de"}}) && Accept_Or_Undo(WordClass < 3))
            return Pending_Hit(U"your");
    }
    // A past after a word found in its own form, a noun, or the head of the
    // sentence.
    if (Tail_In(2, U" ni si ") && Not_Ksi() && TargetIndex > 1 &&
        (LCase(S(-2)) == PrevHeadword || TargetIndex == 2 || PrevWordClass < 3) &&
        Probes({{2, U"ta"}, {2, U"taa"}, {1, U"na"}, {4, U"vata"}, {4, U"data"}, {2, U"sta"}, {4, U"ata"}}))
        return Tense_Hit(1);
    if (Tail_In(2, U" ni si ") && Not_Ksi() && !Tail_In(5, U" stani stäni stasi stäsi ")) {
        if (Probe(2)) return Pending_Hit(Owner_Of_Suffix());
        if (Probe(0, U"a")) return true;
        if (Probes({{2, U"ta"},
                    {2, U"taa"},
                    {4, U"ata"},
                    {2, U"a"},
                    {1, U"ta"},
                    {1, U"nä"},
                    {2, U"taa"},
                    {4, U"data"},
                    {4, U"dota"}}))
            return Tense_Hit(1);
    }
    if (Tail_In(2, U" si ") && Not_Ksi() && Probe(2)) return Pending_Hit(U"your");
    return false;
}

}  // namespace

bool Stage5_Genitive_Passive_And_Conditional_Rules(Stage5Word& word) {
    if (Genitive_Plural_And_Elative_Rules()) return true;
    if (Clitic_And_Passive_Rules(word)) return true;
    if (Possessive_Plural_And_Participle_Rules()) return true;
    if (Conditional_Person(word)) return true;
    return Possessive_Suffix_Rules();
}

}  // namespace quorva
