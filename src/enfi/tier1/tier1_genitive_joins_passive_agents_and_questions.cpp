// Tier-1 rules: nouns after an English "'s" joined to their owner; the
// passive agent with "by"; verbs handed to the conjugation; nouns after a
// preposition and a noun; word order around -massa forms, -minen nouns and
// auxiliaries; modal and do-questions; participles after auxiliaries; a few
// classes and senses.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_shared_tests.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

// The owned word joins its owner's slot, with the capital of the English
// word.
void Join_Owned_Word() {
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    Merge_Back(2, T(-2) + U" " + T(0));
}

struct PersonRow {
    const char32_t* word;
    const char32_t* negation;
};

// "olla" in a person form of its own, with the negative verb of that person.
constexpr PersonRow kBePersonForms[] = {
    {U"olen", U"en"},
    {U"olet", U"et"},
    {U"olemme", U"emme"},
    {U"olette", U"ette"},
};

// The negative verb "ei" that goes in front of its auxiliary takes the person
// of the subject: "I am not" is "en ole", "they have not" "he eivät ole". A
// person form of "olla" becomes the plain "ole" after it.
void Negation_Verb_Of_Subject() {
    if (T(0) != U"ei") return;
    const Text auxiliary = LCase(T(-2));
    for (const auto& row : kBePersonForms) {
        if (auxiliary != row.word) continue;
        T(0) = row.negation;
        T(-2) = U"ole";
        return;
    }
    if (TargetIndex < 5) return;
    const Text negation = Tier1_Negative_Verb_Of(T(-4));
    if (!negation.empty()) T(0) = negation;
}

}  // namespace

