// Stage 8, last block: quantity words with " of", perfects with "was" and
// "were", genitive marks of agent and numeral phrases, words fixed by a rule,
// genitive nouns as " of the " phrases, noun joins, the infinitive marker,
// "clash" for take with together, "about" before a number word, possessive
// determiners and plurals after numerals joined, auxiliaries and the -ing
// form. A word that none of its rules ends goes on to stage 9.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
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

constexpr RuleList kQuantityWords =
    U" bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece "
    U"group "
    U"handful cupful tankful full ";

// The noun after a number or numeral phrase is plural and joins it.
bool Plural_Joined_To_Number() {
    Plural = 1;
    Make_Plural_Form();
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Set_Tag(0, U"  ");
    Set_Code(0, U"01");
    return true;
}

}  // namespace

bool Stage8_Quantities_Noun_Joins_And_Infinitives() {
    if (Gen(0) == 0 && PendingWord.empty() && WordClass != 81 && Plural == 0 &&
        In_List_Lower(T(0), kQuantityWords)) {
        T(0) += U" of";
        WordClass = 5;
        return Complete(U"05");
    }
    if (WordClass != 3 && T(0) == U"function"sv && S(1) != U" "sv) {
        T(0) = U"action";
        WordClass = 1;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && T(-2) == U"function"sv && S(-2) == U"toimia"sv)
        T(-2) = U"action";
    // A waiting "was"/"were" after a pronoun makes the pluperfect or passive.
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && CodesEnd(U"29") &&
        In_Short_List(PendingWord, U" was were ")) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && SourceToken == Headword &&
        In_Short_List_Lower(T(-2), U" which what ") && First_Code(U"78") == 0)
        Plural = 1;
    // An agent phrase before a genitive: the "by" goes and the agent is the
    // genitive.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && Ends_With(T(-2), U" by")) {
        T(-2) = Replace_Word(T(-2), U" by", U"");
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu"))
        Plural = 1;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Ending_In(S(-2), 3, U" nsa nsä "))
        Set_Code(-2, U"88");
    if (Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(SourceToken) && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass == 8 && DeferredVerb.empty() && PendingPhrase.empty()) return Complete(U"88");
    // A noun after a genitive before a lower-case word: "the roof of the house".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Lower_Proof(S(2))) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass == 3 && PrevPlural > 0 && Plural == 0 && Tense == 0 && PendingWord.empty() &&
        Tagged(-2, U"  ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") &&
        Ends_With(Headword, U"minen") && Ending_In(SourceToken, 5, U" mista mistä "))
        WordClass = 81;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0501") && Tagged(-4, U"pr") &&
        Tagged(-2, U"g1") && Left(T(-4), Len(PendingWord)) == PendingWord) {
        Restore_Word_Case();
        return Complete(U"88");
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-4) == 0 && CodesEnd(U"0188") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // "together" after take: "clash". The verb is the one at the second
    // "03" of the trail, or at the only one.
    long CodePos = First_Code(U"03");
    if (CodePos > 0) {
        const long second = Find_Code(U"03", CodePos + 1);
        if (second > 0) CodePos = second;
    }
    if (T(0) == U"together"sv && S(0) == U"yhteen"sv && CodePos > 0) {
        Text WorkText;
        if (TargetWords[CodePos] == U"take"sv) WorkText = U"clash";
        if (In_Short_List(TargetWords[CodePos], U" took taken ")) WorkText = U"clashed";
        if (!WorkText.empty()) {
            TargetWords[CodePos] = WorkText;
            TargetIndex -= 2;
            return true;
        }
    }
    if (WordClass == 8 && Starts_With(T(0), U"to have ")) return Complete(U"88");
    // "about" and a number word make one number slot, the current word for
    // the rules after.
    if (TargetIndex > 2 && Lower_Is(T(-2), U"about"sv) && In_Number_Words(T(0))) {
        Merge_Back(2, U"about " + T(0));
        Drop_Code_Chars(2);
        Set_Tag(0, U"Nu");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010305")) {
        if (Stage8_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (CodesEnd(U"01") && T(0) == U"towards"sv) {
        Merge_Back(2, U"towards the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"98") && PossessivePronoun == PendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        PendingWord.clear();
        return true;
    }
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) PossessivePronoun = U"their";
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu"))
        return Plural_Joined_To_Number();
    if (TargetIndex > 2 && Starts_With(T(0), U"to have ") &&
        (Starts_With(T(-2), U"is ") || Starts_With(T(-2), U"are ")))
        return Complete(U"88");
    if (In_Short_List(T(0), U" am is are was were ")) return Stage8_Complete_Auxiliary();
    if (CodesEnd(U"88") && WordClass == 3 && SourceToken == Headword && !Listed_Finite_Form() &&
        PendingWord.empty() && Tense == 0 && Plural == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && IngForm > 0 && PendingWord.empty()) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    // A partitive noun after a figure ("5 taloa") is plural and joins it.
    long MarkedFlag = 0;
    if (WordClass == 1 && CodesEnd(U"05") && SourceToken == Headword + U"a") MarkedFlag = 1;
    if (WordClass == 1 && CodesEnd(U"05") && SourceToken == Headword + U"ä") MarkedFlag = 1;
    if (MarkedFlag > 0 && Number_Of(S(-2)) > 0) return Plural_Joined_To_Number();
    return false;
}

}  // namespace quorva
