// Stage 11 opens with hyphen-coordinated phrases, " ago" after a time unit,
// do/does questions around a held-back verb, possessives with "'s", roman
// numerals, the sentence-final verb after its object, "will" in wh-questions
// and number words.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kQuestionWords = U" what where when why how ";

// A one-word verb at the end of the sentence after its object noun: with a
// genitive noun right before it, or with a pronoun or the negative verb
// between them.
bool Sentence_Final_Verb_After_Object() {
    if (!(WordClass == 3 && PendingWord.empty() && !Has_Blank(T(0)) && TargetIndex > 2 &&
          SourceIndex + 2 >= SourceCount))
        return false;
    if (Gen(-2) != 0 && CodesEnd(U"01") && !Ending_In(S(0), 2, U" aa ää ")) return true;
    return CodesEnd(U"0129") || CodesEnd(U"0178");
}

bool Question_Word_First() {
    return In_List_Lower(TargetWords[1], kQuestionWords);
}

}  // namespace

bool Stage11_Coordination_Questions_And_Sentence_Final_Verbs() {
    // "X - and Y": the three words join in X's slot.
    if (TargetIndex > 4 && WordClass < 3 && S(-3) == U"- "sv && In_Short_List(T(-2), U" and or ")) {
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        Gen(0) = Gen(4);
    }
    // "vuosi sitten": "year ago", and the source word "sitten" is passed over.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && S(2) == U"sitten"sv &&
        In_Short_List(T(0), U" decade year month week day hour minute second ")) {
        Restore_Word_Case();
        T(0) += U" ago";
        SourceIndex += 2;
    }
    if (T(0) == U"no"sv && S(1) != U" "sv) return Complete(U"88");
    if (TargetIndex == 1 && Starts_With(T(0), U"to have ")) {
        Remove_All(T(0), U"to have ");
        WordClass = 5;
        Gen(0) = 1;
    }
    // A "does" question whose verb was held back: "does the dog bark".
    if (TargetIndex == 3 && WordClass < 3 && !DeferredVerb.empty() && PendingWord.empty() &&
        Lower_Is(TargetWords[1], U"does"sv)) {
        if (Plural == 0) {
            TargetWords[1] = U"does the " + T(0) + U" " + DeferredVerb;
            DeferredVerb.clear();
            TargetIndex = 1;
            return true;
        }
        Make_Plural_Form();
        TargetWords[1] = U"do the " + T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
        TargetIndex = 1;
        return true;
    }
    if (T(0) == U"feeling"sv && SourceWord == U"tunne"sv && First_Code(U"78") > 0) {
        T(0) = U"know";
        WordClass = 3;
    }
    // Third person plural verbs in -vat/-vät: "be " becomes "are " or "were ".
    if (WordClass == 3 && PendingWord.empty() && Starts_With(T(0), U"be ") &&
        Ending_In(SourceWord, 3, U" vat vät ")) {
        if (Tense == 0) Replace_At_Word_Start(T(0), U"be ", U"are ");
        if (Tense == 1) Replace_At_Word_Start(T(0), U"be ", U"were ");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0188") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
    }
    if (WordClass < 3 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"29") &&
        T(-2) == U"it"sv)
        T(-2) = U"the";
    if (WordClass < 3 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0301") &&
        Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = U"the " + T(-2) + U"'s " + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"  ");
        return true;
    }
    // A word that stands untranslated is kept as a noun.
    if (WordClass < 3 && T(0) == SourceWordCopy2) return Complete(U"01");
    if (WordClass < 3 && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0105") && PendingWord == PrevPendingWord &&
        Starts_With(T(-2), PendingWord + U" ") && Ends_With(T(-2), U"ing")) {
        T(-2) = Right(T(-2), Len(T(-2)) - Len(PendingWord) - 1);
        Set_Tag(-2, U"va");
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        In_Short_List(PrevPendingWord, kPossessives))
        Set_Code(-2, U"88");
    if (WordClass == 5 && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"pr") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && T(0) == U"to die"sv && Tagged(-2, U"g1")) {
        T(-2) = U"to " + T(-2) + U"'s death";
        TargetIndex -= 2;
        return true;
    }
    // A roman numeral after a noun joins it: "Kaarle XII".
    if (CodesEnd(U"01") && S(1) == U" "sv && In_Short_List_Lower(S(0), U" i ii iii iv v vi vii viii ix x ")) {
        T(-2) = T(-2) + U" " + UCase(S(0));
        TargetIndex -= 2;
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"03") && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevPlural == 0 && CodesEnd(U"01") &&
        Ending_In(SourceWord, 2, U" aa ee ii oo uu ")) {
        if (T(0) == U"say"sv) {
            T(0) = U"saying";
        } else {
            Plural = 0;
            IngForm = 1;
            Make_Ing_Form();
        }
        return Complete(U"03");
    }
    if (Sentence_Final_Verb_After_Object()) {
        Complete_Negated_Verb();
        // The verb phrase now fills the noun's slot: the codes of the slots
        // it gave up are cut, so no stale code stands past the current slot.
        ClassCodes = Left(ClassCodes, TargetIndex + 1);
        return true;
    }
    if (WordClass == 3 && PendingWord == U"is being"sv && SourceIndex + 2 >= SourceCount) PendingWord = U"is";
    if (PendingWord == U"will be"sv && (Holds(S(0), U"tetaan") || Holds(S(0), U"tetään")))
        PendingWord = U"is being";
    if (WordClass == 3 && Tense == 2 && PendingWord == U"is being"sv && S(1) != U" "sv) PendingWord = U"is";
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        PastDoneSourcePos == TargetIndex - 2 && PastFormTense == 2) {
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pp");
        PastFormTense = 0;
    }
    if (TargetIndex > 4 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-4, U"pr") &&
        T(-2) == U"being"sv) {
        T(-2) = T(0);
        TargetIndex -= 2;
        Drop_Code_Chars(2);
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Ends_With(T(-2), U" like"))
        T(0) = U"to " + T(0);
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"to"sv && Ends_With(S(0), U"lle") &&
        PrevPendingWord == U"to"sv && Ends_With(S(-2), U"n")) {
        Set_Code(-2, U"88");
        PrevPendingWord = U"xx";
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && In_Short_List(PrevPendingWord, kPossessives))
        Set_Tag(-2, U"  ");
    // Before a past participle the question's "do" and "does" become "have" and "has".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) {
        if (Holds(T(-2), U" do ")) Replace_All(T(-2), U" do ", U" have ");
        if (Holds(T(-2), U" does ")) Replace_All(T(-2), U" does ", U" has ");
    }
    // "what will they ...": the question word takes " will" once; a second
    // rule for the same question never adds another.
    if (TargetIndex == 3 && In_Short_List(T(0), U" i you we they he she it ") && Sentence_Is_Question() &&
        Question_Word_First())
        TargetWords[1] += U" will";
    if (TargetIndex == 3 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Sentence_Is_Question() &&
        Question_Word_First() && !Ends_With(TargetWords[1], U" will"))
        TargetWords[1] += U" will";
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"their"sv && S(-2) == U"niiden"sv) {
        Set_Code(-2, U"01");
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (In_Number_Words(T(0)) && PendingWord.empty()) WordClass = 5;
    if (CodesEnd(U"010305") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        TagAt(TargetIndex - 6, 6) == U"prpp  "sv && Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Number_Of(T(0)) > 0) {
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (TargetIndex > 2 && PendingWord == U"from"sv) {
        if (T(-2) == U"insist on"sv) T(-2) = U"demand";
        if (T(-2) == U"insists on"sv) T(-2) = U"demands";
    }
    if (WordClass < 3 && TargetIndex > 2 && Tagged(-2, U"Nu")) Plural = 1;
    if (CodesEnd(U"29") && WordClass == 5 && (In_Number_Words(T(0)) || Number_Of(S(0)) > 0) &&
        TargetIndex > 2 && T(-2) == U"it"sv) {
        T(0) = U"the " + T(0);
        T(-2).clear();
        Set_Tag(0, U"Nu");
    }
    if (WordClass == 5 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01")) WordClass = 2;
    if (WordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && PrevPendingWord == PendingWord &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        PrevPendingWord == PossessivePronoun && Ending_In(S(-2), 3, U" nsa nsä ")) {
        Gen(0) = 0;
        T(-2) = T(-2) + U"'s " + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"  ");
        Gen(0) = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
