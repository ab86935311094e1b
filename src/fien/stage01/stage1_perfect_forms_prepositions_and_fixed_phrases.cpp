// Stage 1: the possessive pronoun from "man" and "woman", "has" and "not" before
// participles, prepositions from Finnish case endings, number words, fixed verb
// phrases, and joins with the previous word.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The last word of a slot that may hold a preposition before it ("in  three").
TextView Last_Blank_Word(TextView slot) {
    const size_t blank = slot.rfind(U' ');
    return blank == TextView::npos ? slot : slot.substr(blank + 1);
}

// The rules of the block up to the join with "de", which moves TargetIndex
// and goes on: each half takes the current slot once for its rules, and every
// other rule that moves TargetIndex returns.
bool Perfect_Forms_Counts_And_De_Joins() {
    Text& english = T(0);
    if (Ends_With(english, U" man")) PossessivePronoun = U"his";
    if (Ends_With(english, U" woman")) PossessivePronoun = U"her";
    if (Ends_With(english, U" her") && PossessivePronoun == U"his"sv)
        Replace_Final(english, U" her", U" him");
    if (Ends_With(english, U" him") && PossessivePronoun == U"her"sv)
        Replace_Final(english, U" him", U" her");
    if (S(4) == U"vastaan"sv && english == U"take"sv) {
        S(4).clear();
        english = U"accept";
    }
    if (WordClass == 3 && Last_Codes_Are(U"7805") && PendingWord == U"would"sv && T(-2) == U"correct"sv) {
        T(-4) = U"would not really " + english;
        T(-2).clear();
        PendingWord.clear();
        Set_Code_At(TargetIndex - 4, U"8888");
        TargetIndex -= 2;
        return true;
    }
    if (Last_Codes_Are(U"0103") && PendingWord == U"as"sv) {
        Set_Code_At(TargetIndex - 2, U"88");
        Set_Tag_At(TargetIndex - 2, U"  ");
    }
    if (Last_Code_Is(U"03") && Starts_With(english, U"to be ") && Ends_With(S(-2), U"iin"))
        return Complete(U"05");
    if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Headword == U"toimia"sv) {
        english = U"action";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && Is_Word(T(-1), U" "sv) && Is_Word(T(-3), U" "sv) &&
        Ends_With(T(-4), U" is"))
        Replace_Final(T(-4), U" is", U" has");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 &&
        Contains(T(-2), U" not been"))
        Replace_In_Place(T(-2), U" not been", U" not");
    if (TargetIndex > 2 && WordClass == 9 && Starts_With(english, U"to ") && Starts_With(T(-2), U"to be ")) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && Ends_With(SourceWord, U"lle") &&
        Starts_With(T(-2), U"for ") && Ends_With(S(-2), U"lle"))
        PendingWord = U"for";
    if (TargetIndex == 1 && Starts_With(english, U"to have ")) {
        Remove_Leading(english, U"to have ");
        WordClass = 5;
    }
    if (Lower_Is(SourceWord, Headword) && In_Kept_List(english, NumberWords)) Set_Tag_At(TargetIndex, U"Nu");
    if (PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"05") && Tag_Is(TargetIndex - 2, U"Nu"))
        Plural = 1;
    // A count in a case and its noun right after it (kolmessa kaupungissa,
    // kahden päivän): Finnish keeps the noun singular, English counts it in
    // the plural. A genitive after "million" and the like is left as it is:
    // it stands before another noun ("20 million euro savings"). The count
    // may open the sentence with a capital ("Kahden miehen auto").
    if (WordClass < 3 && Plural == 0 && Last_Code_Is(U"05") && T(-1) == U" "sv &&
        !Lower_Is(S(-2), PrevHeadword)) {
        const Text count = LCase(Last_Blank_Word(T(-2)));
        if (In_Kept_List(count, NumberWords) &&
            !(Gen(0) > 0 && InList(count, U" hundred thousand million billion ")))
            Plural = 1;
    }
    if (TargetIndex > 2 && T(-2) == U"de"sv && Capital_Proof(S(0))) {
        Merge_Back(2, U"de " + english);
        Remove_Last_Code();
    }
    return false;
}

