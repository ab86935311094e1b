// Last rules of stage 12: word-sense and phrase fixes keyed on literal words
// ("saako", "couple", "kiinni", "from here", "left without", "year old",
// "lähellä", "going"), genitive nouns completed with "g1" or joined into the
// previous slot, comparatives with " than ", "can" joined to an opening
// question word, and a postposition put in front of its noun.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage12_Phrase_Fixes_Comparatives_And_Postpositions() {
    if (T(0) == U"can"sv && Lower_Is(S(0), U"saako"sv)) DeferredVerb = U"get";
    // "the couple" + genitive noun: "a couple of X".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        if (T(-2) == U"couple"sv) Plural = 1;
        if (Starts_With(T(-2), U"the ")) T(-2) = U"a " + Replace_Word(T(-2), U"the ", U"") + U" of";
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && PrevTense < 2 && CodesEnd(U"0103") &&
        InList(Right(S(2), 3), CaseEndings)) {
        Set_Code(-2, U"88");
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() && CodesEnd(U"88") &&
        Ending_In(S(0), 3, U" vat vät "))
        return Complete(U"03");
    if (PossessivePronoun == U"his"sv && Occurs(U" her ", T(0))) Replace_All(T(0), U" her ", U" his ");
    if (T(0) == U"closed"sv && S(0) == U"kiinni"sv && S(2) == U"muiden"sv) {
        T(0) = U"dependant on";
        return Complete(U"88");
    }
    if (T(0) == U"from here"sv) {
        Set_Tag(0, U"pr");
        return Complete(U"05");
    }
    if (T(0) == U"left without"sv) return Complete(U"88");
    if (Gen(-2) > 0 && CodesEnd(U"8801") && Starts_With(T(0), U"to have ")) return Complete(U"88");
    if (PrevWordClass == 81 && WordClass == 9 && CodesEnd(U"88") && Starts_With(T(0), U"on ")) {
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    if (CodesEnd(U"01") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        Occurs(U"year old ", T(-2))) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    // A comparative after its standard: "bigger than the house".
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(PrevHeadword, U"mpi"sv)) {
        Strip_Article(TargetIndex);
        Merge_Back(2, T(0) + U" than " + T(-2));
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && WordClass == 81 && T(-1) != U" "sv) WordClass = 8;
    // "Mitä" + "can": "What can ...?".
    if (TargetIndex > 2 && T(0) == U"can"sv && Stage12_Question() &&
        In_Short_List(TargetWords[1], U" what where when why how ")) {
        TargetWords[1] += U" can";
        TargetIndex -= 2;
        return true;
    }
    if (Capital_Proof(S(0)) && Number_Of(T(0)) == 0 && T(0) == LCase(S(0))) Join_Title_And_Name();
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Ends_With(S(0), U"misen"sv)) {
        T(-2) += PrevPlural == 0 ? U"'s" : U"s";
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01")) {
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && DeferredVerb.empty() && CodesEnd(U"03")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"near"sv && S(0) == U"lähellä"sv) WordClass = 5;
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"going"sv && S(2) == U"olevat"sv) {
        Consume(2);
        WordClass = 3;
        Tense = 2;
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    // A postposition goes in front of its noun, and ends its clause.
    if (WordClass == 81 && CodesEnd(U"01")) {
        const Text joint = Lower_Proof(T(-2)) ? U" the " : U" ";
        Merge_Back(2, T(0) + joint + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        if (S(1) == U" "sv) S(1) = U", ";
        return true;
    }
    return false;
}

}  // namespace quorva
