// Letter case and pending prepositions before capitalised words, neutral
// codes for an adverb in -sti or a noun before a pending preposition,
// quantities with " of", "not worth", joins across a hyphen, the agent
// participle with " by", "she"/"her" for a female subject, fixed senses
// ("chin", "child", "been", "even") and a genitive chain joined with " the ".
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kIllativeEndings(U" aan ään ");
constexpr Short_List kNextIllativeEndings(U" aan ään een iin oon uun ");
constexpr Short_List kAllativeEndings(U" lle ");

// "X:n ... -aan/-lle": a past participle whose agent is the genitive before.
bool Agent_Participle(const Short_List& own_endings, const Short_List& next_endings) {
    if (!(CodesEnd(U"01") && WordClass == 3 && PendingWord == U"to"sv &&
          Ending_In(SourceToken, 3, own_endings) && Gen(-2) > 0 && Ending_In(S(2), 3, next_endings)))
        return false;
    Tense = 2;
    Make_Past_Form();
    T(0) += U" by";
    Set_Tag(0, U"pp");
    return Complete(U"03");
}

}  // namespace

bool Stage12_Capitals_Hyphen_Joins_And_Agent_Participles() {
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Lower_Proof(S(-2)) && PendingWord == PrevPendingWord) {
        Upper_Char(T(0), 1);
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"88");
    }
    if (TargetIndex > 2 && WordClass < 3 && Capital_Proof(SourceToken) && Has_Blank(T(0)))
        Upper_Char(T(0), First_Blank(T(0)) + 1);
    if (WordClass < 3 && CodesEnd(U"05") && Ends_With(S(-2), U"sti"sv) && Ends_With(T(-2), U"ly"sv))
        Set_Code(-2, U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && T(0) == UCase(T(0))) Set_Tag(0, U"g1");
    if (CodesEnd(U"05") && T(0) == U"chin"sv && Number_Of(T(-2)) > 0) T(0) = U"chinup";
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        if (T(-2) == U"litres"sv) T(-2) += U" of";
        if (Ends_With(T(-2), U" litres"sv)) T(-2) += U" of";
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty()) {
        if (T(-2) == U"do not support"sv) T(-2) = U"are not worth";
        if (T(-2) == U"does not support"sv) T(-2) = U"is not worth";
    }
    // "X - Y": one word, which the following rules see as the current one.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Trim(S(-1)) == U"-"sv) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        ClassCodes = Left(ClassCodes, TargetIndex - 1);
    }
    if (Agent_Participle(kIllativeEndings, kNextIllativeEndings)) return true;
    if (Agent_Participle(kAllativeEndings, kAllativeEndings)) return true;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        if (Gen(-2) > 0 && Lower_Proof(S(-2)) && Capital_Proof(S(0))) Set_Code(-2, U"88");
        if (PrevPendingWord.empty() && Gen(-2) == 0) Set_Code(-2, U"88");
    }
    if (Starts_With(T(0), U"he "sv) && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"he ", U"she ");
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword && Lower_Is(T(-2), U"which"sv)) Plural = 1;
    if (Starts_With(T(0), U"his "sv) && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"his ", U"her ");
    if (T(0) == U"child"sv && S(0) == U"lasta"sv) {
        WordClass = 1;
        Plural = 1;
    }
    // "ollutta" adds nothing in English.
    if (TargetIndex > 2 && T(0) == U"been"sv && S(0) == U"ollutta"sv) {
        TargetIndex -= 2;
        return true;
    }
    if (T(0) == U"even"sv && S(4) == U"000"sv && Number_Of(S(2)) > 0) {
        T(0) += U" " + S(2) + U"000";
        Consume(4);
    }
    if (T(0) == U"even"sv && Ends_In_Digit(S(2))) {
        T(0) = U"as much as " + S(2);
        Consume(2);
        WordClass = 5;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Ends_With(T(-2), U"ly"sv) &&
        Ends_With(S(-2), U"sti"sv)) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A genitive chain behind the pending word: "in the X Y".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0101") && Tagged(-4, U"  ") &&
        Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    return false;
}

}  // namespace quorva