// The rest of the block, on the slot that is current after the join.
bool Dates_Prepositions_And_Fixed_Phrases() {
    Text& english = T(0);
    // "5. toukokuuta saakka": "up to the 5 may".
    if (Last_Code_Is(U"05") && S(2) == U"saakka"sv && In_Kept_List(english, DateWords) && Val(T(-2)) > 0) {
        T(-2) = U"up to the " + T(-2) + U" " + english;
        Consume(2);
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // The illative after a verb: "to".
    if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"03") && Ends_With(SourceWord, U"iin")) {
        PendingWord = U"to";
        Restore_Word_Case();
        english = U"to " + english;
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && T(-2) == U"it"sv &&
        !Se_Is_Question_Subject())
        T(-2) = U"the";
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && T(-4) == U"is"sv) T(-4) = U"has";
    if (TargetIndex > 4 && english == U"increase"sv && Starts_With(T(-2), U"to be ")) {
        english = U"more";
        WordClass = 5;
        return Complete(U"05");
    }
    if (TargetIndex > 2 && Tense == 1 && english == U"increase"sv && Capital_Proof(T(-2))) {
        english = U"added";
        return Complete(U"88");
    }
    if (Ends_With(english, U"-like")) {
        Remove_Final(english, U"-like");
        english = U"pro-" + english;
    }
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && S(-2) == U"yhtä"sv &&
        T(-2) == U"one"sv)
        T(-2) = U"just as";
    // Possessive determiners inside a phrase become "the" (a single word, or
    // one shorter than " its ", holds none).
    if (english.size() >= 5 && Holds_Char(english, U' '))
        for (TextView possessive : {U" its "sv, U" his "sv, U" her "sv})
            if (Contains(english, possessive)) Replace_In_Place(english, possessive, U" the ");
    if (S(6) == U"kokoon"sv && english == U"put"sv) {
        english = U"assemble";
        S(6).clear();
    }
    if (TargetIndex > 2 && WordClass == 5 && Lower_Is(S(-2), U"hyvin"sv) &&
        In_List_Lower(T(-2), U" good well "))
        T(-2) = U"really";
    if (TargetIndex > 2 && Starts_With(english, U"for ") && Starts_With(T(-2), U"from "))
        Replace_Leading(english, U"for ", U"to ");
    if (english == U"rise"sv && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1")) WordClass = 1;
    // A verb whose source word is its first infinitive less the final vowel.
    if (Tense == 0 && WordClass == 3 &&
        (Joins(Headword, SourceWord, U"a"sv) || Joins(Headword, SourceWord, U"ä"sv)))
        return Complete(U"03");
    if (WordClass == 3 && Last_Code_Is(U"05") && english == U"function"sv) {
        english = U"action";
        WordClass = 2;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        // Two nouns with the same waiting preposition share it.
        if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && PendingWord == PrevPendingWord) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + english);
            return true;
        }
        // A negated present verb with a pronoun subject.
        if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Last_Codes_Are(U"297801") &&
            InList(T(-6), U" he she it ")) {
            T(-4) = U"does not ";
            T(-2) = english + U" " + U" the " + T(-2);
            TargetIndex -= 2;
            Set_Code_At(TargetIndex - 4, U"8888");
            return true;
        }
        if (WordClass < 3 && Last_Code_Is(U"01") && PendingWord == U"from"sv && Lower_Is(T(-2), U"map"sv)) {
            Restore_Word_Case();
            Merge_Back(2, U"map of " + english);
            Set_Code_At(TargetIndex, U"88");
            RuleFired = 1;
            return true;
        }
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Ends_With(S(0), U"miseen") &&
            Ends_With(english, U"ing")) {
            Merge_Back(2, U"for " + english + U" " + T(-2));
            Set_Code_At(TargetIndex, U"88");
            RuleFired = 1;
            return true;
        }
    }
    return false;
}

}  // namespace

bool Stage1_Perfect_Forms_Prepositions_And_Fixed_Phrases() {
    // The second half reads the slot anew: the first may have moved TargetIndex.
    return Perfect_Forms_Counts_And_De_Joins() || Dates_Prepositions_And_Fixed_Phrases();
}

}  // namespace quorva
