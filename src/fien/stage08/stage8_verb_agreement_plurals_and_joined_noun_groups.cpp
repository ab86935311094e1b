// Stage 8: verbs found as their own headword, plural nouns and third-person
// verbs, waiting words and possessives in front of a noun, "both ... että",
// capital letters, the perfect auxiliary at an earlier "is"/"are"/"was",
// possessive determiners, the simple past, joined adjectives and genitives,
// and "be" made "is" or "are".
#include "dictionary/lookup.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// " am", " is", " are" ending an earlier slot become the perfect auxiliary.
void Perfect_Auxiliary_At_End(Text& slot) {
    if (Ends_With(slot, U" am")) slot = Replace_Word(slot, U" am", U" have");
    if (Ends_With(slot, U" is")) slot = Replace_Word(slot, U" is", U" has");
    if (Ends_With(slot, U" are")) slot = Replace_Word(slot, U" are", U" have");
}

}  // namespace

bool Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups() {
    if (WordClass == 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && SourceToken == Headword)
        return Complete(U"03");
    // A dictionary-form verb before a comma: the third person after a single
    // noun, the infinitive otherwise.
    if (WordClass == 3 && Tense == 0 && S(1) == U", "sv && S(0) == Headword) {
        if (PrevWordClass < 3 && PrevPlural == 0) {
            Plural = 1;
            Make_Plural_Form();
            return Complete(U"03");
        }
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // The waiting word goes in front of a possessive and its noun.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"98")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && TargetIndex > 2 && PendingWord == U"to"sv &&
        In_Short_List_Lower(T(-2), U" attitude attitudes "))
        PendingWord = U"towards";
    // "both" before a later "että": the "että" becomes "ja" and "both" is given up.
    for (const long k : {4L, 6L}) {
        if (T(0) == U"both"sv && S(k) == U"että"sv) {
            S(k) = U"ja";
            return Stage8_Drop_Current_Word();
        }
    }
    if (WordClass == 1 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88")) {
        Make_Plural_Form();
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural > 0) {
        if (Ends_With(T(-2), U" and") || T(-2) == U"and"sv) {
            Make_Plural_Form();
            return Complete(U"03");
        }
    }
    if (WordClass == 81 && TargetIndex > 2 && S(-1) != U" "sv) return Complete(U"88");
    if (WordClass < 3 && Gen(0) > 0 && Gen(-4) > 0 && CodesEnd(U"0188") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        const Text joined = T(-4) + U" " + T(-2) + T(-1) + T(0);
        Merge_Back(4, joined);
        Drop_Code_Chars(2);
        return true;
    }
    // A capitalised source word gives a capital; a digit or a sign before
    // the word says nothing about its case.
    if (TargetIndex > 1 && Capital_Proof(S(0)) && !S(0).empty() && Is_Letter(S(0)[0])) Upper_Char(T(0), 1);
    if (CodesEnd(U"05") && Tagged(-2, U"Nu") && Starts_With(T(0), U"at kilo")) {
        T(0) = Replace_Word(T(0), U"at ", U"");
        Merge_Back(2, U"at " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        return true;
    }
    // A participle: the auxiliary at the first "95" becomes perfect and neutral.
    const long CodePos = First_Code(U"95");
    if (WordClass == 3 && Tense > 1 && CodePos > 0) {
        Text& aux = TargetWords[CodePos];
        if (aux == U"is"sv) aux = U"has";
        if (In_Short_List(aux, U" am are ")) aux = U"have";
        if (In_Short_List(aux, U" was were ")) aux = U"had";
        Set_Code_At(CodePos, U"88");
    }
    if (PendingWord.empty() && Gen(0) == 0 && InList(T(0), kStage8Possessives)) return Complete(U"98");
    // "flag" after a number is "tickets".
    if (CodesEnd(U"05") && T(0) == U"flag"sv && Number_Of(S(-2)) > 0) {
        T(-2) += U" tickets";
        TargetIndex -= 2;
        Set_Code(0, U"01");
        Gen(0) = Gen(2);
        return true;
    }
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (WordClass == 9 && CodesEnd(U"0301") && Starts_With(T(0), U"to be ")) return Complete(U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"88")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // Two untagged adjectives make one slot, which keeps the first one's code.
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"  ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (Tense == 0 && WordClass == 3 && PrevPlural > 0 && CodesEnd(U"01") && S(0) == Headword &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Ends_With(Headword, U"minen")) {
        Merge_Back(2, PendingWord + U" " + T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Capital_Proof(S(2)) && Lower_Proof(S(0))) {
        Restore_Word_Case();
        Append_Code(U"88");
        Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Starts_With(T(0), U"be ")) {
        if (PrevPlural == 0) T(0) = Replace_Word(T(0), U"be ", U"is ");
        if (PrevPlural > 0) T(0) = Replace_Word(T(0), U"be ", U"are ");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) Perfect_Auxiliary_At_End(T(-2));
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) Perfect_Auxiliary_At_End(T(-4));
    if (WordClass == 3 && Ending_In(S(0), 2, U" ee ii oo uu ")) Plural = 1;
    if (TargetIndex > 4 && Tagged(-4, U"pr") && Tagged(-2, U"va") && Capital_Proof(S(0)) &&
        Number_Of(T(0)) == 0)
        Join_Title_And_Name();
    if (TargetIndex > 2 && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && Plural == 0 && T(-1) == U" "sv &&
        In_Short_List(S(-2), U" mahdollisuus mahdollisuutta ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
