// Tier-1 rules: plural possessives and verbs before subject pronouns; the
// pending-modal code; -lainen compounds; be-forms with a stray "se" and
// single-word fixes; phrase headwords led by a case preposition; the word
// class settled for auxiliaries, possessive words and names; nouns joined to
// numbers and genitives; -sti adverbs, numbers and "of"; -minen nominals; the
// clause code position; adjectives before plural nouns; pronoun order.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier1_Class_Settling_Slot_Joins_And_Word_Fixes() {
    // A plural noun before an apostrophe is a possessor (the workers' union);
    // the apostrophe is spent.
    if (S(1) == U"' " && WordClass < 3 && Plural > 0) {
        Gen(0) = 1;
        S(1) = U" ";
    }

    // A perfect before a subject pronoun is a simple past.
    if (In_List_Lower(S(2), U" i you we they he she it ") && WordClass == 3 && Tense > 1) Tense = 1;

    // A pending modal is an auxiliary from here on.
    Replace_Code(U"av", U"95");

    // A noun after a preposition and a noun may close a -lainen compound.
    if (CodesEnd(U"9001") && WordClass < 3) Join_Lainen_Compound();

    // Be-forms with a stray "se" lose it.
    if (T(0) == U"olen se") T(0) = U"olen";
    if (T(0) == U"olet se") T(0) = U"olet";
    if (T(0) == U"olemme se") T(0) = U"olemme";
    if (T(0) == U"he ovat se") T(0) = U"he ovat";
    if (T(0) == U"hän on se") T(0) = U"hän on";
    if (T(0) == U"se on se") T(0) = U"se on";

    // "voisi" is the modal auxiliary "voi".
    if (T(0) == U"voisi") {
        T(0) = U"voi";
        WordClass = 95;
    }

    // "foreign" is "ulkomainen".
    if (T(0) == U"vieraista") {
        T(0) = U"ulkomainen";
        WordClass = 5;
    }

    // "mukaan" is a postposition.
    if (T(0) == U"mukaan") WordClass = 61;

    // A phrase headword led by a case preposition splits: the preposition
    // stays in the word's slot and the translation moves one word on.
    Tier1.WorkPos = InStr(Headword, U" ");
    if (Tier1.WorkPos > 0 && WordClass == 9) {
        if (InStr(CasePrepositions, U" " + Left(Headword, Tier1.WorkPos)) > 0) {
            const Text translation = T(0);
            Split_Off(translation);
            T(-2) = Left(Headword, Tier1.WorkPos - 1);
            Append_Code(U"9001");
            return true;
        }
    }

    // A postposition follows its noun: the two change places before a
    // non-noun, and both are neutral.
    if (CodesEnd(U"6101") && WordClass > 2) {
        Tier1_Exchange(T(-2), T(-4));
        Set_Code_At(TargetIndex - 4, U"8888");
        Set_Tag_At(TargetIndex - 4, U"    ");
    }

    // A verb after "olisi" is the conditional.
    if (TargetIndex > 2 && WordClass == 3) {
        if (T(-2) == U"olisi") Make_Conditional();
    }

    // "as a result of" is the postposition "seurauksena".
    if (Headword == U"as # result of") {
        T(0) = U"seurauksena";
        WordClass = 61;
    }

    // "trade" after a verb is "kaupankäynti".
    if (CodesEnd(U"03") && T(0) == U"ala") {
        T(0) = U"kaupankäynti";
        WordClass = 8;
    }

    // "olen", "olet" and "olemme" are auxiliaries.
    if (InList(T(0), U" olen olet olemme ")) WordClass = 95;

    // English possessive words are possessive determiners.
    if (InList(T(0), U" my your our their his her its ")) WordClass = 98;

    // Proper names are nouns from here on.
    if (WordClass == 2) WordClass = 1;

    // So are words of class 4.
    if (WordClass == 4) WordClass = 1;

    // A word of class 7 is conjugated at once.
    if (WordClass == 7) {
        Conjugate_Finnish_Verb();
        return true;
    }

    // "being" before a participle is the auxiliary "is".
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (S(-2) == U"being") {
            T(-2) = U"is";
            Set_Code_At(TargetIndex - 2, U"95");
        }
    }

    // An adjective after a pronoun is complete.
    if (CodesEnd(U"29") && WordClass == 5) return Complete(U"05");

    // A noun after "of" and a number joins the number; the joined slot goes
    // on as the current word.
    if (CodesEnd(U"9105") && WordClass < 3) {
        if (TagAt(TargetIndex - 2) == U"Nu") {
            T(-2) = T(-2) + U" " + T(0);
            Plural = 1;
            TargetIndex -= 2;
            Remove_Last_Code();
            Set_Tag_At(TargetIndex, U"  ");
        }
    }

    // "puolestaan" before a noun is a postposition.
    if (CodesEnd(U"88") && WordClass < 3) {
        if (T(-2) == U"puolestaan") Set_Code_At(TargetIndex - 2, U"61");
    }

    // An adjective after a noun and a neutral slot: the noun is neutral too.
    if (CodesEnd(U"0188") && WordClass == 5) Set_Code_At(TargetIndex - 4, U"88");

    // "over" translated "yli" after a postposition, before a possessive word,
    // is the preposition "from".
    if (CodesEnd(U"61") && WordClass == 98) {
        if (T(-2) == U"yli") {
            T(-2) = U"from";
            Set_Code_At(TargetIndex - 2, U"90");
        }
    }

    // A noun after a word already in the genitive joins it, with the capital
    // of the English word; the joined slot goes on as the current word.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (TagAt(TargetIndex - 2) == U"g1") {
            if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // A base-form verb after a neutral slot is complete.
    if (CodesEnd(U"88") && WordClass == 3 && Tense == 0) return Complete(U"03");

    // A verb form after an adverb in -sti is a perfect, conjugated.
    if (CodesEnd(U"05") && Tense > 0) {
        if (Right(T(-2), 3) == U"sti") {
            Tense = 2;
            Conjugate_Finnish_Verb();
            if (RuleFired > 0) return true;
        }
    }

    // A number after "of" is complete, marked as a number.
    if (Val(T(0)) > 0 && CodesEnd(U"91")) {
        Set_Tag_At(TargetIndex, U"Nu");
        return Complete(U"05");
    }

    // "of" after a noun, unless the slot is already a genitive.
    if (CodesEnd(U"01") && T(0) == U"of") {
        if (TagAt(TargetIndex) != U"g1") return Complete(U"91");
    }

    // "ja" or "tai" after an of-phrase joins its noun.
    if (CodesEnd(U"9101") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A -minen nominal after punctuation takes the -massa/-mässä form.
    if (Right(T(0), 5) == U"minen" && TargetIndex > 2) {
        if (S(-1) != U" ") {
            Get_Harmony_Vowel(Tier1.WorkVowel);
            Tier1.WorkWord = U"m" + Tier1.WorkVowel + U"ss" + Tier1.WorkVowel;
            T(0) = Replace(T(0), U"minen", Tier1.WorkWord);
            return Complete(U"88");
        }
    }

    // The clause code position afresh, for the rules from here on.
    Tier1_Code_Positions(false, false);

    // An adjective in -va/-vä before a plural noun, in a clause without
    // clause codes, takes its plural stem.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural > 0) {
        if (Right(T(-2), 2) == U"va") T(-2) = Left(T(-2), Len(T(-2)) - 1) + U"ia";
        if (Right(T(-2), 2) == U"vä") T(-2) = Left(T(-2), Len(T(-2)) - 1) + U"iä";
    }

    // A pronoun and a neutral slot before a verb change places; the pronoun
    // stands right before the verb.
    if (CodesEnd(U"2988") && WordClass == 3) {
        const Text pronoun = T(-4);
        T(-4) = T(-2);
        T(-2) = LCase(pronoun);
        Set_Code_At(TargetIndex - 4, U"8829");
    }

    // "might" after a noun is "ehkä" (perhaps), not "voima".
    if (CodesEnd(U"01") && T(0) == U"voima" && S(0) == U"might") {
        T(0) = U"ehkä";
        WordClass = 8;
    }

    // "might" after a pronoun is "ehkä" too.
    if (CodesEnd(U"29") && T(0) == U"voima" && S(0) == U"might") {
        T(0) = U"ehkä";
        WordClass = 8;
    }

    // "rates" after a possessive word is the plural noun "kurssi".
    if (CodesEnd(U"98") && T(0) == U"kurssia" && SourceWord == U"rates") {
        T(0) = U"kurssi";
        WordClass = 1;
        Plural = 1;
    }
    return false;
}

}  // namespace quorva