bool Tier1_Genitive_Joins_Passive_Agents_And_Questions() {
    // A noun after an English "'s" word joins its owner. Outside any clause
    // code the owner's code stands for both and the tier ends; otherwise the
    // joined slot goes on as the current word.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Right(S(-2), 2) == U"'s") {
            Join_Owned_Word();
            Set_Tag_At(TargetIndex, U"  ");
            Gen(0) = 0;
            if (ClauseCodePos == 0 && Tier1.PrepCodePos == 0) return true;
            Remove_Last_Code();
        }
    }

    // An adjective after an English "'s" word joins its owner; the joined
    // slot goes on as the current word.
    if (CodesEnd(U"01") && WordClass == 5) {
        if (Right(S(-2), 2) == U"'s") {
            Join_Owned_Word();
            Remove_Last_Code();
            Set_Tag_At(TargetIndex, U"  ");
            Gen(0) = 0;
        }
    }

    // A passive verb followed by "by": the -malla/-mällä form of its first
    // word (done by), and "by" is taken with it.
    if (!CodesEnd(U"95") && S(2) == U"by" && WordClass == 3 && Tense > 0) {
        if (T(-1) == U" ") {
            Tier1_Split_Current_Word();
            Get_Finnish_Endings(2, T(0));
            Tier1.WorkWord = Right(FinnishEndings[4], 3) == U"nut" ? U"malla" : U"mällä";
            T(0) = Tier1_Strong_Stem() + Tier1.WorkWord + Tier1.WorkText;
            Consume(2);
            WordClass = 61;
        }
    }

    // A plural verb is conjugated.
    if (WordClass == 3 && Plural > 0) {
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }

    // A perfect after a neutral slot is conjugated.
    if (CodesEnd(U"88") && WordClass == 3 && Tense == 2) {
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }

    // "to" after a verb stays a preposition, to become a case ending.
    if (CodesEnd(U"03") && T(0) == U"to" && WordClass == 90) return Complete(U"90");

    // "that" translated "joka" before a noun is the conjunction "että".
    if (TargetIndex > 2 && WordClass < 3) {
        if (S(-2) == U"that" && T(-2) == U"joka") T(-2) = U"että";
    }

    // A noun after a preposition and a noun: in the genitive and joined when
    // it is marked as a genitive; joined as it is after a number.
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (Gen(0) > 0) {
            Make_Genitive_At(TargetIndex);
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
        if (Val(T(-2)) > 0) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // A -massa/-mässä word moves in front of its auxiliary.
    if (CodesEnd(U"95") && WordClass == 8) {
        Negation_Verb_Of_Subject();
        Tier1_Exchange(T(-2), T(0));
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"95");
    }

    // A -minen noun and the genitive after it, before a verb or other word,
    // change places into Finnish order.
    if (CodesEnd(U"0101") && WordClass > 2) {
        if (TagAt(TargetIndex - 4, 4) == U"ngg1") {
            Tier1_Exchange(T(-4), T(-2));
            Set_Code_At(TargetIndex - 4, U"8888");
        }
    }

    // A participle after "is" or "are" is the passive present.
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" is are ")) {
            Make_Long_Vowel_Verb();
            if (RuleFired > 0) return true;
        }
    }

    // An empty separator before the word takes the source separator.
    if (TargetIndex > 2) {
        if (T(-1).empty()) T(-1) = S(-1);
    }

    // A verb form after punctuation is a simple past.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-1) != U" ") {
            Tense = 1;
            Make_Participle(RuleFired);
            if (RuleFired > 0) return true;
        }
    }

    // A modal verb in a question takes the question suffix.
    if (Sentence_Is_Question() && InList(T(0), U" voi pitäisi voisi olisi täytyä ")) {
        Make_Modal_Question();
        if (RuleFired > 0) return true;
    }

    // A question opening with "do", "does" or "did": the verb "tehdä" opens
    // the clause.
    if (Sentence_Is_Question() && In_List_Lower(SourceWords[1], U" do does did ") && TargetIndex == 1) {
        T(0) = U"tehdä";
        ClassCodes = U"03";
        return true;
    }

    // An auxiliary before an -ing verb is dropped.
    if (CodesEnd(U"95") && Right(SourceWord, 3) == U"ing" && WordClass == 3) {
        if (InList(T(-2), U" is are am on ")) {
            T(-2).clear();
            return Complete(U"03");
        }
    }

    // A plural adjective is taken as a noun.
    if (WordClass == 5 && Plural > 0) WordClass = 1;

    // "including" before a number is "mukaan lukien".
    if (T(0) == U"sisältää" && SourceWord == U"including" && Val(S(2)) > 0 && TargetIndex > 2) {
        T(0) = U"mukaan lukien";
        WordClass = 8;
    }

    // A noun after an adjective or quantity word, in a clause without
    // clause codes: the partitive plural, joined to the adjective.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3) {
        Make_Partitive_Plural();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        // The plural noun is declined already: a later rule that puts a
        // plural in the nominative leaves it ("soseita", not "soseisiat").
        if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
        return true;
    }

    // A participle after "getting" is the passive present.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (S(-2) == U"getting") {
            Make_Long_Vowel_Verb();
            return true;
        }
    }

    // "was" or "were" before an -ing participle: the participle's form stands
    // alone and the auxiliary's slot is emptied.
    if (CodesEnd(U"95") && Right(SourceWord, 3) == U"ing" && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" was were ")) Make_Participle(RuleFired);
        if (RuleFired > 0) {
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
            return true;
        }
    }

    // A participle after "was" or "were" is the passive past.
    if (CodesEnd(U"95") && Right(SourceWord, 3) != U"ing" && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" was were ")) {
            Make_Passive_Past_Verb();
            return true;
        }
    }

    // A -minen noun for an English -ing word is a nominal, marked for the
    // genitive rules that follow.
    if (!CodesEnd(U"90") && Right(T(0), 5) == U"minen" && Right(SourceWord, 3) == U"ing") {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"ng");
        return true;
    }

    // A noun or adjective after one or two nouns, the first of them a -minen
    // nominal: the noun after the nominal goes into the genitive.
    Tier1.WorkFlag = 0;
    if (CodesEnd(U"01") && Tier1.PrepCodePos == 0 && WordClass == 5) Tier1.WorkFlag = 2;
    if (CodesEnd(U"01") && Tier1.PrepCodePos == 0 && WordClass < 3) Tier1.WorkFlag = 2;
    if (CodesEnd(U"0101") && Tier1.PrepCodePos == 0 && WordClass == 5) Tier1.WorkFlag = 4;
    if (CodesEnd(U"0101") && Tier1.PrepCodePos == 0 && WordClass < 3) Tier1.WorkFlag = 4;
    if (Tier1.WorkFlag > 0) {
        if (TagAt(TargetIndex - Tier1.WorkFlag) == U"ng") {
            Make_Minen_Genitive();
            if (S(1) != U" ") Tier1_Exchange(T(-2), T(0));
            Set_Code_At(TargetIndex - 4, U"8888");
            return true;
        }
    }

    // A -minen nominal and its genitive before a non-noun change places.
    if (CodesEnd(U"0101") && WordClass > 3) {
        if (TagAt(TargetIndex - 4, 4) == U"ngg1") {
            Tier1_Exchange(T(-2), T(0));
            Set_Code_At(TargetIndex - 4, U"8888");
        }
    }

    // A capitalised preposition taken for a noun is a preposition after all.
    if (CodesEnd(U"01")) {
        if (In_List_Lower(T(-2), CasePrepositions)) {
            T(-2) = LCase(T(-2));
            Set_Code_At(TargetIndex - 2, U"90");
        }
    }

    // A participle after "has", "have" or "had" is the perfect.
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" has have had ")) {
            Make_Perfect_Verb();
            return true;
        }
    }
    return false;
}

}  // namespace quorva
