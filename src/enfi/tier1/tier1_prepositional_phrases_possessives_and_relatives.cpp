// Tier-1 rules, the last of the list: prepositions still waiting for their
// noun, -minen nominals, possessives, participles and perfect forms, and the
// relative words. When none of them completes the word, tier 2 takes it.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier1_Prepositional_Phrases_Possessives_And_Relatives() {
    // A past verb that closes a clause after an adjective takes its past
    // stem; the words after the verb's first word stay behind it.
    if (CodesEnd(U"05") && WordClass == 3 && Tense > 0 && S(1) != U" ") {
        Tier1.WorkPos = InStr(T(0), U" ");
        Tier1.WorkText.clear();
        if (Tier1.WorkPos > 0) {
            Tier1.WorkText = U" " + Right(T(0), Len(T(0)) - Tier1.WorkPos);
            T(0) = Left(T(0), Tier1.WorkPos - 1);
        }
        Get_Finnish_Endings(2, T(0));
        Text form = T(0);
        Finnish_Form(T(0), 2, form);
        T(0) = form + Tier1.WorkText;
        return Complete(U"03");
    }

    // A number after a preposition and a noun: the prepositional phrase of
    // the number; before punctuation the waiting preposition goes.
    if (Val(T(0)) > 0 && CodesEnd(U"9001")) {
        Inflect_Preposition_Phrase();
        if (S(1) != U" ") {
            T(-2).clear();
            Set_Code_At(TargetIndex - 4, U"8888");
        }
        if (RuleFired > 0) return true;
    }

    // "the ...ing" nominal before an adjective is a postposition in "-minen".
    if (CodesEnd(U"0301") && WordClass == 5) {
        if (InList(S(-2), U" a an the ") && Right(T(-2), 5) == U"misen" && Right(S(-4), 3) == U"ing") {
            T(-2) = Replace(T(-2), U"misen", U"minen");
            Set_Code_At(TargetIndex - 2, U"61");
        }
    }

    // A single capitalised English word keeps its capital.
    if (InStr(T(0), U" ") == 0 && TargetIndex > 2 && Capital_Proof(S(0))) Upper_Char(T(0), 1);

    // "milloin" outside a question is "kun".
    if (SourceWords[SourceCount] != U"?" && TargetIndex > 2 && T(0) == U"milloin") T(0) = U"kun";

    // A fixed word after a neutral slot stays neutral.
    if (CodesEnd(U"88") && WordClass == 8) return Complete(U"88");

    // "of" after a neutral slot, before a noun, reads "from".
    if (CodesEnd(U"8891") && WordClass < 3) {
        Set_Code_At(TargetIndex - 2, U"90");
        T(-2) = U"from";
    }

    // An -ing nominal after a preposition becomes a postposition phrase.
    if (CodesEnd(U"90") && Right(T(0), 5) == U"minen" && Right(SourceWord, 3) == U"ing") {
        Inflect_Preposition_Phrase();
        T(-2) = T(0);
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"61");
        return true;
    }

    // A second adjective after a preposition and an adjective takes the
    // genitive and joins the first.
    if (CodesEnd(U"9005") && WordClass == 5) {
        Decline(T(0), 1, Plural + 1);
        Merge_Back(2, T(-2) + U" " + T(0));
        RuleFired = 1;
        return true;
    }

    // A -minen noun before a noun outside a clause is a postposition.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass < 3) {
        if (Right(T(-2), 5) == U"minen") Set_Code_At(TargetIndex - 2, U"61");
    }

    // "'s" after a possessive determiner: the genitive.
    if (CodesEnd(U"98") && WordClass < 3 && Right(SourceWord, 2) == U"'s") {
        Decline(T(0), 1, 1);
        Set_Tag_At(TargetIndex, U"g1");
        return Complete(U"01");
    }

    // A past verb before punctuation: a participle or the simple past.
    if (WordClass == 3 && Tense == 1 && S(1) != U" ") {
        if (Fired(Make_Participle)) return true;
    }

    // A noun after a possessive determiner and a noun with "'s" joins it.
    if (CodesEnd(U"9801") && WordClass < 3) {
        if (Right(S(-2), 2) == U"'s") {
            Merge_Back(2, T(-2) + U" " + T(0));
            Drop_Code_Chars(2);
        }
    }

    // "will" before its verb: the "tulla" goes.
    if (TargetIndex > 2) {
        if (T(-2) == U"tulla" && S(-2) == U"will") {
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
        }
    }

    // "row about" is a quarrel "from".
    if (Headword == U"row" && S(2) == U"about") {
        S(2) = U"from";
        T(0) = U"riita";
    }

    // An adverb in "-stin" before a past verb loses its "n"; the verb is a
    // passive participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (Right(T(-2), 4) == U"stin" && OriginalWordClass == 5) {
            T(-2) = Left(T(-2), Len(T(-2)) - 1);
            Tense = 3;
        }
    }

    // An adjective after a postposition reads as a noun.
    if (CodesEnd(U"61") && WordClass == 5) WordClass = 1;
    if (CodesEnd(U"6101") && WordClass == 5 && PrevWordClass == 5) WordClass = 1;

    // After a postposition: the possessive suffix and the genitive.
    if (CodesEnd(U"61")) {
        if (Fired(Add_Possessive_Suffix)) return true;
    }
    if (CodesEnd(U"6101")) {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    // "on" read as "is" outside a clause is the preposition "on".
    if (T(0) == U"is" && SourceWord == U"on" && ClauseCodePos == 0) {
        T(0) = U"on";
        return Complete(U"90");
    }

    // A possessive pronoun stays an English mark for the possessive suffix.
    if (InList(T(0), U" minun sinun meidän heidän hänen sen ")) {
        T(0) = LCase(SourceWord);
        return Complete(U"98");
    }

    // An article between an auxiliary and a past verb: the verb is a
    // passive participle.
    if (CodesEnd(U"95") && WordClass == 3 && InStr(T(0), U" ") == 0 && Tense > 0) {
        if (InList(S(-2), U" a an the ")) {
            Set_Code_At(TargetIndex - 2, U"88");
            Tense = 3;
        }
    }

    // A perfect form after an auxiliary.
    if (CodesEnd(U"95") && Tense == 2) {
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }

    // An -ing verb after a preposition and its noun: the preposition goes.
    if (CodesEnd(U"9001") && WordClass == 3 && Right(SourceWord, 3) == U"ing") {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"8888");
        IngForm = 1;
    }

    // "että" after a noun is the relative "joka", "jotka" after a plural.
    if (CodesEnd(U"01") && PrevPlural == 0 && T(0) == U"että") T(0) = U"joka";
    if (CodesEnd(U"01") && PrevPlural > 0 && T(0) == U"että") T(0) = U"jotka";

    // A number and a plural noun outside a clause: the noun in the partitive
    // joins the number.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural > 0) {
        if (Val(T(-2)) > 0) {
            Tier1.WorkWord = T(0).empty() || InStr(U"aeiou", Right(T(0), 1)) > 0 ? U"a" : U"ä";
            Merge_Back(2, T(-2) + U" " + T(0) + Tier1.WorkWord);
            return true;
        }
    }

    // A verb after "joka" joins it; the pair is one relative word.
    if (CodesEnd(U"88") && WordClass == 3) {
        if (T(-2) == U"joka") {
            Merge_Back(2, U"joka " + T(0));
            Drop_Code_Chars(2);
            WordClass = 8;
        }
    }

    // An adjective and a singular noun outside a clause join into one noun.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass == 1 && Plural == 0) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    return false;
}

}  // namespace quorva
