// Side rules of stage 1: "have I" in questions, a waiting "to be", years with
// their number, pronouns and determiners, the comma count, the codes of the
// first word of a sentence, and a few phrase rules.
#include "dictionary/finnish_form_readings.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kEnglishSubjectPronouns(U" i you we they he she it ");

// Adjectives that are determiners of their own in English, or that lead no
// article ("his own car", "every house").
constexpr Short_List kOwnDeterminerAdjectives(
    U" own other another every each whole all one such certain many much several few some no any ");
// Adjectives that make the noun a known one: "the same car", "the first house".
constexpr Short_List kDefiniteAdjectives(U" same first second third last next previous following only ");

// "i have" becomes "have I" in a question. Whole words only: "hawaii have"
// keeps its "i". A slot without "have" holds none of the three.
void Invert_Have(Text& slot) {
    if (!Contains_Part(slot, U"have")) return;
    slot = Replace_Word(slot, U"i have", U"have I");
    slot = Replace_Word(slot, U"you have", U"have you");
    slot = Replace_Word(slot, U"we have", U"have we");
}

// The clause that ends `back` source slots before the current word (at its
// last word) has a finite verb: the word itself or another of its clause.
bool Clause_Before_Has_A_Verb(long back) {
    const long slot = SourceIndex - back;
    // A relative or question pronoun opens a clause of its own and takes no
    // article ("..., mitkä ovat ...").
    if (slot < 1 || In_List_Lower(SourceWord, U" mikä mitkä joka jotka kuka ketkä ")) return false;
    return Reads_As_Finite_Verb(LCase(SourceWords[slot])) || Finite_Verb_Elsewhere_In_Clause(slot);
}

}  // namespace

