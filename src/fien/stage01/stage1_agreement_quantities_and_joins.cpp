// Stage 1: agreement of a present verb with its subject, quantities and
// numbers, held-back phrases, prepositional phrases handed to the possession
// rules, and joins of the current word with the one before it.
#include "dictionary/listed_past.h"
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage1_Agreement_Quantities_And_Joins() {
    // The slot is taken once for the rules up to the phrase rules: Make_Past_Form
    // keeps TargetIndex, and the rules whose forms may move it (Make_Ing_Form,
    // Make_Plural_Form) return after them, the one of them reading the slot again.
    Text& english = T(0);
    if (english == U"over a million"sv) {
        WordClass = 5;
        Set_Tag_At(TargetIndex, U"Nu");
    }
    if (english == U"fair"sv && Val(S(2)) > 0) english = U"over";
    if (english == U"see"sv) WordClass = 3;
    // A passive participle in -tta/-ttä is an adjective.
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceWord, 3, U" tta ttä ")) {
        Tense = 3;
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    // "viimeiset 5 vuoden": "last 5 years".
    if (english == U"last"sv && S(4) == U"vuoden"sv && Val(S(2)) > 0) {
        english += U" " + S(2) + U" years";
        Consume(4);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // A present verb after the first word of the sentence agrees with it.
    if (TargetIndex == 3 && PrevWordClass < 3 && WordClass == 3 && Gen(0) == 0 && PendingWord.empty() &&
        DeferredVerb.empty() && Tense == 0) {
        if (PossessivePronoun != U"her"sv) PossessivePronoun = U"his";
        if (Lower_Is(T(-2), U"people"sv)) PrevPlural = 1;
        if (Occurs(Right(S(0), 2), U"aaää")) Plural = 1;
        if (Is_Bare_Stem_Present(SourceWord, Headword)) Plural = 1;
        if (Ending_In(SourceToken, 3, U" vat vät ")) Plural = 1;
        if (PrevPlural > 0 && !Is_Listed_Past(SourceWord, english)) {
            IngForm = 1;
            Make_Ing_Form();
            T(0) = U"are " + T(0);
            return Complete(U"03");
        }
        if (Plural > 0) {
            Make_Plural_Form();
            return Complete(U"03");
        }
    }
    // A partitive object after a verb: "a" or "an".
    if (WordClass < 3 && Last_Code_Is(U"03") &&
        (Joins(SourceWord, Headword, U"ta"sv) || Joins(SourceWord, Headword, U"tä"sv))) {
        english = (Occurs(Left(english, 1), U"aeiou") ? U"an " : U"a ") + english;
        return Complete(U"01");
    }
    if (english == U"pull"sv && S(4) == U"pois"sv) {
        english += U" out of";
        S(4).clear();
    }
    if (!PendingPhrase.empty() && english == U"do"sv) {
        english = U"does";
        return Complete(U"88");
    }
    if (WordClass == 5 && PendingWord.empty() && !PendingPhrase.empty()) return Complete(U"05");
    if (!PendingWord.empty() && !PendingPhrase.empty()) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
    }
    // A phrase led by a preposition, "as" or "with".
    if (WordClass == 9 && Has_Blank(T(0)) &&
        (Occurs(U" " + Left(T(0), First_Blank(T(0))), CasePrepositions) || Starts_With(T(0), U"as ") ||
         Starts_With(T(0), U"with "))) {
        Apply_Have_And_As_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (WordClass == 3 && Tense == 3 && Last_Code_Is(U"95") && Ending_In(SourceWord, 2, U" tu ty ")) {
        if (InList(T(-2), U" was were ")) T(-2) = U"had been";
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"05")) {
        if (T(-2) == U"well"sv) T(-2) = U"really";
        if (T(-2) == U"one"sv && S(-2) == U"yhtä"sv) T(-2) = U"just as";
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0301") && Tag_Is(TargetIndex - 2, U"  ") &&
        Is_Word(S(-1), U", "sv))
        Set_Code_At(TargetIndex - 2, U"88");
    // A genitive before "support": "support of the ...".
    if (WordClass == 3 && Last_Code_Is(U"01") && T(0) == U"support"sv && Tag_Is(TargetIndex - 2, U"g1")) {
        WordClass = 1;
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (WordClass != 5 && PendingWord == U"without"sv) PendingWord.clear();
    if (TargetIndex > 2 && WordClass == 3 && Ends_With(T(-2), U" and")) Set_Code_At(TargetIndex - 2, U"88");
    if (T(0) == U"his spouse"sv && Is_Word(S(1), U" "sv) && Capital_Proof(S(2)) && !S(2).empty()) {
        WordClass = 1;
        Join_Title_And_Name();
    }
    if (TargetIndex > 2 && T(-2) == U"are"sv && Starts_With(T(0), U"to have ")) {
        Remove_Leading(T(0), U"to have ");
        T(-2) = U"have";
    }
    if (!PrevPendingWord.empty() && TargetIndex > 2 && Starts_With(T(0), U"by "))
        Set_Code_At(TargetIndex - 2, U"88");
    // The third-person form of a present verb; a phrase that opens with its
    // infinitive is not one.
    if ((Last_Code_Is(U"88") || Last_Code_Is(U"05")) && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Headword != S(0) && !Infinitive_Opens_Phrase()) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 2 && Last_Code_Is(U"95") && T(-2) == U"is"sv) {
        T(-2) = U"has";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && T(0) == U"alongside"sv) WordClass = 81;
        // A possessive determiner before a noun.
        if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() &&
            Last_Code_Is(U"01") && InList(PrevPendingWord, U" my your our their his her its ")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
        if (WordClass == 4 && Last_Codes_Are(U"0301") && Tag_Is(TargetIndex - 2, U"  "))
            Set_Code_At(TargetIndex - 2, U"88");
        if (WordClass == 4 && PrevPlural > 0 && Last_Code_Is(U"01") && Capital_Proof(SourceWord))
            Set_Code_At(TargetIndex - 2, U"88");
        if (Last_Code_Is(U"01") && !Tag_Is(TargetIndex - 2, U"g1") && SourceWord == U"hyväksi"sv) {
            T(0) = U"accepted";
            return Complete(U"88");
        }
        if (WordClass == 3 && PrevWordClass == 4 && Last_Code_Is(U"01") && S(0) == U"toimia"sv) {
            T(0) = U"action";
            WordClass = 1;
            Plural = 1;
        }
        // A genitive chain after a plural verb.
        if (WordClass < 3 && Plural == 0 && Gen(0) == 0 && !PendingWord.empty() && PrevPlural == 0 &&
            Last_Codes_Are(U"0301") && Tag_Is(TargetIndex - 2, U"g1") && Ending_In(S(-4), 3, U" vat vät ")) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
            Set_Tag_At(TargetIndex, U"  ");
        }
        if (WordClass < 3 && !PendingWord.empty() && Codes_Is(U"01") && Capital_Proof(SourceWord) &&
            Tag_Is(1, U"  "))
            Set_Code_At(1, U"88");
    }
    // An adessive owner and "ei ole": "does not have".
    if (S(2) == U"ei ole"sv && Starts_With(T(0), U"in ") && Ending_In(S(-2), 3, U" lla llä ")) {
        Remove_Leading(T(0), U"in ");
        T(0) += U" does not have";
        Consume(2);
        WordClass = 8;
    }
    // "they are not": the negation in a slot of its own.
    if (Ends_With(T(0), U" are not")) {
        Remove_Final(T(0), U" are not");
        Split_Off(U"are not");
        WordClass = 95;
        Append_Code(U"88");
    }
    if (Last_Code_Is(U"01")) {
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Capital_Proof(S(0)) &&
            Capital_Proof(S(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            return true;
        }
        if (!PendingWord.empty() && Last_Code_Is(U"01") && In_Kept_List(T(0), DateWords)) {
            T(0) = PendingWord + U" " + T(0);
            WordClass = 8;
            PendingWord.clear();
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && InList(T(-2), U" could would should must can "))
        Plural = 0;
    if (TargetIndex > 2 && WordClass < 3 && T(0) == U"economy"sv && Tag_Is(TargetIndex - 2, U"Nu")) {
        T(0) = U"households";
        WordClass = 2;
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && T(-2) == U"about"sv) {
        Merge_Back(2, U"about " + T(0));
        Remove_Last_Code();
    }
    // Quantity words before a plural noun take "of".
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0) {
        if (In_List_Lower(
                T(-2), U" list both hundred thousand amount rest remainder part majority much piece group "))
            T(-2) += U" of";
        if (T(-2) == U"in parts"sv) PendingWord = U"of";
    }
    return false;
}

}  // namespace quorva
