// The passive present (-taan, -tään, -daan, -laan ...): the verb as an
// English past participle with "is", "are" or "will be" before it, "let's"
// at the start of a clause, and the words before it repaired ("me" becomes
// "I am"). Words with a possessive suffix get the subject's possessive.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -ttaan/-ttään: a partitive with a possessive suffix, or the passive.
bool Passive_Tta() {
    if (Last_Code() != U"01"sv) {
        if (Hit()) Withdraw();
        Try_Noun_Stem(7, 2, U"");
    }
    if (Hit() && WordClass != 3) {
        PendingWord = PossessivePronoun;
        return true;
    }
    if (Hit()) Withdraw();
    if (Verb_Stem(6, 3, U"iin")) {
        PendingWord = PluralSubject == 0 ? U"is" : U"are";
        Tense = 2;
        return true;
    }
    return false;
}

// The negation of "that not" / "and not" moves to the word before the verb.
void Move_Negation() {
    TextView negation = PrevPlural == 0 ? U" is not" : U" are not";
    if (T(-4) == U"that not"sv) {
        T(-4) = U"that";
        T(-2).append(negation);
    }
    if (Lower_Is(T(-4), U"and not")) {
        T(-4) = U"and";
        T(-2).append(negation);
    }
}

// The passive present found: its auxiliary and the words before it.
void Passive_Present() {
    PendingWord.clear();
    if (TargetIndex == 1 || (TargetIndex > 1 && Trim(T(-1)) == U"\""sv)) {
        Tense = 0;
        if (SourceCount > 2) {
            Prefix_T(Headword == U"tarvita"sv ? TextView(U"we ") : TextView(U"let's "));
            return;
        }
        PendingWord = PrevPlural == 0 ? U"is" : U"are";
        Tense = 2;
        return;
    }
    Tense = 2;
    if (TargetIndex > 2) {
        // An object pronoun before the verb becomes subject and copula.
        static constexpr TextView kCopulas[][2] = {{U"me", U"I am"},
                                                   {U"us", U"we are"},
                                                   {U"them", U"they are"},
                                                   {U"him", U"he is"},
                                                   {U"its", U"it is"}};
        for (const auto& copula : kCopulas) {
            if (T(-2) == copula[0]) {
                T(-2) = copula[1];
                return;
            }
        }
        if (T(-2) == U"their"sv) {
            T(-2) = U"they";
            PrevPlural = 1;
        } else if (T(-2) == U"his"sv) {
            T(-2) = U"he";
        }
    }
    Text auxiliary = PrevPlural > 0 ? U"are" : U"is";
    if (TargetIndex > 2 && T(-2) == U"no"sv) {
        T(-2).clear();
        auxiliary += U" not";
    }
    if (TargetIndex > 2) {
        const Text& before = T(-2);
        if (InList(before, U" you we they ")) auxiliary = U"are";
        if (Right(before, 7) == U" wasn't"sv) auxiliary.clear();
        if (Right(before, 8) == U" weren't"sv) auxiliary.clear();
        if (Right(S(-2), 1) == U"t"sv && PrevPlural > 0) auxiliary = U"will be";
        if (GenitiveFlags[TargetIndex - 2] == 0 && SourceIndex + 2 > SourceCount) auxiliary = U"will be";
    }
    if (TargetIndex > 4) Move_Negation();
    PendingWord = auxiliary;
}

}  // namespace

void Check_Passive() {
    if (Tail_In(5, U" ttaan ttään ") && TargetIndex > 1 && Passive_Tta()) return;

    if (Tail_In(4, U" taan tään dään daan laan lään ")) {
        if (LookupWord == U"alutaan"sv) Fresh_Probe(5, U"kaa");
        if (!Hit()) Try_Verb_Stem(6, 3, U"tiin");
        if (!Hit() && Noun_Stem(8, 0, U"")) return;
        if (!Hit()) Try_Verb_Stem(6, 3, U"ttiin");
        if (!Hit()) Try_Verb_Stem(6, 3, U"iin");
        if (!Hit()) Try_Verb_Stem(6, 3, U"tettiin");
        if (Hit()) {
            Passive_Present();
            return;
        }
    }

    if (!Hit() && !Noun_Stem(6, 4, U"")) Noun_Stem(5, 4, U"");
    if (Hit()) PendingWord = PossessivePronoun;
}

}  // namespace quorva
