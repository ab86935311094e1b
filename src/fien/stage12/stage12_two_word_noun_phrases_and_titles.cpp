// Noun phrases of two Finnish words ("the X of Y", a case-marked noun with
// its prepositional phrase, "X of (the) Y", "for ... years", "hieman"),
// genitive marks before a postposition, fixed senses ("should not", "the",
// "allow", "invent"), titles before names, and the verb-group rules on the
// fourth word of a sentence that began noun, auxiliary, verb.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The merged phrase ends its clause: a comma follows it. A closing mark
// after the word stays as it is.
void Comma_After_Phrase() {
    if (S(1) == U" "sv) S(1) = U", ";
}

}  // namespace

bool Stage12_Two_Word_Noun_Phrases_And_Titles() {
    if (Gen(-2) > 0 && CodesEnd(U"0301") && Starts_With(T(0), U"to have "sv)) {
        Set_Code(-2, U"88");
        Gen(-2) = 0;
    }
    const bool plain_noun = CodesEnd(U"01") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0;
    // "his house" + "roof": "the roof of his house".
    if (!PrevPendingWord.empty() && plain_noun &&
        In_Short_List(PrevPendingWord, U" my your our their his her its ")) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(0) + U" of " + T(-2));
        Comma_After_Phrase();
        return true;
    }
    if (!PrevPendingWord.empty() && plain_noun && Tagged(-2, U"pr") &&
        InList(PrevPendingWord, CasePrepositions)) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        Comma_After_Phrase();
        return true;
    }
    if (TargetIndex > 3 && PrevPendingWord.empty() && plain_noun && Tagged(-2, U"g1")) {
        const Text link = (Capital_Proof(S(0)) || Capital_Proof(S(-2))) ? U" of " : U" of the ";
        Restore_Word_Case();
        Merge_Back(2, T(0) + link + T(-2));
        Comma_After_Phrase();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"88") &&
        T(-2) == U"does not consider"sv) {
        T(-2) = U"should not";
        return Complete(U"03");
    }
    if (WordClass == 5 && PendingWord.empty() && SourceIndex > 2 && CodesEnd(U"29") && S(-2) == U"se"sv) {
        T(-2) = U"the";
        Set_Code(-2, U"88");
    }
    if (Codes_Is(U"019503") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (Gen(-2) == 0 && CodesEnd(U"01") && S(0) == U"päästä"sv) {
        T(0) = U"allow";
        WordClass = 3;
    }
    if (WordClass < 3 && CodesEnd(U"01") && Starts_With(T(-2), U"to be "sv)) Set_Code(-2, U"88");
    if (In_Title_Words(LCase(S(0))) && S(1) == U" "sv && Capital_Proof(S(0))) Join_Title_And_Name();
    if (CodesEnd(U"01") && T(0) == U"biscuit"sv && S(0) == U"keksi"sv) {
        T(0) = U"invent";
        WordClass = 3;
        Tense = 1;
    }
    // A postposition after an "of" or "and" phrase: that phrase is its genitive.
    if (WordClass == 81 && PrevWordClass < 3 && CodesEnd(U"88")) {
        for (TextView link : {TextView(U" of "), TextView(U" and ")}) {
            if (Occurs(link, T(-2))) {
                Set_Code(-2, U"01");
                Set_Tag(-2, U"g1");
                Gen(-2) = 1;
            }
        }
    }
    // "kolme vuotta" + "to years": "for three years".
    if (CodesEnd(U"0505") && T(0) == U"to years"sv && Tagged(-4, U"  ") && Tagged(-2, U"Nu")) {
        T(-4) = U"for " + T(-4) + U" " + T(-2) + U" years";
        Drop_Code_Chars(4);
        Append_Code(U"88");
        TargetIndex -= 4;
        return true;
    }
    // "hieman" and the word after it are one phrase, still to be completed.
    if (!PendingWord.empty() && SourceIndex > 2 && CodesEnd(U"05") && (WordClass < 3 || WordClass == 5) &&
        In_Short_List(S(-2), U" hieman ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Remove_Last_Code();
    }
    return false;
}

}  // namespace quorva
