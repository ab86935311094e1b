// Tier-1 rules: the class of function words, numbers and pronouns, verbs after
// Finnish modals and personal pronouns, English proper names, nouns after an
// article or a genitive attribute, and the reordering of a pronoun with an
// adjective.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/literal_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The verb `offset` source slots before the current word opens a statement
// ("Open the door.", "Please close the window."): an imperative, whose
// whole object stands in the nominative. An auxiliary or a form of "be",
// "have" or "do" there opens a question or a clause of another shape.
bool Imperative_Opens_At(long offset) {
    const long verb = SourceIndex + offset;
    if (!(verb == 1 || (verb == 3 && Lower_Is(SourceWords[1], U"please"))) || Sentence_Is_Question())
        return false;
    const Text& word = SourceWords[verb];
    return !In_List_Lower(word,
                          U" is are was were am be been being has have had does did will would can "
                          U"could may might must shall should let ") &&
           !Ends_With(LCase(word), U"ed");
}

}  // namespace

bool Tier1_Pronouns_Names_And_Genitive_Phrases() {
    // A fixed word outside any clause keeps a neutral code.
    if (ClauseCodePos == 0 && WordClass == 8) return Complete(U"88");

    // An adverb in "-stin" after an adjective loses its extra "n".
    if (TargetIndex > 2 && PrevWordClass == 5 && Right(T(-2), 4) == U"stin")
        T(-2) = Replace(T(-2), U"stin", U"sti");

    // "of" after a number reads "from".
    if (T(0) == U"of" && TargetIndex > 2 && Val(S(-2)) > 0) {
        T(0) = U"from";
        WordClass = 90;
    }

    // A verb after "will" drops the "tulla"; after "voi", "voisi" or
    // "pitäisi" it stays in the infinitive.
    if (TargetIndex > 2 && WordClass == 3) {
        if (S(-2) == U"will" && T(-2) == U"tulla") {
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
        }
        if (InList(T(-2), U" voi voisi pitäisi ")) return Complete(U"03");
    }

    // A noun that is a number reads as a number word.
    if (Val(T(0)) > 0 && WordClass < 3) WordClass = 5;

    // An English proper name keeps its capital and takes up to two following
    // capitalised words with it.
    if (Capital_Proof(S(0)) && ClauseCodePos == 0 && TargetIndex > 2 && WordClass < 3) {
        Upper_Char(T(0), 1);
        for (int joined = 0; joined < 2; ++joined) {
            if (S(1) == U" " && Capital_Proof(S(2))) {
                T(0) = T(0) + U" " + S(2);
                SourceIndex += 2;
            }
        }
    }

    // A noun after a verb and an article takes the case the verb governs,
    // the partitive after a negated verb, else the genitive; after an
    // imperative that opens the sentence the nominative ("Avaa ovi").
    if (CodesEnd(U"03") && WordClass < 3 && InList(S(-2), U" a an the ")) {
        if (!Governed_Object()) {
            if (!Imperative_Opens_At(-4))
                Decline_Object_Noun();
            else if (Plural > 0)
                Decline(T(0), 1, 3);
        }
        return Complete(U"01");
    }
    // So does a noun after the verb's receiver ("Hän antoi minulle kirjan",
    // "Hän ei antanut minulle kirjaa"); the whole object of an imperative
    // that opens the sentence stays in the nominative ("Kerro minulle
    // totuus").
    if (CodesEnd(U"0388") && WordClass < 3 && InList(S(-2), U" a an the ") &&
        In_List_Lower(S(-4), U" me you him her us them ") &&
        InList(T(-2),
               U" minulle sinulle hänelle meille teille heille minulta sinulta häneltä meiltä "
               U"teiltä heiltä ")) {
        if (Verb_Is_Negated(-4))
            Decline(T(0), 1, Plural > 0 ? 4 : 7);
        else if (SourceIndex == 7 || LCase(S(-8)) == U"please") {
            if (Plural > 0) Decline(T(0), 1, 3);
        } else
            Decline_Object_Noun();
        return Complete(U"01");
    }

    // Nouns joined by "of" with and/or or a possessive: the Finnish genitive
    // order.
    if (CodesEnd(U"019198") || CodesEnd(U"019101") || CodesEnd(U"0191")) {
        if (Fired(Build_Of_Genitive)) return true;
    }

    // A verb after a personal pronoun is conjugated for it.
    if (CodesEnd(U"29") && WordClass == 3) {
        if (Tense > 0) Tense = 1;
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return true;
    }

    // A story or a speech "about" or "of" something is "from" it.
    if (InList(T(0), U" tarina kertomus stories puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") &&
        S(2) == U"about")
        S(2) = U"from";
    if (InList(T(0), U" puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") && S(2) == U"of")
        S(2) = U"from";

    // Personal pronouns, Finnish or still English.
    if (InList(T(0), U" minä sinä me he hän se ")) WordClass = 29;
    if (InList(T(0), U" i you we they he she it ")) WordClass = 29;
    // "they" stays as a mark for the verb conjugation.
    if (S(0) == U"they") T(0) = U"they";

    // An adjective before the pronoun of a verb changes places with it.
    if (CodesEnd(U"2905") && WordClass == 3) {
        Tier1.WorkWord = T(-2);
        T(-2) = T(-4);
        T(-4) = Tier1.WorkWord;
        Set_Code_At(TargetIndex - 4, U"0529");
    }

    // A pronoun followed by an adjective: the adjective takes the pronoun's
    // slot and the pronoun is translated again as the next word.
    if (CodesEnd(U"29")) {
        T(-2) = LCase(T(-2));
        if (WordClass == 5) {
            TargetIndex -= 2;
            T(0) = T(2);
            // At the first source slot there is no word before to take.
            if (SourceIndex >= 2) SourceWords[SourceIndex] = LCase(S(-2));
            SourceIndex -= 2;
            Set_Code_At(TargetIndex, U"05");
            return true;
        }
    }

    // A number word.
    if (Val(T(0)) > 0) WordClass = 5;

    // The word moves to the slot after the last code.
    Tier1.WorkWord = T(0);
    TargetIndex = Len(ClassCodes) + 1;
    T(0) = Tier1.WorkWord;

    // "No" before a number is the abbreviation of "number".
    if (T(0) == U"ei" && SourceWord == U"No" && Val(S(2)) > 0) T(0) = U"nro";

    if (T(0) == U"of") WordClass = 91;
    if (T(0) == U"ajoissa") WordClass = 61;

    // "onko" outside a question is "on".
    if (SourceWords[SourceCount] != U"?" && TargetIndex > 2 && T(-2) == U"onko") T(-2) = U"on";

    // A noun after a genitive attribute joins it.
    if (CodesEnd(U"11") && WordClass < 3 && Plural == 0) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    if (CodesEnd(U"11") && WordClass < 3 && Plural > 0) {
        Decline(T(0), 1, 4);
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }

    // A genitive noun outside a clause: on its own it takes the genitive mark;
    // after an adjective both go into the genitive and wait for their head.
    if (ClauseCodePos == 0 && WordClass < 3 && GenitiveFlags[TargetIndex] > 0) {
        Decline(T(0), 1, Plural + 1);
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        if (!CodesEnd(U"05")) {
            // A demonstrative before the possessor is its genitive too
            // ("tämän romaanin juoni").
            if (In_List_Lower(S(-2), U" this that these those ")) T(-2) = Demonstrative_Genitive(T(-2));
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
        Text adjective = T(-2);
        Get_Finnish_Endings(1, adjective);
        Text declined = adjective;
        Finnish_Form(adjective, Plural + 1, declined);
        Merge_Back(2, declined + U" " + T(0));
        Set_Code_At(TargetIndex, U"11");
        Set_Tag_At(TargetIndex, U"  ");
        PluralSubjectMark = 0;
        return true;
    }

    // "olisi" moves next to its verb.
    if (TargetIndex > 4 && WordClass == 3 && T(-4) == U"olisi") {
        T(-4) = T(-2);
        T(-2) = U"olisi";
        Set_Code_At(TargetIndex - 4, U"8888");
    }

    // "yli" after a verb is a postposition.
    if (CodesEnd(U"03") && T(0) == U"yli") WordClass = 61;
    // "as" after a noun is "kun".
    if (CodesEnd(U"01") && T(0) == U"as") {
        T(0) = U"kun";
        WordClass = 8;
    }

    // A preposition left before a noun that is followed by a word of another
    // class is dropped.
    if (CodesEnd(U"9001") && WordClass > 2 && Val(T(0)) == 0) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"88");
    }
    return false;
}

}  // namespace quorva