bool Extra_Questions_And_First_Words(long& handled) {
    using namespace side_rules;
    const bool question = Is_Word(SourceWords[SourceCount], U"?"sv);
    if (TargetIndex > 1 && WordClass == 3 && Tense > 0 && question) Invert_Have(T(-2));
    if (TargetIndex > 1 && question) Invert_Have(T(0));

    if (WordClass < 3 && !PendingWord.empty() && Last_Codes_Are(U"0301") && Tagged(-2, U"g1"))
        Set_Code(-2, U"88");

    // A waiting "to be" goes in front of the word; after "former" it is
    // "to be even more" and "former" goes.
    if (TargetIndex > 2 && Starts_With(PendingWord, U"to be")) {
        if (T(-2) == U"former"sv) {
            PendingWord = U"to be even more";
            T(-2).clear();
        }
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"08");
        handled = 2;
        return true;
    }

    if (T(0) == U"until the end of"sv) WordClass = 81;

    // "year" and the number after it.
    if (TargetIndex > 2 && PendingWord.empty() && T(-2) == U"year"sv && Val(T(0)) > 0) {
        Join_Previous();
        handled = 2;
        return true;
    }

    if (WordClass == 4) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (In_Short_List(T(0), kPossessives)) WordClass = 98;
    if (In_Short_List(T(0), kEnglishSubjectPronouns)) WordClass = 29;
    if (Is_Word(S(1), U", "sv)) CommaCount += 1;

    // A noun in its dictionary form that opens a clause after a comma (and a
    // conjunction) or a spaced dash, with a verb of the clause after it,
    // takes its article as the first word of a sentence does ("Talo on iso,
    // kissa on pieni": the cat is small; "Talo on vanha – katto vuotaa": the
    // roof is leaking). A verb other than "olla" counts only after a clause
    // with a verb of its own: "Kissa, koira syö" lists two subjects.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural == 0 &&
        (Trimmed(T(-1)) == U","sv ||
         (TargetIndex > 4 && Trimmed(T(-3)) == U","sv && InList(T(-2), U" and or so "))) &&
        Lower_Proof(SourceWord) && Lower_Is(SourceWord, Headword) && !Ends_With(SourceWord, U"t") &&
        (InList(LCase(S(2)), U" on oli ei ") ||
         (Reads_As_Finite_Verb(LCase(S(2))) && Clause_Before_Has_A_Verb(Trimmed(T(-1)) == U","sv ? 2 : 4)))) {
        FirstMention = 0;
        Text article;
        long index = TargetIndex;
        Choose_Article(index, article);
        if (!article.empty() && !Starts_With(T(0), article + U" ")) T(0) = article + U" " + T(0);
    }

    // The first word of the sentence.
    if (TargetIndex == 1) {
        if (TargetIndex == 1 && WordClass == 29) {
            ClassCodes = U"29";
            handled = 1;
            return true;
        }
        if (TargetIndex == 1 && WordClass == 98) {
            ClassCodes = U"98";
            handled = 1;
            return true;
        }
        if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural == 0) {
            // A common noun in its dictionary form takes its article here, as
            // it would anywhere else in the sentence ("The dog is barking.").
            // Whether it was met before is not known yet at this stage. A
            // plural form with a line of its own ("lapset": children) stays
            // without one, as plurals said in general do.
            if (Lower_Is(SourceWord, Headword) && !Ends_With(SourceWord, U"t")) {
                FirstMention = 0;
                Text article;
                Choose_Article(TargetIndex, article);
                if (!article.empty()) {
                    LCase_Char(T(0), 1);
                    T(0) = article + U" " + T(0);
                }
            }
            ClassCodes = U"01";
            handled = 1;
            return true;
        }
        if (TargetIndex == 1 && WordClass < 3 && Gen(0) > 0) {
            Restore_Word_Case();
            ClassCodes = U"01";
            Set_Tag(0, U"g1");
            handled = 1;
            return true;
        }
    }

    // "-misesta" after a genitive: "for doing the thing".
    if (PendingWord == U"from"sv && Last_Code_Is(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") &&
        InList(Right(S(0), 7), U" misesta misestä ")) {
        T(-2) = U" for " + T(0) + U" the " + T(-2);
        TargetIndex -= 2;
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        handled = 1;
        return true;
    }

    // A held-back verb follows the noun before a word that is no noun.
    if (WordClass > 2 && !DeferredVerb.empty() && Last_Code_Is(U"01")) {
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }

    if (Codes_Is(U"05") && Starts_With(T(-2), U"The ") && Ends_With(T(-2), U"ly"))
        Replace_In_Place(T(-2), U"The ", U"");

    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"can be"sv && Headword == SourceWord) {
        Tense = 2;
        Make_Past_Form();
        Append_Code(U"03");
        handled = 1;
        return true;
    }

    if (TargetIndex == 3 && WordClass < 3 && Lower_Is(T(-2), U"such"sv)) {
        T(-2) = U"This is how";
        Set_Code_At(1, U"88");
    }

    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);

    // A verb in its base form after a genitive noun: "to" + verb.
    if (Last_Code_Is(U"01") && WordClass == 3 && Headword == SourceWord && !Listed_Finite_Form() &&
        Tagged(-2, U"g1")) {
        T(0) = U"to " + T(0);
        Append_Code(U"03");
        handled = 1;
        return true;
    }

    // A genitive adjective and its genitive noun after a verb are the
    // verb's whole object, whose article stands before the adjective: "a"
    // or "an" ("Hän osti uuden auton": he bought a new car), "the" before a
    // superlative, an ordinal or a noun met before ("the biggest house").
    // Words that make their own determiner (own, every, whole) take none.
    const bool after_verb =
        Last_Codes_Are(U"0305") || (TargetIndex > 4 && Last_Codes_Are(U"8805") && Subject_And_Verb(T(-4)));
    if (WordClass < 3 && Gen(0) > 0 && Plural == 0 && PendingWord.empty() && after_verb &&
        Is_Word(S(-1), U" "sv) && Lower_Proof(SourceWord) && Ends_With(S(-2), U"n") && Lower_Proof(S(-2)) &&
        !T(-2).empty() && !Has_Blank(T(-2)) && Lower_Proof(T(-2)) &&
        !In_Short_List(T(-2), kOwnDeterminerAdjectives) && !Has_Blank(T(0)) && Lower_Proof(T(0)) &&
        Number_Of(T(-2)) == 0 && !In_Kept_List(T(-2), NumberWords)) {
        const bool known = Is_Superlative_Slot(S(-2), T(-2)) || Ends_In(S(-2), 5, U" imman immän ") ||
                           In_Short_List(T(-2), kDefiniteAdjectives) || Is_Seen_Noun(T(0));
        T(-2) = (known ? Text(U"the") : Vowel_Article(T(-2))) + U" " + T(-2);
    }

    // A genitive noun after a verb takes "the".
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"03") && Lower_Proof(SourceWord)) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        handled = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
