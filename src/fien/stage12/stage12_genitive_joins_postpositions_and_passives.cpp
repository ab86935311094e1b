// Genitives and possessives from the genitive flags and "g1" tags ("the X of
// Y", "'s", "'", merges before a postposition and across " -"), a
// postposition put in front of its noun, adjectives after a noun, present
// verbs and passive participles after a noun, "already" from "jo" and "did"
// in a question.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The current word joins the genitive before it with "'s" or "'" ("the
// boy's big", "the boys' big"); `plural_apostrophe` picks the bare "'".
void Join_With_Apostrophe(bool plural_apostrophe) {
    const Text s = plural_apostrophe ? U"'" : U"'s";
    Restore_Word_Case();
    Merge_Back(2, T(-2) + s + U" " + T(0));
}

}  // namespace

bool Stage12_Genitive_Joins_Postpositions_And_Passives() {
    // A capitalised genitive after a lower-case genitive stays a genitive name.
    if (WordClass < 3 && Gen(0) > 0 && TargetIndex > 2 && SourceIndex > 2 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // A noun before a mark ends the clause: its auxiliary is neutral.
    if (WordClass < 3 && S(1) != U" "sv) {
        const long p = First_Code(U"95");
        if (p > 0) Set_Code_At(p, U"88");
    }
    if (CodesEnd(U"01") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        !Ends_With(T(0), U" by"sv) && Tense == 0 && Gen(-2) > 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // The possessor under the subject's possessive: "the X of Y".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        PrevPendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(0) + U" of " + T(-2));
        Set_Tag(0, U"  ");
        Set_Code(0, U"88");
        return true;
    }
    // Two genitives before a postposition are one phrase.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass == 3 && Gen(0) == 0 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Ends_With(S(-2), U"t"sv))
        return Complete(U"03");
    if (Gen(0) > 0 && CodesEnd(U"01") && Occurs(U"'", T(-2))) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (PrevWordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"05")) Set_Code(-2, U"01");
    // A postposition goes in front of its noun: "under the table".
    if (WordClass == 81 && CodesEnd(U"01") && !Has_Blank(T(0))) {
        if (Starts_With(T(-2), U"from the ")) Replace_All(T(-2), U"from the ", U"");
        Text sep = PrevPendingWord.empty() ? U" the " : U" ";
        if (Capital_Proof(T(-2))) sep = U" ";
        Merge_Back(2, T(0) + sep + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    // After a mark, a word that follows a phrase with a preposition is a noun
    // (or an adjective) of its own.
    for (bool adjective : {false, true}) {
        const bool word_class = adjective ? WordClass == 5 : WordClass < 3;
        if (PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && word_class && CodesEnd(U"01") &&
            T(-1) != U" "sv) {
            Restore_Word_Case();
            return Complete(U"01");
        }
    }
    if (T(0) == U"avoid"sv && S(0) == U"karttaa"sv && S(1) != U" "sv) {
        T(0) = U"a map";
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) return Complete(U"05");
    // Genitive noun, noun: "the boy's dog".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0101") && Tagged(-4, U"  ") &&
        Tagged(-2, U"g1")) {
        Join_With_Apostrophe(PrevPlural != 0);
        Set_Tag(0, U" ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty()) {
        T(0) = PendingWord + U" " + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"05");
    }
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) {
        const Text code = PrevPendingWord.empty() ? U"03" : U"05";
        Make_Past_Form();
        Set_Tag(0, U"pp");
        return Complete(code);
    }
    // "by" stays behind the participle.
    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by"sv)) {
        T(0) = Replace_Word(T(0), U" by", U"");
        Make_Past_Form();
        Set_Tag(0, U"pp");
        T(0) += U" by";
        return Complete(U"03");
    }
    // "X - Y:n": the genitive joins across the dash.
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0 && S(-1) == U" -"sv && Blank(-2)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(-2, U"  ");
        Gen(0) = 1;
        return true;
    }
    if (PendingWord == U"his"sv) PendingWord = PossessivePronoun;
    if (!PendingWord.empty() && WordClass == 3 && Tense == 2 && S(2) == U"jo"sv &&
        In_Short_List(PendingWord, U" was were ")) {
        PendingWord += U" already";
        Consume(2);
    }
    if (T(0) == U"women"sv) {
        PossessivePronoun = U"her";
        T(0) = U"woman";
        WordClass = 1;
        Plural = 1;
    }
    // The third word of a past question: "do"/"does" of the first becomes "did".
    if (TargetIndex == 5 && WordClass == 3 && Tense == 1 && PendingWord.empty() && Stage12_Question()) {
        if (Ends_With(TargetWords[1], U" do"sv)) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" do", U" did");
            Tense = 0;
        }
        if (Ends_With(TargetWords[1], U" does"sv)) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" does", U" did");
            Tense = 0;
        }
    }
    // Genitive, adjective: "the boy's big".
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Join_With_Apostrophe(PrevPlural > 0);
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        Set_Code(0, U"05");
        return true;
    }
    return false;
}

}  // namespace quorva
