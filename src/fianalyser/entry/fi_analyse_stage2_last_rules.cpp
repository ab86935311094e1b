// Stage 2, last rules: comitative and possessive plurals ("my", "your",
// "our"), conditionals, an object pronoun before a passive verb, a few fixed
// words, the abessive ("without"), the superlative translative and elative
// plurals.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage2_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Possessive_Plural(TextView possessive) {
    PendingWord = Text(possessive);
    Plural = 1;
    return true;
}

constexpr EndingGate kPossessiveAndConditionalEndings{
    {U" iaan iään ", U" laitani läitäni ", U" laitasi läitäsi ", U" laitamme läitämme ",
     U" laitansa läitänsä ", U" nnin ", U" ppoi ppöi "},
    {{5, U" ineen "}, {5, U" isiko isikö "}, {4, U" sisi "}}};

bool Possessive_And_Conditional_Rules() {
    if (!Gate_Open(kPossessiveAndConditionalEndings)) return false;
    if (Tail_Inside(5, U" ineen ") && Probe(5, U"a")) return Possessive_Plural(PossessivePronoun);
    if (Tail_Inside(5, U" isiko isikö ") && Probe(5, U"taa")) {
        PendingWord = U"would";
        return true;
    }
    if (Tail_Inside(4, U" sisi ") && Probe(2, U"a")) {
        PendingWord = U"would";
        return true;
    }
    if (Tail_In(4, U" iaan iään ") && Probe(3)) {
        PendingWord = PossessivePronoun;
        return true;
    }
    // A plural with a possessive suffix ("oppilaitani": my pupils).
    if (Tail_In(7, U" laitani läitäni ") && Probe(5, U"s")) return Possessive_Plural(U"my");
    if (Tail_In(7, U" laitasi läitäsi ") && Probe(5, U"s")) return Possessive_Plural(U"your");
    if (Tail_In(8, U" laitamme läitämme ") && Probe(6, U"s")) return Possessive_Plural(U"our");
    if (Tail_In(8, U" laitansa läitänsä ") && Probe(6, U"s")) return Possessive_Plural(PossessivePronoun);
    if (Tail_In(4, U" nnin ") && Probe(3, U"ti")) {
        Set_Genitive();
        return true;
    }
    if (Tail_In(4, U" ppoi ppöi ") && Probe(2, U"aa")) {
        Tense = 1;
        return true;
    }
    return false;
}

// An object pronoun before a passive verb becomes the subject ("minua
// kutsutaan": I am called). The word itself goes on to the next rules.
void Object_Pronoun_As_Subject() {
    if (!(CodesEnd(U"98") && Tail_In(4, U" taan tään "))) return;
    struct Pronoun {
        TextView finnish;
        TextView english;
    };
    static constexpr Pronoun kPronouns[] = {
        {U"minua", U"i"},    {U"sinua", U"you"}, {U"meitä", U"we"},
        {U"heitä", U"they"}, {U"häntä", U"he"},  {U"sitä", U"it"},
    };
    const Text& previous = S(-2);
    for (const Pronoun& pronoun : kPronouns) {
        if (previous != pronoun.finnish) continue;
        Set_Code_At(TargetIndex - 1, U"29");
        T(-1) = Text(pronoun.english);
        return;
    }
}

bool Fixed_Word_Rules() {
    if (LookupWord == U"saivatko"sv || LookupWord == U"saavatko"sv) {
        Emit(U"do");
        WordClass = 8;
        if (LookupWord == U"saivatko"sv) T(0) = U"did";
        DeferredVerb = U"get";
        return true;
    }
    if (LookupWord == U"maannut"sv) {
        Emit(U"lay");
        WordClass = 3;
        Tense = 2;
        return true;
    }
    if (LookupWord == U"miettisi"sv) {
        Emit(U"consider");
        WordClass = 3;
        PendingWord = U"would";
        return true;
    }
    return false;
}

constexpr EndingGate kPassiveAbessiveAndSuperlativeEndings{{U" taan tään ", U" eitta eittä ", U" si ",
                                                            U" matta mättä ", U" mmaksi mmäksi mmiksi ",
                                                            U" aa ää ", U" jista jistä "}};

bool Passive_Abessive_And_Superlative_Rules() {
    if (!Gate_Open(kPassiveAbessiveAndSuperlativeEndings)) return false;
    if (CodesEnd(U"29") && Tail_In(4, U" taan tään ") && Probe(2) && Accept_Class(3)) {
        PendingWord = U"is";
        Tense = 2;
        return true;
    }
    if (Tail_In(5, U" eitta eittä ") && Probe(4)) {
        Plural = 1;
        Make_Plural_Form();
        Plural = 0;
        Prefix_T(U"without ");
        WordClass = 8;
        return true;
    }
    if (CodesEnd(U"01") && Tail_In(2, U" si ") && Probe(2, U"ta") && Accept_Class(3)) {
        Tense = 1;
        return true;
    }
    if (Tail_In(5, U" matta mättä ") && Probe(5, U"a")) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"without ");
        WordClass = 8;
        return true;
    }
    // "to be the most ..." / "to be more ...".
    if (Tail_In(6, U" mmaksi mmäksi mmiksi ")) {
        if (Probe(6, U"n"))
            PendingWord = U"to be the most ";
        else if (Probe(5, U"pi"))
            PendingWord = U"to be more";
        if (Hit()) {
            // A line of the comparison itself (suurin: biggest) keeps its
            // word, and "to be" goes before it without a second "more".
            if (Holds_Comparison(T(0)) && !Starts_With(T(0), U"more ") && !Starts_With(T(0), U"most "))
                PendingWord = Starts_With(PendingWord, U"to be the") ? U"to be the" : U"to be";
            if (Starts_With(T(0), U"more ")) T(0).erase(0, 5);
            if (Starts_With(T(0), U"most ")) T(0).erase(0, 5);
            WordClass = 9;
            return true;
        }
    }
    if (PrevWordClass == 5 && Tail_In(2, U" aa ää ") && Probe(1, U"ta")) {
        Plural = 1;
        return true;
    }
    if (Tail_In(5, U" jista jistä ") && Probe(4, U"a")) {
        Plural = 1;
        PendingWord = U"from";
        return true;
    }
    return false;
}

}  // namespace

bool Stage2_Last_Rules(const Text& saved_word) {
    if (Possessive_And_Conditional_Rules()) return true;
    LookupWord = saved_word;
    Object_Pronoun_As_Subject();
    return Fixed_Word_Rules() || Passive_Abessive_And_Superlative_Rules();
}

}  // namespace quorva
