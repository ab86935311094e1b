// Stage 8: infinitives after a genitive, genitive nouns and their "g1" tag,
// genitive phrases rebuilt with "'s " or " of the ", numbers and their "Nu"
// tag, "per cent", singular partitives, a noun before "ja", and a few word
// senses.
#include "fien/stage08/stage8_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A genitive noun completes with its code and tag.
bool Complete_Genitive_Noun() {
    Restore_Word_Case();
    Append_Code(U"01");
    Set_Tag(0, U"g1");
    return true;
}

}  // namespace

bool Stage8_Genitive_Phrases_Numbers_And_Word_Senses() {
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Headword == SourceToken &&
        !Listed_Finite_Form() && Gen(-2) > 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"88")) return Complete_Genitive_Noun();
    if (CodesEnd(U"98") && PendingWord == PossessivePronoun) WordClass = 8;
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    // A possessor before a genitive adjective: "the man's old".
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Ends_With(T(-2), U" of")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A noun after a genitive: "the roof of the house", with "the" in front
    // after a verb or a form of "be".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        !Ends_With(T(-2), U" of")) {
        Text WorkText = (CodesEnd(U"0301") || CodesEnd(U"9501")) ? Text(U"the ") : Text();
        if (TargetIndex > 4 && WorkText.empty() && In_Short_List(T(-4), U" am is are was were be been "))
            WorkText = U"the ";
        Restore_Word_Case();
        Merge_Back(2, WorkText + T(0) + U" of the " + T(-2));
        Gen(0) = 0;
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"010301") && Tagged(-6, U"pr") && Tagged(-4, U"pp") &&
        Tagged(-2, U"g1")) {
        if (Stage8_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103")) return Complete_Genitive_Noun();
    if (!PendingWord.empty() && CodesEnd(U"98") && InList(PendingWord, kStage8Possessives))
        PendingWord.clear();
    if (Holds(T(0), U" he ") && PossessivePronoun == U"her"sv) Replace_All(T(0), U" he ", U" she ");
    if (S(1) == U"- "sv && In_Short_List(T(0), U" north south east west ")) WordClass = 1;
    if (CodesEnd(U"01") && T(0) == U"towards"sv && PrevPendingWord != U"to"sv) return Complete(U"88");
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && S(0) == U"valvontaa"sv) {
        T(0) = U"supervision";
        WordClass = 2;
    }
    if (WordClass == 3 && CodesEnd(U"05") && S(0) == U"valvontaa"sv) {
        T(0) = U"supervision";
        WordClass = 2;
    }
    // A figure is a number word.
    if (PendingPhrase.empty() && PendingWord.empty() && Gen(0) == 0 && Ends_In_Digit(T(0))) {
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    // A partitive singular ("taloa") is no plural unless a number stands before it.
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0) {
        if (!Tagged(-2, U"Nu") && Headword + U"a" == S(0)) Plural = 0;
        if (!Tagged(-2, U"Nu") && Headword + U"ä" == S(0)) Plural = 0;
    }
    // A noun before "ja" while a phrase is held back takes "and" into its slot.
    if (WordClass < 3 && PendingWord.empty() && !PendingPhrase.empty() && In_Short_List(S(2), U" ja ")) {
        Restore_Word_Case();
        T(0) += U" and";
        Consume(2);
        Append_Code(U"01");
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && Gen(0) > 0 && T(0) == U"per cent"sv && Number_Of(T(-2)) > 0) {
        Merge_Back(2, T(-2) + U" per cent");
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return true;
    }
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Lower_Proof(T(0)) && Capital_Proof(T(-2)))
        return Complete_Genitive_Noun();
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"has "))
        T(0) = Replace_Word(T(0), U"has ", U"have ");
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"be ") &&
        Ends_With(T(-2), U"people") && First_Code(U"78") == 0) {
        T(0) = Replace_Word(T(0), U"be ", U"were ");
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    // An untagged adjective joins the noun after it; the joined slot is the
    // current word for the rules after.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && PendingPhrase.empty() && CodesEnd(U"05") &&
        Tagged(-2, U"  ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    if (!PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        PendingWord != PrevPendingWord && Number_Of(T(0)) > 0)
        Set_Tag(-2, U"pr");
    // "its" and a verb: "to ... it".
    if (CodesEnd(U"98") && WordClass == 3 && Headword == SourceToken && !Listed_Finite_Form() &&
        T(-2) == U"its"sv) {
        Merge_Back(2, U"to " + T(0) + U" it");
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && S(2) == U"ja"sv &&
        Tagged(-2, U"g1")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (CodesEnd(U"01") && T(0) == U"your name"sv && Tagged(-2, U"  ")) {
        T(0) = U"name";
        Tense = 1;
        WordClass = 3;
    }
    if (CodesEnd(U"01") && T(0) == U"difference"sv && Lower_Proof(S(-2))) return Complete(U"01");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    return false;
}

}  // namespace quorva
