// Tier-1 rules: word senses fixed by their context ("as", "with", "May",
// "luja", "lähti"); codes appended at once while the clause has no
// preposition or auxiliary code yet; partitive plurals after quantity words;
// the negated passive, the progressive, participles after auxiliaries and
// articles, and the -va participle.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "sentence/literal_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier1_Leave_Without_An_Object() {
    // A verb whose Finnish sense needs an object, with no object after it,
    // is its intransitive counterpart: "leave" is going away ("He left.",
    // "The train left at nine.", "Has the man left?": lähteä), "open" and
    // "close" happen by themselves ("The shop opens at nine.": aukeaa);
    // with an object they stay ("He left the room.": jättää). The object is
    // missing where punctuation, a preposition or an adverb of time follows.
    // A form of "be" before the verb makes the passive ("was left":
    // jätettiin) or the adjective ("is open"), and a "left" between commas
    // names a place in a picture.
    static constexpr struct {
        const char32_t* english;
        const char32_t* transitive;
        const char32_t* intransitive;
    } kCounterparts[] = {
        {U"leave", U"jättää", U"lähteä"},
        {U"open", U"avata", U"aueta"},
        {U"close", U"sulkea", U"sulkeutua"},
    };
    // "be" counts right before the verb or one word before ("is not open").
    static constexpr const char32_t* kBeForms = U" is are am was were be been being ";
    if (WordClass != 3 || S(-1) != U" " || In_List_Lower(S(-2), kBeForms) || In_List_Lower(S(-4), kBeForms))
        return false;
    if (S(1) == U" " && !In_List_Lower(S(2),
                                       U" at in on for from after before early late yesterday today tomorrow "
                                       U"now soon again already then when because and but "))
        return false;
    for (const auto& row : kCounterparts) {
        if (Headword == row.english && T(0) == row.transitive) {
            T(0) = row.intransitive;
            break;
        }
    }
    return false;
}

