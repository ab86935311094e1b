// Stage 9: "could have", "to have" and "has to", the split of "that not",
// noun phrases joined back into one slot (a modifier with its noun, an owner
// with what it owns, "part of"), "the" after question words, number phrases,
// hyphenated pairs joined by "ja" or "tai" and a few word senses.
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kClauseWords(U" what where when how why that then but if ");
constexpr RuleList kQuestionWords = U" what where when how why which ";

void Merge_With_Previous() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

bool In_Question() {
    return SourceWords[SourceCount] == U"?"sv;
}

// The waiting word and "the" in front of an owner and what it owns, in the
// owner's slot, which takes `code`.
bool Owner_Phrase_With_The(TextView code) {
    Restore_Word_Case();
    Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
    Gen(0) = 0;
    Set_Code(0, code);
    return true;
}

}  // namespace

bool Stage9_Noun_Phrase_Merges_And_Question_Words() {
    if (TargetIndex > 2 && WordClass == 3 && Lower_Is(S(0), Headword) &&
        In_Short_List(S(-2), U" voinut voineet ") && First_Code(U"78") == 0) {
        T(-2) = U"could have";
        Tense = 2;
    }
    if (CodesEnd(U"95") && Starts_With(T(0), U"to have ")) {
        Remove_All(T(0), U"to have ");
        if (T(-2) == U"are"sv) T(-2) = U"have";
        if (T(-2) == U"was"sv) T(-2) = U"had";
    }
    // A modifier before an unmarked noun: one slot, which the rules below see
    // as the current word.
    if (CodesEnd(U"05") && WordClass == 1 && PendingWord.empty() && Gen(0) == 0 && Blank(-2)) {
        Merge_With_Previous();
        Remove_Last_Code();
    }
    // The past of "be": "were" for the plural persons wherever the verb
    // stands ("he olivat": they were, "te olitte": you were).
    if (Tense == 1 && T(0) == U"be"sv) {
        Append_Code(U"95");
        T(0) = In_List_Lower(SourceToken, U" olivat olimme olitte ") ? U"were" : U"was";
        return true;
    }
    if (Starts_With(T(0), U"has to ")) {
        WordClass = 3;
        return Complete(U"03");
    }
    // "that not" is two words with a blank between them, each with its code.
    if (T(0) == U"that not"sv) {
        T(0) = U"that";
        ++TargetIndex;
        T(0) = U" ";
        ++TargetIndex;
        T(0) = U"not";
        Append_Code(U"8878");
        return true;
    }
    // At a mark or the end of the sentence the auxiliary of the clause is
    // no longer waiting for its verb.
    if (S(1) != U" "sv && First_Code(U"95") > 0) Set_Code_At(First_Code(U"95"), U"88");
    if (CodesEnd(U"88")) {
        if (Holds(T(-2), U"'s ")) {
            Set_Code(-2, U"01");
            Set_Tag(-2, U"g1");
        }
        if (WordClass == 5 && Gen(0) > 0) {
            Restore_Word_Case();
            Append_Code(U"05");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01")) {
        if (TargetIndex == 3) {
            Owner_Phrase_With_The(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
        return Owner_Phrase_With_The(U"88");
    }
    if (Gen(0) > 0 && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"05")) {
        Restore_Word_Case();
        Merge_With_Previous();
        return true;
    }
    // "vedoten": the word before it is what is cited.
    if (CodesEnd(U"01") && S(0) == U"vedoten"sv) {
        Merge_Back(2, U"citing " + T(-2));
        return true;
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && S(0) == U"lisää"sv && T(0) == U"add"sv) {
        T(0) = U"more";
        WordClass = 5;
    }
    // A sentence that opens with "to have": the rest is a genitive modifier.
    if (TargetIndex == 1 && Starts_With_Lower(T(0), U"to have ")) {
        T(0) = Mid(T(0), 9);
        ClassCodes = U"05";
        Set_Tag_At(1, U"g1");
        return true;
    }
    if (T(0) == U"to the home"sv) {
        T(0) = U"home";
        WordClass = 8;
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"his ") && Starts_With(T(-2), U"his "))
        T(0) = Replace_Word(T(0), U"his ", U"");
    if (PrevWordClass == 3 && Starts_With(T(0), U"to have ")) {
        Remove_All(T(0), U"to have ");
        WordClass = 5;
        Gen(0) = 1;
    }
    // The noun after a hyphenated pair joined by "ja" or "tai" ("X- and Y").
    if (TargetIndex > 3 && WordClass < 3 && S(-3) == U"- "sv && In_Short_List(S(-2), U" ja tai ")) {
        Merge_With_Previous();
        Remove_Last_Code();
    }
    if (PendingWord.empty() && !In_Question() && TargetIndex > 2 &&
        In_Short_List_Lower(T(-2), kClauseWords)) {
        if (WordClass < 3) {
            Restore_Word_Case();
            T(0) = U"the " + T(0);
            return Complete(U"02");
        }
        if (WordClass == 5) {
            Restore_Word_Case();
            return Complete(U"05");
        }
    }
    // A question word and an adjective: "what does the big ...". The joined
    // slot keeps the question word's code.
    if (PendingWord.empty() && In_Question() && TargetIndex > 2 && WordClass == 5 &&
        In_List_Lower(T(-2), kQuestionWords)) {
        const Text auxiliary = Plural == 0 ? Text(U"does the ") : Text(U"do the ");
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + auxiliary + T(0));
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Restore_Word_Case();
        Merge_With_Previous();
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 &&
        (Ends_With(T(-2), U" parts") || Ends_With(T(-2), U" part") ||
         In_Short_List(T(-2), U" part parts "))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" of " + T(0));
        return true;
    }
    if (T(0) == U"fair"sv && Number_Of(S(2)) > 0) T(0) = U"well over";
    if (T(0) == U"for the time being"sv && S(1) == U" "sv) S(1) = U", ";
    if (WordClass != 3 && In_List_Again(SourceToken, Postpositions)) WordClass = 81;
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"towards"sv) return Complete(U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88") && Holds(T(-2), U"'s ")) {
        Set_Code(-2, U"01");
        Set_Tag(-2, U"g1");
    }
    if (CodesEnd(U"05") && T(0) == U"in a year"sv && S(0) == U"vuodessa"sv && Tagged(-2, U"Nu"))
        return Complete(U"88");
    // A name that owns the noun: "X's noun" in the owner's slot, which the
    // rules below see as the current word.
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2))) {
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Remove_Last_Code();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
    }
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") &&
        In_Short_List(PendingWord, U" my your our their his her its ")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    // Two genitives in a row that begin with a capital: a list, not a chain.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2))) {
        T(-1) = U", ";
        Set_Code(-2, U"88");
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"03") && Ends_With(T(-2), U" can") &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    if (CodesEnd(U"0105") && S(1) == U" -"sv) Set_Code(-2, U"88");
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"support"sv && S(0) == U"tukea"sv)
        WordClass = 1;
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && T(-2) == U"way"sv && S(-2) == U"tapaa"sv) {
        T(-2) = U"meets";
        Set_Code(-2, U"03");
    }
    if (T(0) == U"over"sv && S(4) == U"vuoteen"sv && Number_Of(S(2)) > 0) {
        T(0) = U"for over " + S(2) + U" years";
        Consume(4);
        return Complete(U"88");
    }
    if (T(0) == U"zero"sv && S(2) == U"ja"sv) WordClass = 5;
    if (T(0) == U"outside"sv && S(1) == U"- "sv && S(2) == U"ja"sv) {
        T(0) = U"foreign and";
        Consume(2);
    }
    // The first word of a hyphenated pair takes the conjunction: "X- and".
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && S(1) == U"- "sv &&
        In_Short_List(S(2), U" ja tai ")) {
        const Text conjunction = S(2) == U"ja"sv ? Text(U"and") : Text(U"or");
        Restore_Word_Case();
        T(0) = T(0) + S(1) + conjunction;
        Consume(2);
        return Complete(U"01");
    }
    return false;
}

}  // namespace quorva
