// Tier-1 rules: the tense of verb forms after "ei oli", demonstratives,
// adjectives and possessive words; the negative perfect; -ing verbs in the
// -massa form; codes around prepositions; a few word senses; a noun joined to
// a -minen noun; participles and plural verbs; the verb of a "will" question.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

// The first word of an -ing verb in its -massa/-mässä form, then a blank and
// the rest of its translation; the word gets the verb code.
bool Make_Massa_Form() {
    Tier1_Split_Current_Word();
    Get_Finnish_Endings(2, T(0));
    Tier1.WorkWord = Tier1_Harmony(U"massa", U"mässä");
    T(0) = Tier1_Strong_Stem() + Tier1.WorkWord + U" " + Tier1.WorkText;
    return Complete(U"03");
}

// The form already ends in a long vowel or a diphthong (syö, saa, voi, käy),
// which the person ending does not lengthen again.
bool Ends_Long(const Text& form) {
    const Text last = LCase(Right(form, 2));
    return InList(last, U" aa ee ii oo uu yy ää öö ai ei oi ui yi äi öi au eu iu ou ey äy öy ie uo yö ");
}

}  // namespace

bool Tier1_Tense_Participles_And_Question_Verbs() {
    // A verb form after "ei oli" is a perfect.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"ei oli") Tense = 2;
    }

    // "pakottaa" after a noun whose English word is capitalised is the noun
    // "joukue" (the Forces).
    if (CodesEnd(U"01") && T(0) == U"pakottaa") {
        if (Capital_Proof(S(-2))) {
            T(0) = U"joukue";
            WordClass = 1;
            Plural = 1;
        }
    }

    // "ei ole" + modifier + verb form: the modifier moves in front and "ei ole"
    // stands right before the active participle.
    if (CodesEnd(U"8805") && WordClass == 3 && Tense > 0) {
        if (T(-4) == U"ei ole") {
            T(-4) = T(-2);
            Tier1_Split_Current_Word();
            Get_Finnish_Endings(2, T(0));
            T(0) = Tier1_Current_Form(4) + U" " + Tier1.WorkText;
            T(-2) = U"ei ole " + T(0);
            TargetIndex -= 2;
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
    }

    // An -ing verb opening the sentence before a preposition takes the -massa
    // form.
    if (TargetIndex == 1 && WordClass == 3 && IngForm == 1 && InList(S(2), CasePrepositions))
        return Make_Massa_Form();

    // An -ing verb after "is", "are" or "am" takes the -massa form.
    if (CodesEnd(U"95") && WordClass == 3 && IngForm > 0) {
        if (InList(T(-2), U" is are am ")) return Make_Massa_Form();
    }

    // "about" before the current word is a modifier.
    if (CodesEnd(U"88")) {
        if (In_List_Lower(S(-2), U" about ")) Set_Code_At(TargetIndex - 2, U"05");
    }

    // A compass point after a preposition and before a capitalised word is a
    // noun (north of England).
    if (CodesEnd(U"90")) {
        if (Capital_Proof(S(2)) && InList(Headword, U"  north south east west ")) return Complete(U"01");
    }

    // A participle after "these" or "those" is passive.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (InList(S(-2), U" these those ")) Tense = 3;
    }

    // A participle after an adjective or adverb is passive.
    if (CodesEnd(U"05") && WordClass == 3 && Tense > 0) Tense = 3;

    // A participle after a possessive word is passive.
    if (CodesEnd(U"98") && WordClass == 3 && Tense > 0) Tense = 3;

    // A noun after a postposition, with "of" next: the noun keeps its slot and
    // "of" is taken into the target at once, so it is not translated again.
    if (CodesEnd(U"61") && WordClass < 3 && S(2) == U"of") {
        Append_Code(U"0191");
        Split_Off(U"of");
        Consume(2);
        if (Plural > 0) Set_Tag_At(TargetIndex - 2, U"pl");
        return true;
    }

    // "oltu" before a modifier is the auxiliary "ollut".
    if (CodesEnd(U"05")) {
        if (T(-2) == U"oltu") {
            T(-2) = U"ollut";
            Set_Code_At(TargetIndex - 2, U"95");
        }
    }

    // "vähän" before a plural noun is "muutamia" (a few).
    if (TargetIndex > 2 && WordClass == 1 && Plural > 0) {
        if (Lower_Is(T(-2), U"vähän")) T(-2) = U"muutamia";
    }

    // -minen noun + possessive word + noun: the noun in the genitive, followed
    // by the -minen noun, whose own slot is emptied.
    if (CodesEnd(U"0198") && WordClass < 3) {
        if (Right(T(-4), 5) == U"minen") {
            Get_Finnish_Endings(1, T(0));
            T(0) = Tier1_Current_Form(Plural + 1) + U" " + T(-4);
            T(-4).clear();
            Remove_Last_Code();
            ClassCodes += U"8888";
            return true;
        }
    }

    // A participle opening the sentence is an adjective.
    if (TargetIndex == 1 && Tense > 0) {
        Tier1_Split_Current_Word();
        Get_Finnish_Endings(2, T(0));
        T(0) = Tier1_Current_Form(3) + Tier1.WorkText;
        ClassCodes = U"05";
        return true;
    }

    // A plural verb after a noun takes its present stem with the last letter
    // doubled (puhuu); a stem that ends long already keeps it (syö).
    if (CodesEnd(U"01") && WordClass == 3 && Plural == 1) {
        Tier1_Split_Current_Word();
        Get_Finnish_Endings(2, T(0));
        // A verb in two vowels (kirjoittaa, lukea) has its strong stem in the
        // infinitive; the table's present stem is weak ("kirjoita-").
        Text form;
        const Text last2 = LCase(Right(T(0), 2));
        if (Len(last2) == 2 && Is_Vowel(last2[0]) && (last2[1] == U'a' || last2[1] == U'ä') &&
            Third_Person_Singular(T(0), form)) {
            T(0) = form + Tier1.WorkText;
        } else {
            const Text stem = Tier1_Current_Form(1);
            T(0) = stem + (Ends_Long(stem) ? Text() : Right(FinnishEndings[1], 1)) + Tier1.WorkText;
        }
        return Complete(U"03");
    }

    // The verb of a question that began with "will" goes, with -ko/-kö, in
    // front of the slot of "will"; its own slot is given up.
    if (WordClass == 3 && QuestionWillPos > 0) {
        Tier1_Split_Current_Word();
        Get_Finnish_Endings(2, T(0));
        Tier1.WorkWord = Tier1_Harmony(U"ko", U"kö");
        Text& will = TargetWords[QuestionWillPos];
        will = Tier1_Current_Form(Tense + 1) + Tier1.WorkWord + Tier1.WorkText + U" " + will;
        TargetIndex -= 2;
        QuestionWillPos = 0;
        return true;
    }

    // "as" before a pronoun after a preposition is the conjunction "kun".
    if (CodesEnd(U"9029")) {
        if (T(-4) == U"as") {
            T(-4) = U"kun";
            Set_Code_At(TargetIndex - 4, U"88");
        }
    }
    return false;
}

}  // namespace quorva
