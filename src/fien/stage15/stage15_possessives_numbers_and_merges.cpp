// Rules of the last stage, tested in order before the word is closed: the
// possessive "'s" after a capitalised genitive, "is" that becomes "has",
// "kohden" as "per", translative "to be", numbers, "he" for "she", per cent,
// adjective merges and the noun after a neutral slot.
#include <cstdlib>
#include <string>

#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "fien/stage15/stage15_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {}  // namespace

bool Stage15_Possessives_Numbers_And_Merges() {
    // A capitalised genitive before a noun with a waiting preposition: "in
    // Finland's forests" as one slot led by the preposition.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301")) {
        if (TagAt(TargetIndex - 2) == U"g1"sv && Capital_Proof(T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, PendingWord + U" " + T(-2) + U"'s " + T(0));
            Set_Code_At(TargetIndex, U"01");
            Set_Tag_At(TargetIndex, U"pr");
            Gen(0) = 0;
            return true;
        }
    }

    // An active past participle ("-ut", "-yt") after "is": "has".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"9501") &&
        In_Short_List(Right(SourceToken, 2), U" ut yt ")) {
        if (T(-4) == U"is"sv) T(-4) = U"has";
    }

    // "kohden" after a noun: "per hour".
    if (CodesEnd(U"01") && T(0) == U"towards"sv && SourceToken == U"kohden"sv) {
        Merge_Back(2, U"per " + T(-2));
        return true;
    }

    // After a genitive noun the translative takes no article.
    if (CodesEnd(U"01") && Starts_With(T(0), U"to be a "sv)) {
        if (Gen(-2) > 0) Replace_In_Place(T(0), U"to be a ", U"to be ");
    }

    // A translative noun joins the "to be" phrase before it.
    if (WordClass < 3 && TargetIndex > 2 && PendingWord == U"for"sv && Ends_With(SourceToken, U"ksi"sv)) {
        if (Starts_With(T(-2), U"to be "sv)) {
            if (Plural > 0) Make_Plural_Form();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            return true;
        }
    }

    // The genitive "isän" read as a pet name.
    if (Ends_With(T(0), U" daddy"sv) && Ends_With(SourceToken, U"isen"sv))
        T(0) = Replace_Word(T(0), U" daddy", U"");

    // A capitalised second word after a plural first noun: the first one is
    // a neutral slot.
    if (TargetIndex == 3 && WordClass < 3 && PrevWordClass < 3 && PrevPlural > 0 && Plural == 0 &&
        Capital_Proof(S(0))) {
        if (Gen(-2) == 0) Set_Code_At(TargetIndex - 2, U"88");
    }

    // A phrase led by a possessive determiner is a neutral slot.
    if (TargetIndex > 2) {
        const long p = First_Blank(T(-2));
        if (p > 0 && In_Short_List(Left(T(-2), p - 1), kPossessives)) Set_Code_At(TargetIndex - 2, U"88");
    }

    // "kovin" before a noun: the superlative.
    if (SourceIndex > 2 && TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"very"sv && S(-2) == U"kovin"sv) T(-2) = U"hardest";
    }

    // A number is complete as it stands; a plain one is tagged as a number,
    // a compound such as "5-year" is not.
    if (English_Leading_Number(T(0)) > 0 && !Ends_With(T(0), U"old"sv) && PendingWord.empty() &&
        Gen(0) == 0) {
        Append_Code(U"05");
        if (!Holds(T(0), U"-")) Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }

    if (T(0) == U"left without"sv) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }

    // The subject pronoun agrees with the possessive of the subject.
    if (Lower_Is(T(0), U"he"sv) && PossessivePronoun == U"her"sv) T(0) = U"she";

    // An adjective after a number: the number is tagged as one.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05")) {
        if (English_Leading_Number(T(-2)) > 0 && TagAt(TargetIndex - 2) == U"  "sv)
            Set_Tag_At(TargetIndex - 2, U"Nu");
    }

    // "per cent" before a noun with a waiting preposition is a neutral slot.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05")) {
        if (Ends_With(T(-2), U" cent"sv)) Set_Code_At(TargetIndex - 2, U"88");
    }

    // A passive participle after a noun, used as the adjective of a genitive.
    if (WordClass == 3 && Tense == 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }

    // A genitive adjective and its genitive noun become one slot, which the
    // later rules and the closing step treat as the current word.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05")) {
        if (Gen(-2) > 0 && T(-1) == U" "sv) {
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Remove_Last_Code();
        }
    }

    // A noun after a neutral slot: "the" unless the source word is a name.
    if (WordClass < 3 && CodesEnd(U"88")) {
        Restore_Word_Case();
        const Text joint = Capital_Proof(S(0)) ? U" " : U" the ";
        if (!PendingWord.empty()) {
            T(0) = PendingWord + joint + T(0);
            Set_Tag_At(TargetIndex, U"pr");
        } else if (Gen(0) > 0) {
            Set_Tag_At(TargetIndex, U"g1");
        }
        Append_Code(U"01");
        return true;
    }

    // "about" before a "from" phrase: "from about ...".
    if (WordClass == 9 && CodesEnd(U"05") && Starts_With(T(0), U"from "sv)) {
        if (T(-2) == U"about"sv) {
            Merge_Back(2, Replace_Word(T(0), U"from ", U"from about "));
            PendingWord = U"from";
            WordClass = 5;
            Set_Tag_At(TargetIndex, U"pr");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
