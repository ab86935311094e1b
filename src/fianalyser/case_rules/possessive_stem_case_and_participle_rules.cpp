// Rules on the stem, the word without its possessive suffix: a case ending
// under the suffix (talossani: in my), reported speech in -va (lukevani: that
// i read), further probes of the stem, the -ama participle, the illative
// (kotiini: to my), forms in -mii/-maa, "will be" before an adjective in -va,
// and the general exit that gives a found stem its owner word.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A case ending under the suffix: its preposition goes before the owner
// word ("in my", "from my", "to my").
bool Case_Ending_Under_Suffix(const PossessiveCall& call) {
    long column = Possessive_Case_Column(LookupWord);
    if (column == 0 || !Probes({{3, U""}, {5, U"ika"}})) return false;
    PendingWord = Column_Text_At(CasePrepositions, column) + U" " + call.Owner;
    return true;
}

// Reported speech in -va: "that i read", "that he reads".
bool Reported_Speech(const PossessiveCall& call) {
    if (!Ends_In_Entry(U" va vä ") || Hit()) return false;
    if (!Probes({{2, U"a"}, {2, U""}}) && !Verb_Stem(1, 2, U"")) return false;
    PersonForms person = Person_Of_Entry(call);
    Plural = 1;
    if (!Ends_In(call.Entry, 2, U" sa sä ")) Plural = 0;
    // The third person singular of the English verb.
    if (Plural != 0) Make_Plural_Form();
    T(0) = U"that " + person.Subject + U" " + T(0);
    WordClass = 9;
    return true;
}

// More probes of the stem; a hit stays for the rules below.
void Stem_Probes() {
    if (!Hit()) Probes({{3, U"toa"}, {1, U"s"}, {0, U""}});
    if (Hit_Class(9)) Withdraw();
    if (!Hit() && !Noun_Stem(5, 0, U"")) Try_Noun_Stem(6, 0, U"");
    if (Hit_Class(9)) Withdraw();
}

// The -ama participle as an adjective in the past participle.
void Ama_Participle() {
    if (!Ends_In_Entry(U" ama ämä ") || Hit()) return;
    if (Probes({{2, U"a"}, {2, U""}}) && Accept_Class(3)) {
        Past_Form_Then_Present(2);
        WordClass = 5;
    }
}

// Forms in -mii, -maa and -mää: a past participle with "to"; the hit stays.
void Mii_Maa_Forms() {
    if (!Ends_In_Entry(U" mii maa mää ") || Hit()) return;
    if (!Probes({{3, U"da"}, {3, U"a"}}) && !Verb_Stem(1, 3, U"")) return;
    Past_Form_Then_Present(2);
    WordClass = 5;
    PendingWord = U"to";
}

// "will be" before an adjective in -va that no verb precedes.
bool Will_Be_Before_Va_Adjective(const PossessiveCall& call) {
    if (!Hit() || WordClass != 5 || PrevWordClass == 3 ||
        !InList(Right(Headword, 3), U" ova övä eva evä uva yvä ava ävä "))
        return false;
    PersonForms person = Person_Of_Entry(call);
    if (Right(call.Entry, 2) == U"ni"sv)
        PendingWord = U"I";
    else if (person.Known)
        PendingWord = person.Subject;
    PendingWord += U" will be";
    return true;
}

}  // namespace

bool Possessive_Stem_Case_And_Participle_Rules(PossessiveCall& call) {
    if (Case_Ending_Under_Suffix(call)) return true;
    if (Reported_Speech(call)) return true;
    Stem_Probes();
    Ama_Participle();

    // The illative: the stem with "n" (kotiini: kotii probed as kotiin).
    if (!Hit() && Noun_Stem(8, 0, U"n")) {
        PendingWord = U"to " + Person_Of_Entry(call).Owner;
        return true;
    }
    Mii_Maa_Forms();
    // The passive past in -mii.
    if (W_Ends(U"mii") && !Hit() && Verb_Stem(6, 3, U"tiin")) Tense = 3;
    if (Will_Be_Before_Va_Adjective(call)) return true;

    // The general exit: a stem found above gets its owner word.
    if (!Hit()) return false;
    PendingWord = Person_Of_Entry(call).Owner;
    if (PendingWord == U"our"sv && WordClass == 3) PendingWord = U"we";
    return true;
}

}  // namespace quorva