bool Tier1_Auxiliaries_Participles_And_Word_Senses() {
    // "as" after a preposition and before a capitalised word is "kun".
    if (CodesEnd(U"90")) {
        if (T(-2) == U"as" && Capital_Proof(SourceWord)) {
            T(-2) = U"kun";
            Set_Code_At(TargetIndex - 2, U"88");
        }
    }

    // An -ing verb: a perfect or possession phrase before it becomes its
    // auxiliary.
    if (Right(SourceWord, 3) == U"ing" && TargetIndex > 2 && WordClass == 3) Make_Perfect_Negative();

    // "of" after an adjective is "from".
    if (CodesEnd(U"05") && WordClass == 91) {
        T(0) = U"from";
        WordClass = 90;
    }

    // "with" after a noun, in a clause without prepositions, is the
    // postposition "kanssa".
    if (CodesEnd(U"01") && !Has_Code(U"90") && T(0) == U"with") {
        T(0) = U"kanssa";
        WordClass = 61;
    }

    // "is" translated "on" is the auxiliary.
    if (T(0) == U"on" && S(0) == U"is" && WordClass == 3) {
        WordClass = 95;
        return Complete(U"95");
    }

    // "May" with a capital is the month.
    if (T(0) == U"ehkä" && S(0) == U"May") {
        WordClass = 2;
        T(0) = U"Toukokuu";
    }

    // "is" taken for a plural noun is singular.
    if (S(0) == U"is" && WordClass < 3 && Plural > 0) Plural = 0;

    // "firm" after "the" is the company.
    if (T(0) == U"luja" && SourceIndex > 2) {
        if (Lower_Is(S(-2), U"the")) {
            T(0) = U"yhtiö";
            WordClass = 1;
        }
    }

    // An adverb in -sesti after a verb is complete.
    if (CodesEnd(U"03") && Right(T(0), 5) == U"sesti" && WordClass == 5) return Complete(U"05");

    // Pronouns, possessive words, prepositions, "of" and postpositions are
    // complete while the clause has no preposition or auxiliary code yet.
    if (ClauseCodePos == 0 && Tier1.PrepCodePos == 0) {
        if (WordClass == 29 || WordClass == 98 || WordClass == 90 || WordClass == 91 || WordClass == 61)
            return Complete(Class_Code(WordClass));
    }

    // A plural noun after an adjective or quantity word, in a clause without
    // prepositions: the partitive plural, joined to the adjective.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && Tier1.PrepCodePos == 0 && WordClass == 1 && Plural > 0) {
        Get_Finnish_Endings(1, T(0));
        Merge_Back(2, T(-2) + U" " + Tier1_Current_Form(4));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }

    // A participle after "ei ole" or "eivät ole": the negated passive past,
    // written over the auxiliary ("ei tehty").
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"ei ole" || T(-2) == U"eivät ole") {
            Make_Passive_Past_Verb();
            Tier1.WorkWord = Right(FinnishEndings[3], 1) == U"u" ? U"a" : U"ä";
            T(0) = Replace(T(0), U"tiin", Tier1.WorkWord);
            T(0) = U"ei " + T(0);
            return true;
        }
    }

    // A preposition and its noun before a verb or other word are neutral; the
    // preposition's slot is emptied.
    if (CodesEnd(U"9001") && WordClass > 2) {
        Set_Code_At(TargetIndex - 4, U"8888");
        T(-4).clear();
    }

    // A -minen noun before an article takes the -massa/-mässä form.
    if (Right(T(0), 5) == U"minen" && S(1) == U" " && InList(S(2), U" a an the ") && ClauseCodePos == 0 &&
        WordClass < 3) {
        Get_Harmony_Vowel(Tier1.WorkVowel);
        Tier1.WorkWord = U"m" + Tier1.WorkVowel + U"ss" + Tier1.WorkVowel;
        T(0) = Replace(T(0), U"minen", Tier1.WorkWord);
        WordClass = 8;
    }

    // A verb form after "be" or "been" is a perfect; after "could", "would"
    // or "should" it is the base form.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (InList(S(-2), U" be been ")) Tense = 2;
        if (InList(S(-2), U" could would should ")) Tense = 0;
    }

    // "lähti" after "... ole" is the verb "lähteä" in the perfect.
    if (T(0) == U"lähti" && TargetIndex > 2) {
        if (Right(T(-2), 4) == U" ole") {
            T(0) = U"lähteä";
            WordClass = 3;
            Tense = 2;
        }
    }

    // A verb form: a perfect or possession phrase before it becomes its
    // auxiliary.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) Make_Perfect_Negative();

    // A plural noun after a plural verb and "ja" or "tai" is a subject in the
    // nominative plural.
    if (CodesEnd(U"0388") && WordClass < 3 && Plural > 0) {
        Tier1.WorkFlag = 0;
        if (Right(T(-4), 3) == U"vat" || Right(T(-4), 3) == U"vät") Tier1.WorkFlag = 1;
        if (InList(T(-2), U" ja tai ") && Tier1.WorkFlag > 0) Tier1.WorkFlag = Tier1.WorkFlag + 1;
        if (Tier1.WorkFlag == 2) {
            Get_Finnish_Endings(1, T(0));
            T(0) = Tier1_Current_Form(3);
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pl");
            return true;
        }
    }

    // "is", "are" or "am" + an -ing verb: the verb takes the auxiliary's slot.
    if (CodesEnd(U"95") && Right(SourceWord, 3) == U"ing" && WordClass == 3) {
        if (InList(T(-2), U" is are am ")) {
            Merge_Back(2, T(0));
            Set_Code_At(TargetIndex, U"03");
            return true;
        }
    }

    // "ja" or "tai" after a postposition and its noun joins the noun.
    if (CodesEnd(U"6101") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // "ja" or "tai" after a preposition and its noun joins the noun.
    if (CodesEnd(U"9001") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A participle after "was" or "were" is the passive past.
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        if (InList(T(-2), U" was were ")) {
            Make_Passive_Past_Verb();
            return true;
        }
    }

    // A verb form opening the sentence is a simple past.
    if (WordClass == 3 && Tense > 0 && TargetIndex == 1) {
        Tense = 1;
        Make_Participle(RuleFired);
        ClassCodes = U"03";
        return true;
    }

    // A participle after an article is a passive participle.
    if (SourceIndex > 2 && WordClass == 3 && Tense > 0) {
        if (InList(S(-2), U" a an the ")) {
            Tense = 3;
            Make_Participle(RuleFired);
        }
    }

    // Case forms of -minen nouns stand as postpositions.
    if (InList(Right(T(0), 7), U" miselle miseksi misesta misella ")) WordClass = 61;

    // A participle after a preposition and a noun in the genitive is a
    // passive participle taken as a noun.
    if (CodesEnd(U"9001") && WordClass == 3 && Tense > 0) {
        if (TagAt(TargetIndex - 2) == U"g1") {
            Tense = 3;
            Make_Participle(RuleFired);
            WordClass = 1;
        }
    }

    // A verb after "olevan" takes the -va participle.
    if (CodesEnd(U"0388") && WordClass == 3) {
        if (T(-2) == U"olevan") {
            Make_Va_Participle();
            return true;
        }
    }

    // A verb after "will be" takes the -va participle.
    if (CodesEnd(U"88") && S(0) == Headword && WordClass == 3) {
        if (PrevHeadword == U"will be") {
            Make_Va_Participle();
            return true;
        }
    }
    return false;
}

}  // namespace quorva
