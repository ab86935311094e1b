// Stage 9: "to" before an infinitive, possessive and genitive joins, "has"
// and "have" perfects (negated ones too), names of two capitalised words,
// hyphenated pairs and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool No_Negation() {
    return First_Code(U"78") == 0;
}

Text Has_Or_Have_Not() {
    return PrevPlural == 0 ? Text(U"has not") : Text(U"have not");
}

// A passive participle standing alone gets "been" before it.
void Make_Participle_With_Been() {
    Make_Past_Form();
    if (Tense == 3 && !Has_Blank(T(0))) T(0) = U"been " + T(0);
}

// " is ", " are " and " am " become the perfect auxiliary in a slot before a
// participle.
void Perfect_Auxiliaries_In(Text& slot) {
    Replace_All(slot, U" is ", U" has ");
    Replace_All(slot, U" are ", U" have ");
    Replace_All(slot, U" am ", U" have ");
}

}  // namespace

bool Stage9_Infinitives_Genitive_Joins_And_Perfects() {
    if (CodesEnd(U"88") && No_Negation() && WordClass == 3 && Plural == 0 && Tense == 0 &&
        PendingWord.empty() && Gen(-2) == 0)
        return Infinitive_With_To();
    // A possessor before a noun with a possessive is no longer a noun of its own.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        if (In_Short_List(PrevPendingWord, U" his her their its ")) Set_Code(-2, U"88");
        if (Ending_In(S(-2), 3, kNsaEndings)) Set_Code(-2, U"88");
    }
    // A base-form verb after a plural noun is an infinitive.
    if (CodesEnd(U"01") && PrevPlural > 0 && PrevPendingWord.empty() && No_Negation() &&
        Headword == SourceToken && WordClass == 3 && Plural == 0 && Tense == 0 && Gen(-2) == 0)
        return Infinitive_With_To();
    // "amount" after a genitive: "amount of" the genitive.
    if (PendingWord.empty() && Plural == 0 && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        T(0) == U"amount"sv) {
        Merge_Back(2, U"amount of " + T(-2));
        Set_Tag(0, U"  ");
        Gen(-2) = 0;
        Gen(0) = 0;
        return true;
    }
    // A noun with a possessive ending takes the possessive from the genitive
    // before it and becomes the genitive itself.
    if (!PendingWord.empty() && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Ending_In(S(0), 3, kNsaEndings)) {
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        PendingWord.clear();
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Ending_In(S(-2), 3, kNsaEndings)) {
        Restore_Word_Case();
        T(-2) = PendingWord + U" " + T(-2);
        return Complete(U"88");
    }
    if (No_Negation() && TargetIndex > 4 && WordClass == 3 && Lower_Is(S(0), Headword)) {
        // "can be" changes places with the word between it and the verb.
        if (T(-4) == U"can be"sv) {
            T(-4) = T(-2);
            T(-2) = U"can be";
            Tense = 2;
        }
        if (Ends_With(T(-2), U"intention")) return Infinitive_With_To();
    }
    if (WordClass == 3 && Tense == 0 && PendingWord == U"to"sv) return Infinitive_With_To();
    if (PendingWord == U"in order to"sv) {
        T(0) = U"in order to " + T(0);
        return Complete(U"88");
    }
    if (CodesEnd(U"88") && T(0) == U"and"sv) {
        Merge_Back(2, T(-2) + U" and");
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"despite"sv && !Tagged(-2, U"g1")) return Complete(U"88");
    if (CodesEnd(U"01") && Ends_In_Digit(T(0))) {
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"be responsible for"sv) {
        const Text verb = (Holds(T(-2), U" and ") || PrevPlural > 0) ? Text(U"are ") : Text(U"is ");
        Replace_All(T(0), U"be ", verb);
    }
    if (T(0) == U"hear"sv && SourceToken == U"kuulunut"sv) T(0) = U"belong";
    if (WordClass == 3 && Tense > 1 && !PrevPendingWord.empty() && CodesEnd(U"88") && Tagged(-2, U"g1")) {
        Set_Tag(-2, U"pr");
        Set_Code(-2, U"01");
    }
    // A genitive, a number and a genitive noun: one noun phrase, plural, that
    // the rules below see as the current word.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0505") && Tagged(-4, U"g1") && Tagged(-2, U"Nu")) {
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Plural = 1;
        Drop_Code_Chars(4);
        Blank_Tags(0, 4);
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"05")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    // A noun after a genitive joins it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"near"sv && S(0) == U"lähellä"sv) return Complete(U"05");
    // A negation, a noun and a perfect: the negation moves after the noun.
    if (WordClass == 3 && Tense > 1 && CodesEnd(U"7801")) {
        const Text negation = Has_Or_Have_Not();
        Make_Participle_With_Been();
        T(-2) = T(-2) + U" " + negation;
        Append_Code(U"03");
        Set_Code(-4, U"  ");
        T(-4).clear();
        return true;
    }
    // A negation further back: its slot takes the negated auxiliary.
    if (WordClass == 3 && Tense > 1 && First_Code(U"78") > 0) {
        const long p = First_Code(U"78");
        const Text negation = Has_Or_Have_Not();
        Make_Participle_With_Been();
        TargetWords[p] = negation;
        Append_Code(U"03");
        Set_Code_At(p, U"  ");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) Perfect_Auxiliaries_In(T(-2));
    // A noun after an untagged word joins it.
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Blank(-2)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    // A hyphenated pair takes the waiting word in front.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && T(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"pr");
        return true;
    }
    // Two capitalised words are one name, which the rules below see as the
    // current word.
    if (CodesEnd(U"01") && WordClass < 3 && Capital_Proof(S(0)) && PendingWord.empty() && Gen(0) == 0 &&
        Number_Of(T(0)) == 0 && Blank(-2) && Capital_Proof(S(2)) && PrevPlural == 0) {
        Upper_Char(T(0), 1);
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
        Join_Title_And_Name();
    }
    if (TargetIndex > 2 && PrevWordClass == 81) {
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
    }
    if (PrevPendingWord.empty() && WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() &&
        CodesEnd(U"01") && First_Code(U"95") == 0) {
        Text perfect = PrevPlural > 0 ? Text(U"have been ") : Text(U"has been ");
        if (Starts_With(T(0), U"be ")) perfect = U"has ";
        Make_Past_Form();
        T(0) = perfect + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // "lupaa" is a promise after a plain word and a permission after a genitive.
    if (CodesEnd(U"01") && T(0) == U"permit"sv && S(0) == U"lupaa"sv) {
        if (Gen(-2) == 0) {
            T(0) = U"promise";
            WordClass = 3;
            Plural = 1;
        }
        if (Gen(-2) > 0) {
            T(0) = U"permission";
            WordClass = 1;
        }
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) Perfect_Auxiliaries_In(T(-4));
    if (T(0) == U"more"sv && Number_Of(S(2)) > 0) T(0) = U"additional";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 &&
        No_Negation()) {
        Make_Past_Form();
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
        if (T(-2) == U"am"sv) T(-2) = U"have";
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // A base-form verb after a verb: "want to go".
    if (No_Negation() && CodesEnd(U"03") && (Lower_Is(S(0), Headword) || Infinitive_Opens_Phrase()) &&
        PendingWord.empty() && WordClass == 3 && Tense == 0 && Plural == 0) {
        Merge_Back(2, T(-2) + U" to " + T(0));
        return true;
    }
    return false;
}

}  // namespace quorva
