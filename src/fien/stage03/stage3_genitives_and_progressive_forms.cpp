// Last rules of stage 3: an object pronoun behind "to" and its verb, "would",
// genitive chains with "'s", "'" or "the", "has"/"have (been)" before a
// participle, "their", "meet", "resident" dropped after a -lainen word, "he"
// becoming "she", genitives read from the source word, and the progressive
// "is"/"are" with the -ing form.
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMinuaSinuaMeitaHeitaEtc = U" minua sinua meitä heitä häntä sitä ";
constexpr Short_List kIhmHenAsu = U" ihm hen asu ";

}  // namespace

bool Stage3_Genitives_And_Progressive_Forms(Stage3_Locals& L) {
    // "minua auttamaan": "to help me".
    if (WordClass == 3 && TargetIndex > 2 && PendingWord == U"to"sv && !CodesEnd(U"0388") &&
        In_Short_List_Lower(S(-2), kMinuaSinuaMeitaHeitaEtc)) {
        Merge_Back(2, U"to " + T(0) + U" " + LCase(T(-2)));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // (Searched only where "would" waits: no other rule of the stage reads
    // NegPos before it sets it itself.)
    L.NegPos = PendingWord == U"would"sv ? First_Code(U"78") : 0;
    if (PendingWord == U"would"sv && L.NegPos == 0) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1"))
        Set_Tag_At(TargetIndex - 2, U"  ");
    // A capitalised genitive and the genitive after it in one slot; the
    // joined slot goes on as the current word.
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Lower_Proof(S(0)) && Capital_Proof(T(-2)) && !Contains(T(-2), U"'s")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    // A genitive and the noun in its dictionary form after it: "the man's house".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Lower_Proof(SourceWord) &&
        SourceWord == Headword) {
        L.WorkText = PrevPlural > 0 ? U"' " : U"'s ";
        if (Tag_Is(TargetIndex - 2, U"g1")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + L.WorkText + T(0));
            Set_Code_At(TargetIndex, U"01");
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1") && Lower_Proof(SourceWord) && Capital_Proof(T(-2)) &&
        !Contains(T(-2), U"'s")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (CodesEnd(U"03") && WordClass == 3 && SourceWord == Headword && !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // The second part of a hyphenated compound pair joins the first.
    if (Gen(0) > 0 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    // The first word a singular genitive, the second a plural genitive.
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PendingWord.empty() && PrevPlural == 0 &&
        Codes_Is(U"01") && GenitiveFlags[1] > 0) {
        Merge_Back(2, T(-2) + U"'s " + T(0));
        ClassCodes.clear();
    }
    // A postposition goes in front of its genitive.
    if (WordClass == 81 && CodesEnd(U"010301") && Tag_Is(TargetIndex - 2, U"g1")) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code_At(TargetIndex - 4, U"88");
        return true;
    }
    // The current slot, looked up once for the rules from here on (the joins
    // above go on with the joined slot): none of the rules below moves
    // TargetIndex but the -ing forms, after which the slot is read anew.
    Text& english = T(0);
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1")) {
        T(-2) += U"'s";
        WordClass = 1;
    }
    // "is"/"are" before a participle: "has"/"have", or "has been"/"have been".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"9588")) {
        if (T(-4) == U"is"sv) T(-4) = U"has";
        if (T(-4) == U"are"sv) T(-4) = U"have";
    }
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"95")) {
        if (T(-2) == U"is"sv) T(-2) = U"has been";
        if (T(-2) == U"are"sv) T(-2) = U"have been";
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"them"sv && S(0) == Headword) T(-2) = U"their";
    if (Gen(0) > 0 && TargetIndex > 2 && T(-2) == U"to be"sv) T(-2).clear();
    if (TargetIndex > 2 && english == U"way"sv && S(0) == U"tapaa"sv && T(-1) != U" "sv) {
        english = U"meet";
        WordClass = 3;
        Plural = 1;
    }
    // "helsinkiläinen asukas": "resident" goes after a -lainen word unless
    // that word is itself a word for a person.
    if (WordClass < 3 && TargetIndex > 2) {
        L.WorkFlag = In_Short_List(Left(S(-2), 3), kIhmHenAsu) ? 1 : 0;
        if (L.WorkFlag == 0 && Ends_With(T(-2), U" resident")) T(-2) = Replace_Word(T(-2), U" resident", U"");
        if (L.WorkFlag == 0 && Ends_With(T(-2), U" residents"))
            T(-2) = Replace_Word(T(-2), U" residents", U"");
        if (L.WorkFlag == 0 && Ends_With(T(-2), U" people")) T(-2) = Replace_Word(T(-2), U" people", U"");
        if (Ends_With(S(-2), U"lainen")) Set_Code_At(TargetIndex - 2, U"05");
    }
    if (english == U"is expected"sv) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (english == U"from year"sv && Val(S(2)) > 0) {
        english += U" " + S(2);
        Consume(2);
    }
    if (Starts_With(english, U"he ") && PossessivePronoun == U"her"sv)
        english = Replace_Word(english, U"he ", U"she ");
    if (Gen(0) > 0 && english == U"hundreds of"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (WordClass == 5 && TargetIndex > 2 && Gen(0) > 0) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (Gen(0) > 0 && TargetIndex > 2) {
        if (T(-2) == U"almost"sv) Set_Tag_At(TargetIndex - 2, U"g1");
        if (T(-2) == U"way"sv) T(-2) = U"meets";
    }
    // The headword and "n" or "in": a genitive.
    if (WordClass < 3 && PendingWord.empty()) {
        if (Joins(SourceWord, Headword, U"n")) Gen(0) = 1;
        if (Joins(SourceWord, Headword, U"in")) Gen(0) = 1;
    }
    // A verb whose source ends in a long vowel: "is"/"are" and the -ing form.
    if (WordClass == 3 && !Has_Blank(english) && Ending_In(SourceWord, 2, kLongVowels)) {
        L.WorkText = PrevPlural > 0 ? U"are " : U"is ";
        IngForm = 1;
        Make_Ing_Form();
        Append_Code(U"03");
        T(0) = L.WorkText + T(0);
        return true;
    }
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && PendingWord.empty() && !CodesEnd(U"88")) {
        if (PrevPendingWord == U"to"sv) {
            english = U"to " + english;
            return Complete(U"03");
        }
        L.WorkText = T(-1) == U" "sv && PrevPlural > 0 ? U"are " : U"is ";
        if (Capital_Proof(T(-2)) && Val(T(-2)) == 0) L.WorkText = U"is ";
        if (Ending_In(SourceWord, 2, kLongVowels)) {
            IngForm = 1;
            Make_Ing_Form();
            Append_Code(U"03");
            T(0) = L.WorkText + T(0);
            return true;
        }
    }
    // A verb in its dictionary form after a separator other than a blank.
    if (TargetIndex > 2 && WordClass == 3 && SourceWord == Headword && !Listed_Finite_Form() &&
        S(-1) != U" "sv) {
        IngForm = 1;
        Make_Ing_Form();
        Append_Code(U"03");
        T(0) = U"is " + T(0);
        return true;
    }
    if (TargetIndex > 2 && PendingWord == U"in"sv && PrevPendingWord == U"at"sv)
        Set_Code_At(TargetIndex - 2, U"88");
    return false;
}

}  // namespace quorva
