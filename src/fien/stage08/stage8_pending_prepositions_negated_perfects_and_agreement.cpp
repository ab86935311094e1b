// Stage 8: a waiting English preposition placed in front of the word (with
// "the" for a common noun, "from the" after "to", "of" for "from"), genitive
// and degree-word joins, negated perfects ("have not", "have not had"),
// agreement of "do"/"does" and "he"/"she", and held-back phrases placed.
#include "fien/stage08/stage8_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The slot begins with the waiting preposition and a blank.
bool Slot_Opens_With_Pending_Word(TextView slot) {
    return LCase(Left(slot, Len(PendingWord) + 1)) == PendingWord + U" ";
}

}  // namespace

bool Stage8_Pending_Prepositions_Negated_Perfects_And_Agreement() {
    // The waiting preposition after a neutral slot: "in the house", or
    // "in Helsinki" before a capitalised word.
    if (WordClass < 3 && SourceIndex > 3 && !PendingWord.empty() && CodesEnd(U"88")) {
        const Text joiner = Capital_Proof(S(0)) ? Text(U" ") : Text(U" the ");
        Restore_Word_Case();
        T(0) = PendingWord + joiner + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (!PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    // "to" before and "from" now: "from the" the current word and the previous one.
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"from"sv && PrevPendingWord == U"to"sv) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(0) + U" " + T(-2));
        return true;
    }
    // A phrase opened by the same preposition, "and"/"or" and the noun: one slot.
    if (CodesEnd(U"0188") && WordClass < 3 && !PendingWord.empty() && Slot_Opens_With_Pending_Word(T(-4)) &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        const Text joined = T(-4) + U" " + T(-2) + U" " + T(0);
        Merge_Back(4, joined);
        Drop_Code_Chars(2);
        return true;
    }
    // Before "on ollut" the owner takes no preposition.
    if (PendingWord == U"on"sv && S(2) == U"on ollut"sv) PendingWord.clear();
    if (PendingWord == U"with"sv && S(2) == U"on ollut"sv) PendingWord.clear();
    if (!PendingWord.empty() && CodesEnd(U"05") && Ends_With(S(-2), U"sti")) Set_Code(-2, U"88");

    const long MarkedFlag = (Gen(0) > 0 || WordClass > 2 || !PendingWord.empty()) ? 1 : 0;
    // A front phrase before a noun moves behind it, closed by a comma. Its
    // first letter is lowered only when it moves: a phrase that stays where it
    // is keeps its case ("Finland").
    if (CodesEnd(U"0101") && Tagged(-4, U"pr") && Tagged(-2, U"  ") && MarkedFlag > 0) {
        LCase_Char(T(-4), 1);
        T(-4) = T(-2) + U" " + T(-4) + U",";
        T(-2).clear();
        Set_Code(-4, U"8888");
    }
    if (CodesEnd(U"01") && MarkedFlag > 0 && Holds(T(-2), U" of the ")) Set_Code(-2, U"88");
    // A negated perfect: "don't"/"do not" at the first negation is "have not".
    long CodePos = First_Code(U"78");
    if (WordClass == 3 && Tense == 2 && CodePos > 0 &&
        (TargetWords[CodePos] == U"don't"sv || TargetWords[CodePos] == U"do not"sv)) {
        TargetWords[CodePos] = U"have not";
        Set_Code_At(CodePos, U"88");
    }
    if (S(0) == U"ei ollut"sv && Ends_With(T(0), U" have been"))
        Replace_All(T(0), U"have been", U"have not had");
    // " of" before a word that is no noun or name says nothing.
    if (TargetIndex > 2 && WordClass > 2 && Ends_With(T(-2), U" of"))
        T(-2) = Replace_Word(T(-2), U" of", U"");
    if (WordClass == 3 && Tense == 3 && Ending_In(SourceToken, 5, U" neita neitä ")) Tense = 2;
    if (T(0) == U"he"sv && PossessivePronoun == U"her"sv) T(0) = U"she";
    // "do"/"does" before the subject agrees with it.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        if (Plural == 0 && Lower_Is(T(-2), U"do"sv)) T(-2) = U"does";
        if (Plural > 0 && Lower_Is(T(-2), U"does"sv)) T(-2) = U"do";
    }
    if (T(0) == U"returned"sv && S(4) == U"kotiin"sv) {
        T(0) = U"returned home";
        S(4).clear();
    }
    // A noun and an adjective move in front of a front phrase.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        const Text joined = T(-2) + U" " + T(0) + U" " + T(-4);
        Merge_Back(4, joined);
        Drop_Code_Chars(4);
        Append_Code(U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"g1") && Tagged(-2, U"pp")) {
        if (Stage8_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // The waiting preposition before a parenthesis closed after a genitive.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Trim(T(-1)) == U")"sv) {
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && S(1) == U"- "sv) Set_Code(-2, U"88");
    if (WordClass < 3 && CodesEnd(U"05") && Capital_Proof(S(0)) && Number_Of(S(-2)) > 0) Set_Code(-2, U"88");
    // A capitalised genitive joins the genitive word after it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu") && Capital_Proof(S(0)) &&
        !Ends_With(S(-2), U"n")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0501") && Tagged(-4, U"Nu") &&
        Tagged(-2, U"g1") && PendingWord == U"from"sv)
        PendingWord = U"of";
    // A noun after an untagged noun joins it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && !Starts_With(S(-2), U"ihm") && Ends_With(T(-2), U" people"))
        T(-2) = Replace_Word(T(-2), U" people", U"");
    if (WordClass == 5 && CodesEnd(U"05")) {
        if (Lower_Is(T(-2), U"well"sv)) T(-2) = U"really";
        if (Lower_Is(S(-2), U"hyvin"sv)) T(-2) = U"really";
    }
    // A degree word joins the adjective; the joined slot is the current word
    // for the rules after, so only the degree word's code leaves the trail.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") &&
        In_Short_List(S(-2), U" liian eri paljon hyvin ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    if (!PendingPhrase.empty() && In_Short_List(T(0), U" do does did ")) return Complete(U"88");
    if (!PendingPhrase.empty() && WordClass > 2 && CodesEnd(U"01")) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    if (WordClass == 3 && Tense == 0 && PendingWord == U"to"sv && First_Code(U"78") == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
