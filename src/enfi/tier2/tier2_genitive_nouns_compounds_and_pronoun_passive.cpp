// Second-tier rules for noun sequences and passive verb phrases: a noun
// phrase after a postposition and a possessive determiner, genitives after a
// determiner or a possessor word, two nouns made one phrase, be and have
// before a past participle recognised, the passive with the subject pronoun
// in the partitive, "jotka" after a plural noun, and a past participle after
// a noun used as an adjective.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// A Finnish subject with its form of "olla", in the partitive of the passive.
struct PassiveSubject {
    const char32_t* subject;
    const char32_t* partitive;
};
constexpr PassiveSubject kPassiveSubjects[] = {
    {U"olen", U"minua"},    {U"olet", U"sinua"},   {U"olemme", U"meitä"},
    {U"he ovat", U"heitä"}, {U"hän on", U"häntä"}, {U"se on", U"sitä"},
};

// A passive verb after a be or have auxiliary: the auxiliary (or the
// Finnish subject with "olla") and the verb in their Finnish forms. Has and
// had give "on" and the active participle, have the plural participle;
// Finnish subjects become partitive pronouns before the present passive.
void Make_Auxiliary_Passive() {
    for (const auto& row : kPassiveSubjects)
        if (T(-2) == row.subject) T(-2) = row.partitive;

    const EntryWords verb = Split_Entry(T(0));
    T(0) = verb.first;
    Get_Finnish_Endings(2, T(0));
    // The passive past in -tiin becomes the present in -taan/-tään.
    const Text present = Right(T(0), 1) == U"a" ? U"aan" : U"ään";
    long slot = 6;
    FinnishEndings[6] = Replace(Present_Passive_Base(FinnishEndings[6]), U"iin", present);
    if (T(-2) == U"has" || T(-2) == U"had") {
        slot = 4;
        T(-2) = U"on";
    } else if (T(-2) == U"have") {
        slot = 5;
        T(-2) = U"on";
    } else if (InList(T(-2), U" is are on ovat ")) {
        T(-2).clear();
    }
    T(0) = Entry_Form({T(0), verb.rest}, slot);
    Set_Code_At(TargetIndex - 2, U"88");
    Append_Code(U"03");
}

}  // namespace

bool Tier2_Genitive_Nouns_Compounds_And_Pronoun_Passive() {
    // Postposition, possessive determiner, adjective or noun, then the
    // current word: the possessive-suffix routine completes the phrase.
    if (CodesEnd(U"619805") || CodesEnd(U"619801")) {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    // An adjective after a possessive determiner is in the genitive. One
    // that stands before its noun agrees with the noun, which takes the
    // suffix ("minun iso taloni", "hänen oma autonsa"; the object of a verb
    // is settled with the suffix: "myimme oman talomme").
    if (CodesEnd(U"98") && WordClass == 5) {
        if (Noun_Follows_Adjective()) return Complete(U"05");
        Decline(T(0), 1, 1 + Plural);
        return Complete(U"01");
    }

    // A noun after a possessor word joins it, in the genitive; the joined
    // slot is no longer marked as a possessor.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (T(-1) == U" " && TagAt(TargetIndex - 2) == U"g1") {
            Get_Finnish_Endings(1, T(0));
            Merge_Back(2, T(-2) + U" " + Form_Or_Word(T(0), 1 + Plural));
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
    }

    // Pronoun, was or were, past participle: the past passive with the
    // pronoun in the partitive.
    if (CodesEnd(U"2995") && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" was were oli olivat ")) {
            Object_Pronoun_To_Partitive();
            return true;
        }
    }

    // Two nouns make one phrase, the first in the genitive unless it is
    // marked or ends in "n" already, a plural second one in the partitive
    // plural.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass < 3) {
        Capitalise_After_Capital();
        if (TagAt(TargetIndex - 2) == U"  " && Right(T(-2), 1) != U"n") Decline(T(-2), 1, 1);
        if (Plural > 0) Decline(T(0), 1, 4);
        Merge_Back(2, T(-2) + T(-1) + T(0));
        RuleFired = 1;
        return true;
    }

    // A noun after an article, before any clause code, is done.
    if (ClauseCodePos == 0 && WordClass < 3 && SourceIndex > 2 && Plural == 0) {
        Capitalise_After_Capital();
        if (In_List_Lower(S(-2), U" a an the ")) return Complete(U"01");
    }

    // A be or have auxiliary before a past participle: "was" and "were"
    // keep the active past, the others make the passive.
    bool past_auxiliary = false;
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U"*olen*olet*olemme*he ovat*hän on*se on*has*have*had*", U'*') &&
            Len(ClassCodes) >= 2)
            Set_Code_At(Len(ClassCodes) - 1, U"95");
        if (InList(T(-2), U" was were ")) past_auxiliary = true;
    }
    if (CodesEnd(U"95") && !past_auxiliary && WordClass == 3 && Tense > 0) {
        Make_Auxiliary_Passive();
        return true;
    }

    // A relative pronoun after a plural noun is plural.
    if (CodesEnd(U"01") && InList(T(0), U" kuka joka ")) {
        if (TagAt(TargetIndex - 2) == U"pl") {
            Decline(T(-2), 1, 3);
            T(0) = U"jotka";
        }
    }

    // A past participle after a noun that came as an adjective is an
    // adjective too.
    if (CodesEnd(U"01") && PrevWordClass == 5 && WordClass == 3 && Tense > 0) {
        Decline(T(0), 2, 3);
        WordClass = 5;
        Tense = 0;
    }
    return false;
}

}  // namespace quorva
