// The last rules of the possessive suffixes: the illative (to my), noun and
// verb probes, participles in -ma, -va, -maa, -mien and -man, the essive
// (as my), and the end: a found word gets its owner word (or "will be"
// before an -ing form); a word that nothing found is put back as it came.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

void Cut_Letters(long n) {
    LookupWord = Left(LookupWord, Len(LookupWord) - n);
}

// The illative: the current word with "n" as an illative or plural form.
// PendingWord is emptied whether or not it finds the word.
void Illative() {
    PendingWord.clear();
    if (Hit()) return;
    LookupWord += U"n";
    if (Noun_Stem(8, 0, U"") || (Noun_Stem(2, 0, U"") && Plural_Hit()) ||
        (Noun_Stem(9, 0, U"") && Plural_Hit()))
        PendingWord = U"to";
    else
        Cut_Letters(1);
}

void Noun_And_Verb_Probes() {
    if (Hit()) return;
    if (Noun_Stem(4, 0, U"")) {
        Plural = 1;
        return;
    }
    if (Verb_Stem(1, 0, U"") || Noun_Stem(5, 0, U"")) return;
    if (Verb_Stem(2, 0, U"")) {
        Tense = 1;
        return;
    }
    if (Noun_Stem(6, 0, U"")) Plural = 1;
}

// The participles and forms in -ma, -va, -maa, -mien and -man.
void Participle_Forms() {
    if (Ends_In_Entry(U" ma mä ") && !Hit()) LookupWord += U"n";
    if (Hit_Class(9)) Withdraw();
    if (Ends_In_Entry(U" ova övä eva evä uva yvä ava ävä ") && !Hit() && Probe(2, U"a")) {
        if (WordClass == 3)
            IngForm = 1;
        else
            Withdraw();
    }
    if (Ends_In_Entry(U" maa mää ") && !Hit()) LookupWord.back() = U'n';
    if (Ends_In_Entry(U" mien ") && !Hit()) {
        Cut_Letters(3);
        LookupWord += U"an";
    }
    if (Ends_In_Entry(U" man män ") && !Hit()) {
        Cut_Letters(3);
        if (Probe(0, U"da") || Verb_Stem(1, 0, U"")) {
            Past_Form_Then_Present(2);
            WordClass = 5;
        }
    }
}

// The essive in -sena (a -nen noun) and in -na: "as".
void Essive() {
    if (Ends_In_Entry(U" sena senä ") && !Hit() && Probe(4, U"nen")) PendingWord = U"as";
    if (Ends_In_Entry(U" na nä ") && !Hit()) {
        if (!Probe(2)) {
            Cut_Letters(2);
            Noun_Stem(5, 0, U"");
        }
        if (Hit()) PendingWord = U"as";
    }
}

// "will be" before an -ing translation of a word in -va: the subject from
// the source word's suffix as written, or from the third person's
// possessive.
void Will_Be() {
    PendingWord =
        Column_Text(U" ni si  me ne  sa sä ", U" " + Right(S(0), 2) + U" ", U" i  you we you       ");
    if (PendingWord.empty()) PendingWord = Third_Person_Subject(PossessivePronoun);
    PendingWord += U" will be";
}

}  // namespace

bool Possessive_Illative_Essive_And_End_Rules(PossessiveCall& call) {
    Illative();
    Noun_And_Verb_Probes();
    Participle_Forms();
    Essive();

    // Nothing found: the word goes back to the caller as it came.
    if (!Hit()) {
        LookupWord = call.Entry;
        return true;
    }
    if (Ends_With(T(0), U"ing") && Ends_In_Entry(U" va vä ")) {
        Will_Be();
        return true;
    }
    Text owner = PossessivePronoun;
    const Text ending = Right(call.Entry, 2);
    if (ending == U"ni"sv) {
        owner = U"my";
    } else if (ending == U"si"sv) {
        // A past verb in -si: no possessive.
        if (WordClass == 3) {
            Tense = 1;
            return true;
        }
        owner = U"your";
    } else if (ending == U"ne"sv) {
        owner = U"your";
    } else if (ending == U"me"sv) {
        owner = WordClass == 3 ? U"we" : U"our";
    }
    PendingWord = PendingWord.empty() ? owner : PendingWord + U" " + owner;
    return true;
}

}  // namespace quorva
