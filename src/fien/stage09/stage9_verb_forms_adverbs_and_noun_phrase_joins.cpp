// Stage 9: the first word of a sentence completed by its class, verb forms
// ("are" for "be", "to" infinitives, progressives, "have" and "has" before a
// participle, "will be"), -ly adverbs, coordinated and genitive noun-phrase
// joins, a number phrase put in front of its preposition phrase, waiting
// words and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

Text Be_For_Previous() {
    return PrevPlural > 0 ? Text(U"are") : Text(U"is");
}

bool Ly_Adverb_Of_Sti() {
    return WordClass == 5 && Ends_With(S(0), U"sti") && Ends_With(T(0), U"ly");
}

bool Ends_In_A(TextView s) {
    return !s.empty() && (s.back() == U'a' || s.back() == U'ä');
}

}  // namespace

bool Stage9_Verb_Forms_Adverbs_And_Noun_Phrase_Joins() {
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"be "))
        T(0) = Replace_Word(T(0), U"be ", U"are ");
    // "up front" adds nothing to the translation; at the head of the sentence
    // it leaves an empty neutral slot.
    if (T(0) == U"up front"sv) {
        if (TargetIndex > 2) {
            TargetIndex -= 2;
            return true;
        }
        T(0).clear();
        return Complete(U"88");
    }
    if (TargetIndex == 1 && T(0) == U"belief"sv && S(0) == U"Uskon"sv) {
        T(0) = U"believe";
        WordClass = 3;
        PendingWord = U"i";
        Gen(0) = 0;
    }
    // "tit" for a capitalised word is a name: it stays as written.
    if (T(0) == U"tit"sv && Capital_Proof(S(0))) T(0) = SourceToken;
    if (T(0) == U"indicate"sv && S(4) == U"mieltään"sv) {
        T(0) = U"demonstrate";
        S(4).clear();
    }
    if (WordClass != 3 && T(-2) == U"must not"sv) T(-2) = U"does not get";
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Ending_In(SourceToken, 3, U" vat vät ") &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    if (WordClass < 3 && PendingWord == U"in"sv && S(2) == U"has been"sv && Ending_In(S(0), 3, U" lla llä "))
        PendingWord.clear();
    if (TargetIndex == 1 && WordClass < 3 && Gen(0) > 0) {
        Restore_Word_Case();
        ClassCodes = U"01";
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass != 3 && In_List_Lower(SourceToken, Postpositions)) WordClass = 81;
    if (WordClass == 9 && PendingWord == U"with"sv) {
        T(0) = U"with " + T(0);
        PendingWord.clear();
    }
    // An empty next source slot is stepped over: the rules after this one
    // read the source from the raised index.
    if (SourceIndex + 4 <= SourceCount && Trim(S(2)).empty()) SourceIndex += 2;
    if (TargetIndex == 1 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0) {
        ClassCodes = U"05";
        return true;
    }
    if (Lower_Is(SourceToken, U"hänen"sv)) PossessivePronoun = U"his";
    if (PendingWord == U"from"sv && Ending_In(Headword, 2, U" as äs ")) PendingWord.clear();
    if (CodesEnd(U"01") && T(0) == U"get"sv && First_Code(U"78") == 0) {
        T(0) = Be_For_Previous() + U" getting";
        return Complete(U"88");
    }
    if (WordClass == 3 && IngForm == 1 && PendingWord.empty()) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103")) Set_Code(-2, U"88");
    // A genitive, a participle with "by" and a noun: the verb group.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103") && Tagged(-4, U"g1") &&
        Tagged(-2, U"pp") && Ends_With(T(-2), U" by")) {
        RuleFired = 0;
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (First_Code(U"78") == 0 && Plural == 0 && Tense == 0 && PendingWord.empty() && WordClass == 3 &&
        S(0) == Headword && !Listed_Finite_Form()) {
        if (CodesEnd(U"88")) return Infinitive_With_To();
        Plural = 1;
    }
    if (WordClass == 3 && Plural == 1 && Tense == 2) Plural = 0;
    // A verb after a noun: the progressive.
    if (PendingWord.empty() && TargetIndex > 2 && WordClass == 3 && Plural == 1 && PrevWordClass != 3 &&
        PrevWordClass != 5 && !Listed_Finite_Form()) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = Be_For_Previous() + U" " + T(0);
        return Complete(U"88");
    }
    if (PendingWord.empty() && TargetIndex > 4 && WordClass == 3 && Tense == 2) {
        if (Ends_With(T(-4), U" be")) T(-4) = Replace_Word(T(-4), U" be", U" have");
        if (Ends_With(T(-4), U" am")) T(-4) = Replace_Word(T(-4), U" am", U" have");
        if (Ends_With(T(-4), U" are")) T(-4) = Replace_Word(T(-4), U" are", U" have");
        if (Ends_With(T(-4), U" is")) T(-4) = Replace_Word(T(-4), U" is", U" has");
    }
    if (PendingWord.empty() && WordClass == 5 && Gen(0) == 0) return Complete(U"05");
    // "with cats", "and", "dogs": the noun joins the phrase its preposition
    // opened.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Starts_With(T(-4), PendingWord + U" ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Remove_Last_Code();
        return true;
    }
    if (PendingWord.empty() && TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        if (Starts_With(T(-2), U"is ")) T(-2) = Replace_Word(T(-2), U"is ", U"has ");
        if (Starts_With(T(-2), U"are ")) T(-2) = Replace_Word(T(-2), U"are ", U"have ");
    }
    if (TargetIndex > 2 && Gen(0) > 0 && T(-2) == U"exactly"sv && S(-2) == U"tarkasti"sv) {
        T(-2) = U"checked";
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pt");
    }
    if (TargetIndex == 1 && WordClass == 3 && PendingWord.empty() && Tense == 0) {
        ClassCodes = U"03";
        return true;
    }
    if (Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (CodesEnd(U"7801") && T(0) == U"get"sv) {
        T(0) = U"must not";
        Set_Code(-4, U"88");
        T(-4).clear();
        return Complete(U"88");
    }
    if (CodesEnd(U"03") && PrevPendingWord.empty() && Ly_Adverb_Of_Sti() && PrevTense > 1)
        return Complete(U"88");
    if (CodesEnd(U"01") && Ly_Adverb_Of_Sti()) return Complete(U"88");
    // An -ly adverb after a simple verb goes in front of it.
    if (CodesEnd(U"03") && PrevPendingWord.empty() && Ly_Adverb_Of_Sti() && PrevTense < 2) {
        if (Starts_With(T(-2), U"to ")) T(-2) = Replace_Word(T(-2), U"to ", U"");
        Merge_Back(2, T(0) + U" " + T(-2));
        return true;
    }
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty()) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && Starts_With(T(-2), U"is ") &&
        Ends_With(T(-2), U"ing")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (!PrevPendingWord.empty() && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Capital_Proof(SourceToken)) {
        if (WordClass < 3 && S(1) == U" "sv && Capital_Proof(S(2))) Join_Title_And_Name();
        if (!PrevPendingWord.empty() && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
            CodesEnd(U"01") && Capital_Proof(SourceToken)) {
            Restore_Word_Case();
            return Complete(U"01");
        }
    }
    if (PendingWord.empty() && TargetIndex > 2 && WordClass == 3 && Tense == 0 && S(0) == Headword) {
        if (Gen(-2) > 0) return Infinitive_With_To();
        if (Holds(T(-2), U"to have ")) return Infinitive_With_To();
    }
    // A noun in -a/-ä after a genitive in -n takes its preposition with "the".
    if (CodesEnd(U"01") && WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        Ends_In_A(S(0)) && Ends_With(S(-2), U"n")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + PendingWord + U" the " + T(0));
        return true;
    }
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && Is_In_Capitals(S(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"88")) {
        Restore_Word_Case();
        Append_Code(U"01");
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"01") && Tagged(-2, U"Nu")) Set_Tag(-2, U"  ");
    if (In_Number_Words(T(0))) WordClass = 5;
    if (S(1) != U" "sv && Lower_Is(T(0), U"impact on"sv) && Lower_Is(S(0), U"vaikuttaa"sv)) {
        T(0) = U"seem";
        WordClass = 3;
        Plural = 1;
    }
    if (Plural == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) Plural = 1;
    // A preposition phrase, a number and a noun: the number phrase goes in
    // front, in the preposition phrase's slot, which keeps its code.
    if (CodesEnd(U"0105") && PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && Tagged(-4, U"pr") &&
        (Tagged(-2, U"Nu") || Blank(-2))) {
        Restore_Word_Case();
        T(-2) = T(-2) + T(-1) + T(0);
        T(-4) = T(-2) + U" " + T(-4);
        TargetIndex -= 4;
        Remove_Last_Code();
        Blank_Tags(0, 4);
        return true;
    }
    // A present passive before a translative: "will be".
    if ((Starts_With(T(0), U"is ") || Starts_With(T(0), U"are ")) && Ending_In(S(0), 3, U" aan ään ") &&
        Ends_With(S(2), U"ksi")) {
        T(0) = Replace_Word(T(0), U"is ", U"will be ");
        T(0) = Replace_Word(T(0), U"are ", U"will be ");
    }
    return false;
}

}  // namespace quorva
