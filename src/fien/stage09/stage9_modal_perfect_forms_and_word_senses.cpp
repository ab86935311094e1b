// Stage 9: the simple past, infinitives after modals and auxiliaries,
// "could have", "can be" and "could be" perfects, hyphen and coordinated
// genitive joins, a possessive split off a function word, fixed phrases
// ("sell out", "at the end of the 1990s") and word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kModals(U" can could would should must ");

// "loppuun" after "sell" becomes part of "sell out"; when it ends the
// sentence the sentence ends two slots earlier and keeps its final mark.
void Sell_Out() {
    S(4) = U" ";
    T(0) = U"sell out";
    if (SourceIndex + 5 >= SourceCount) {
        const bool mark_after = SourceCount > SourceIndex + 4;
        const Text mark = SourceWords[SourceCount];
        SourceCount -= 2;
        if (mark_after) SourceWords[SourceCount] = mark;
    }
}

}  // namespace

bool Stage9_Modal_Perfect_Forms_And_Word_Senses() {
    if (!PendingWord.empty() && TargetIndex > 2 && (WordClass < 3 || WordClass == 5) && Holds(T(-2), U":"))
        Set_Code(-2, U"88");
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural == 0 && CodesEnd(U"03") &&
        S(0) == Headword)
        return Infinitive_With_To();
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && T(-2) == U"could have"sv && S(0) == Headword)
        Tense = 2;
    // The first word of a hyphenated compound joins the word before it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) == U" -"sv) {
        Restore_Word_Case();
        if (Gen(-2) > 0) T(-2) = T(-2) + U"'s";
        Merge();
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"time"sv && S(0) == U"kertaa"sv && Capital_Proof(T(-2))) {
        T(0) = U"recall";
        WordClass = 3;
        Plural = 1;
    }
    if (CodesEnd(U"01") && T(0) == U"company"sv && S(0) == U"seuraa"sv) {
        T(0) = U"follow";
        WordClass = 3;
        Plural = 1;
    }
    if (PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == U"from"sv && Number_Of(T(0)) > 0)
        return Complete(U"05");
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0 && Blank(-2)) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (TargetIndex > 2 && T(-2) == U"is waited"sv && Starts_With(T(0), U"to be ")) T(-2) = U"is expected";
    // A -tta/-ttä participle is an adjective in its past participle form.
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceToken, 3, U" tta ttä ")) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (PrevPendingWord.empty() && TargetIndex > 2 && PrevWordClass < 3 && WordClass == 3 &&
        Starts_With(T(0), U"be "))
        T(0) = Replace_Word(T(0), U"be ", PrevPlural == 0 ? U"is " : U"are ");
    // A possessive that opens a function word's translation waits for the
    // noun: "his car" is "car" with "his" waiting.
    const long n = First_Blank(T(0));
    if (WordClass == 9 && n > 0 && CodesEnd(U"05") &&
        In_Short_List(Left(T(0), n - 1), U" my your our their his her its ")) {
        PendingWord = Left(T(0), n - 1);
        T(0) = Mid(T(0), n + 1);
        WordClass = 1;
    }
    if (WordClass < 3 && !PrevPendingWord.empty() && !PendingWord.empty() && CodesEnd(U"01") &&
        Ending_In(S(0), 3, U" ssa ssä ") && Ending_In(S(-2), 3, U" lla llä "))
        Set_Code(-2, U"88");
    if (T(0) == U"sell"sv && S(4) == U"loppuun"sv) Sell_Out();
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"pr") && !Has_Blank(T(0))) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        RuleFired = 1;
        return true;
    }
    // Two owners joined by "and" or "or" and the noun they own.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Remove_Last_Code();
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"05") &&
        Starts_With(PrevPendingWord, PendingWord + U" ")) {
        Restore_Word_Case();
        Merge();
        Set_Code(0, U"01");
        return true;
    }
    if (S(2) == U"lopulta"sv && Ends_With(S(0), U"-luvun")) {
        Replace_All(T(0), U"-figure", U"s");
        T(0) = U"at the end of the " + T(0);
        Consume(2);
    }
    if (S(1) == U" "sv && Lower_Is(T(0), U"finnish person"sv) && Capital_Proof(S(2))) {
        T(0) = U"finnish";
        WordClass = 5;
        if (Ends_With(S(0), U"sen")) {
            Gen(0) = 1;
            Append_Code(U"05");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (TargetIndex > 2 && S(0) == U"henkeä"sv && Number_Of(S(-2)) > 0) {
        T(0) = U"lives";
        WordClass = 2;
    }
    // A base-form verb after a modal.
    if (PendingWord.empty() && TargetIndex > 2 && WordClass == 3 && Tense == 0) {
        if (T(-2) == U"is accompanying"sv) {
            T(-2) = U"could";
            return Complete(U"03");
        }
        if (In_Short_List(T(-2), kModals)) return Complete(U"03");
        if (T(-2) == U"can be"sv || T(-2) == U"could be"sv) Tense = 2;
    }
    if (PendingWord.empty() && TargetIndex > 4 && WordClass == 3 && Tense == 0 &&
        In_Short_List(T(-4), kModals))
        return Complete(U"03");
    if (PendingWord.empty() && TargetIndex > 4 && WordClass == 3 && Tense == 2) {
        if (Starts_With(T(-4), U"is ")) T(-4) = Replace_Word(T(-4), U"is ", U"has ");
        if (T(-4) == U"has not been"sv) {
            T(-4) = T(-2);
            T(-2) = U"has not been";
        }
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Ends_With(S(-2), U"sti")) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (PendingWord.empty() && TargetIndex > 2 && WordClass == 3 && Tense == 0 &&
        Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing"))
        return Infinitive_With_To();
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0305") && Tagged(-4, U"pt") &&
        Tagged(-2, U"Nu") && Ends_With(S(-2), U"n"))
        Set_Code(-2, U"88");
    if (CodesEnd(U"05") && In_Number_Words(T(0)) && T(-2) == U"fair"sv) T(-2) = U"in excess of";
    // "X and adjective noun": one slot, which the rules below see as the
    // current word.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"018805") && T(-4) == U"and"sv &&
        Tagged(-6, U"  ") && Tagged(-4, U"  ") && Tagged(-2, U"  ")) {
        Merge_Back(6, T(-6) + U" and " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(6);
    }
    if (T(0) == U"eat"sv && SourceToken == U"syö"sv) {
        T(0) = U"is eating";
        return Complete(U"88");
    }
    if (T(0) == U"be"sv && SourceToken == U"olivat"sv) {
        T(0) = U"were";
        WordClass = 95;
    }
    if (Starts_With(T(0), U"For Instance-")) Replace_All(T(0), U"For Instance-", U"World Championship ");
    if (CodesEnd(U"05") && Capital_Proof(S(0)) && Ends_With(S(-2), U"sesti") && Number_Of(S(0)) == 0)
        Set_Code(-2, U"88");
    // The first word of a sentence starts in lower case (the assembly
    // capitalises the sentence); an acronym keeps its capitals.
    if (TargetIndex == 1 && LCase(Mid(T(0), 2, 1)) == Mid(T(0), 2, 1)) LCase_Char(T(0), 1);
    if (Starts_With(T(0), U"to be ") && Ends_With(S(0), U"n")) return Complete(U"88");
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"can be"sv && S(0) == Headword) {
        Tense = 2;
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (T(0) == U"calculated"sv && S(1) != U" "sv) T(0) = U"dropped";
    if (In_Date_Words(T(0)) && TargetIndex > 4) {
        if (T(-2) == U"straw"sv) T(-2) = U"July";
        if (T(-4) == U"straw"sv) T(-4) = U"July";
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"03")) {
        if (T(-2) == U"can"sv) return Complete(U"03");
        if (T(-2) == U"to can"sv) {
            T(-2) = U"can";
            return Complete(U"03");
        }
    }
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && PrevWordClass < 3 && CodesEnd(U"88"))
        Set_Code(-2, U"01");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(S(0)) && Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"separate"sv) {
        T(0) = U"separation";
        WordClass = 1;
    }
    // "nykyistä nopeammin": "faster than current".
    if (WordClass == 5 && CodesEnd(U"05") && T(-2) == U"current"sv && Ends_With(S(0), U"mmin")) {
        Merge_Back(2, T(0) + U" than " + T(-2));
        return true;
    }
    return false;
}

}  // namespace quorva
