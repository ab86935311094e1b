// First-tier rules on preposition phrases, agreement and -ing forms: nouns
// and adjectives after a preposition handed to the case inflection, "'s"
// after a preposition, adjectives and nouns agreeing with the word before
// them, be + -ing, the -massa and -ava forms, "who" as a relative pronoun,
// and the codes around auxiliaries and modifiers.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_shared_tests.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// be + -ing: the auxiliary's slot takes the verb's past stem form and the
// verb phrase is complete there.
bool Merge_Ing_Into_Auxiliary() {
    Get_Finnish_Endings(2, T(0));
    T(-2) = Tier1_Current_Form(2);
    T(0) += Right(FinnishEndings[1], 1);
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"03");
    return true;
}

}  // namespace

bool Tier1_Preposition_Phrases_Agreement_And_Ing_Forms() {
    Tier1Locals& L = Tier1;

    // Preposition + noun + noun: the second noun and the current word share
    // one slot, which becomes the current word after the preposition's noun.
    if (CodesEnd(U"900101")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
    }

    // A "'s" noun after a preposition takes the genitive.
    if (CodesEnd(U"90") && WordClass < 3 && Right(S(0), 2) == U"'s") {
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        Get_Finnish_Endings(1, T(0));
        T(0) = Tier1_Current_Form(1);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }

    // A noun after a preposition and a noun goes to the case inflection.
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (Inflected()) return true;
    }

    // An adjective after a preposition and an adjective, as a noun.
    if (CodesEnd(U"9005") && WordClass == 5) {
        WordClass = 1;
        if (Inflected()) return true;
    }

    // A noun right after a preposition.
    if (CodesEnd(U"90") && WordClass < 3) {
        if (Inflected()) return true;
    }

    // An adjective right after a preposition.
    if (CodesEnd(U"90") && WordClass == 5) {
        if (Inflected()) return true;
    }

    // An auxiliary before a neutral slot passes its code on to the verb.
    if (CodesEnd(U"88") && WordClass == 3) {
        if (PrevWordClass == 95) Set_Code_At(TargetIndex - 2, U"95");
    }

    // An adjective after a verb phrase takes the genitive.
    if (CodesEnd(U"03") && WordClass == 5) {
        if (!Governed_Adjective()) {
            Get_Finnish_Endings(1, T(0));
            T(0) = Tier1_Current_Form(1);
        }
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }

    // A plural noun after an adjective, in a clause with no preposition,
    // postposition or "of" yet: the noun in its partitive plural joins the
    // adjective.
    if (L.PrepCodePos == 0 && CodesEnd(U"05") && WordClass < 3 && Plural > 0 && S(2) != U"of") {
        Get_Finnish_Endings(1, T(0));
        Merge_Back(2, T(-2) + U" " + Tier1_Current_Form(4));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }

    // "is", "are", "am" + -ing verb.
    if (CodesEnd(U"95") && WordClass == 3 && Right(SourceWord, 3) == U"ing") {
        if (InList(T(-2), U" is are am ")) return Merge_Ing_Into_Auxiliary();

        // "was", "were" + -ing verb: the same form.
        if (InList(T(-2), U" was were ")) return Merge_Ing_Into_Auxiliary();
    }

    // A noun after a verb and an adjective: the noun in its genitive joins
    // the adjective.
    if (CodesEnd(U"0305") && WordClass < 3 && S(2) != U"of") {
        Get_Finnish_Endings(1, T(0));
        Merge_Back(2, T(-2) + U" " + Tier1_Current_Form(Plural + 1));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }

    // An -ing verb before any clause code: the -massa form of its first word.
    if (ClauseCodePos == 0 && L.PrepCodePos == 0 && WordClass == 3 && IngForm == 1) {
        Tier1_Split_Current_Word();
        Get_Finnish_Endings(2, T(0));
        L.WorkWord = Tier1_Harmony(U"massa", U"mässä");
        T(0) = Tier1_Strong_Stem() + L.WorkWord + L.WorkText;
        return Complete(U"03");
    }

    // "who" after a noun in a statement, before a singular present verb:
    // "joka", or "jotka" after a plural noun.
    if (CodesEnd(U"0188") && WordClass == 3 && Tense == 0 && Plural == 0 &&
        SourceWords[SourceCount] != U"?") {
        if (T(-2) == U"kuka" && TagAt(TargetIndex - 4) != U"pl") T(-2) = U"joka";
        if (T(-2) == U"kuka" && TagAt(TargetIndex - 4) == U"pl") T(-2) = U"jotka";
    }

    // "was"/"were" + modifier + participle: a perfect, the auxiliary neutral.
    if (CodesEnd(U"9505") && WordClass == 3 && Tense > 0) {
        if (InList(T(-4), U" was were ")) {
            Set_Code_At(TargetIndex - 4, U"88");
            Tense = 2;
        }
    }

    // "something", "anything", "nothing" + "to" + verb: the -ava form of the
    // verb in the slot of "to"; "ei" before them is "ei mitään".
    if (CodesEnd(U"8890") && WordClass == 3) {
        if (In_List_Lower(S(-4), U" something anything nothing ") && T(-2) == U"to") {
            if (T(-4) == U"ei") T(-4) = U"ei mitään";
            Tier1_Split_Current_Word();
            Get_Finnish_Endings(2, T(0));
            L.WorkWord = Tier1_Harmony(U"ava", U"ävä");
            const Text& participle = FinnishEndings[3];
            Text stem;
            if (!participle.empty() && Finnish_Form(T(0), 0, stem))
                T(-2) = stem + Left(participle, Len(participle) - 1) + L.WorkWord + L.WorkText;
            else
                T(-2) = T(0) + L.WorkText;
            TargetIndex -= 2;
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
    }

    // A modifier before a word of a higher class is neutral.
    if (CodesEnd(U"05") && WordClass > 7) Set_Code_At(TargetIndex - 2, U"88");

    // "set of": the word before "set" is neutral.
    if (TargetIndex > 2 && T(0) == U"sarja" && SourceWord == U"set" && S(2) == U"of")
        Set_Code_At(TargetIndex - 2, U"88");

    // An English "'s" left in the translation marks a genitive.
    if (Right(T(0), 2) == U"'s") {
        T(0) = Replace(T(0), U"'s", U"");
        Gen() = 1;
    }

    // "of" after a preposition and its noun.
    if (CodesEnd(U"9001") && WordClass == 91) return Complete(U"91");

    // "noin" before a noun stands for "from"; "alla" is a postposition.
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"noin") {
            T(-2) = U"from";
            Set_Code_At(TargetIndex - 2, U"90");
        }
        if (T(-2) == U"alla") Set_Code_At(TargetIndex - 2, U"61");
    }
    return false;
}

}  // namespace quorva
