// "have"/"has" before a perfect, a possessive before a genitive, -miseksi
// verbal nouns, runs of capitalised genitive names, held-back verbs, yes/no
// questions with "do"/"does", the possessive pronoun by gender, question
// inversion and nouns that share a pending preposition with the word before.
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/stage11/stage11_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Merge_Behind_Pending_Word() {
    Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
}

// "do you ...", "does she ...": the auxiliary goes in front of the pronoun
// unless a question word leads the sentence.
bool Yes_No_Question() {
    // The auxiliary is added to the pending pronoun first, then both go before the verb: "you" and
    // "know" give "do you know". Once "do" is added, the pronoun no longer matches the second
    // list, so "does" cannot be added as well.
    if (!(WordClass == 3 && Tense == 0 && !PendingWord.empty() && Sentence_Is_Question())) return false;
    const bool question_word = In_Short_List_Lower(TargetWords[1], U" what where when why how ");
    if (!question_word && In_Short_List_Lower(PendingWord, U" i you we they "))
        PendingWord = U"do " + PendingWord;
    if (!question_word && In_Short_List_Lower(PendingWord, U" he she it "))
        PendingWord = U"does " + PendingWord;
    // A bare pronoun has no blank and ends the rule here, as "you" does after "what"; "do you"
    // goes on.
    if (!Has_Blank(PendingWord)) return false;
    T(0) = PendingWord + U" " + T(0);
    return Complete(U"03");
}

// The pending phrase continues the previous word's pending word: the previous
// word is rebuilt by the "to be" rules and the current word follows it.
bool Shared_Pending_Phrase() {
    // The test for an empty PrevPendingWord is needed because every text starts with the empty
    // one.
    if (!(CodesEnd(U"01") && WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() &&
          Starts_With(PendingWord, PrevPendingWord)))
        return false;
    const Text pending = PendingWord;
    Restore_Word_Case();
    // Kept before the "to be" rules run, which may move TargetIndex.
    const Text current = T(0);
    // From here T(0) is the previous word, which the "to be" rules work on as class 9. The pending
    // phrase and the current word were copied first, since both are needed again for the final
    // text.
    TargetIndex -= 2;
    WordClass = 9;
    Apply_To_Be_Rules();
    T(0) = pending + U" " + T(0) + U" " + current;
    return true;
}

}  // namespace

// Rules run from top to bottom until one returns true. Those that only adjust text, class or codes
// decide which later ones can still match.
bool Stage11_Have_Genitive_Runs_And_Questions() {
    // A perfect needs "have", not "do": "why do you" becomes "why have you". The blanks on both
    // sides mean that a "do" at the start of the slot is left alone.
    if (TargetIndex > 2 && DeferredVerb.empty() && WordClass == 3 && Tense == 2 && PendingWord.empty()) {
        if (Holds(T(-2), U" do ")) Replace_All(T(-2), U" do ", U" have ");
        if (Holds(T(-2), U" does ")) Replace_All(T(-2), U" does ", U" has ");
    }
    if (!PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        In_Short_List(PendingWord, U" my your our their his her its ")) {
        Restore_Word_Case();
        Merge_Behind_Pending_Word();
        Set_Tag(-2, U"  ");
        return true;
    }
    if (WordClass == 5 && PendingWord == U"as"sv) {
        T(0) = U"as " + T(0);
        return Complete(U"05");
    }
    // A noun with its own preposition does not join the genitive after it. Code "88" also shuts
    // out the genitive runs below, which ask for "01".
    if (!PrevPendingWord.empty() && Gen(0) > 0 && CodesEnd(U"01")) Set_Code(-2, U"88");
    // Tense 3 takes "been" as well: "is" before "built" becomes "has been". A verb of several
    // words is left alone.
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"95") && !Has_Blank(T(0))) {
        if (T(-2) == U"is"sv) T(-2) = U"has been";
        if (T(-2) == U"are"sv) T(-2) = U"have been";
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"is"sv) T(0) = U"are";
    if (WordClass == 3 && CodesEnd(U"01") && Ends_With(T(0), U" by") && Ends_With(SourceToken, U"n")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && Gen(0) > 0 && Gen(-4) > 0 && Ends_With(T(-2), U" by") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // The ending -miseksi expresses purpose, so "to be building" becomes "for building". Class 81
    // then keeps the phrase out of the noun rules below, which want a class under 3.
    if (Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(T(0), U"ing") &&
        Ends_With(S(0), U"miseksi")) {
        Replace_At_Word_Start(T(0), U"to be ", U"for ");
        WordClass = 81;
    }
    // The same ending with "for" still pending: it is written into the text and cleared, so that
    // it cannot be added twice.
    if (Gen(-2) > 0 && CodesEnd(U"01") && PendingWord == U"for"sv && Ends_With(T(0), U"ing") &&
        Ends_With(S(0), U"miseksi")) {
        T(0) = U"for " + T(0);
        PendingWord.clear();
        WordClass = 81;
    }
    if (CodesEnd(U"01") && T(0) == U"from the beginning"sv) {
        T(0) += U" of";
        WordClass = 81;
    }
    // A run of capitalised genitives repeating the word checked last joins up.
    if (WordClass < 3 && Gen(0) == 1 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        LCase(RepeatCheckWord) == LCase(S(-2))) {
        Merge_Completes();
        // The genitive mark and tag are set again after the merge, so the joined name can take yet
        // another one.
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    // Stored after the test above, which needs the value left by an earlier word. A word settled
    // by a rule higher up does not get here and leaves the old value standing.
    RepeatCheckWord = T(0);
    if (WordClass < 3 && Gen(0) == 1 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Capital_Proof(S(-2)))
        return Merge_Completes();
    // As above, but with a preposition, which goes in front of both names; tag "pr" records that
    // it is in the text.
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Capital_Proof(S(-2))) {
        Restore_Word_Case();
        Merge_Behind_Pending_Word();
        Set_Tag(0, U"pr");
        return true;
    }
    // A held-back verb follows the pronoun: "does he know".
    if (TargetIndex > 2 && WordClass > 5 && !DeferredVerb.empty()) {
        if (T(-2) == U"do"sv && In_Short_List(T(0), U" he she it ")) T(-2) = U"does";
        T(0) = T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
        return Complete(U"88");
    }
    // A singular common noun as the object of "is ...ing" needs an article: "is building" and
    // "house" give "a house". The lower-case test keeps names out.
    if (OriginalWordClass == 1 && PrevWordClass == 3 && TargetIndex > 2 && WordClass < 3 && Plural == 0 &&
        Gen(0) == 0 && PendingWord.empty() && Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing") &&
        Lower_Proof(S(0))) {
        long slot = TargetIndex;
        Text article;
        Choose_Article(slot, article);
        T(0) = article + U" " + T(0);
        return Complete(U"01");
    }
    if (PendingWord == U"in order to"sv) {
        T(0) = U"in order to " + T(0);
        return Complete(U"88");
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) {
        // The tag marks number words for rules that move or join number phrases, such as those
        // testing "prNu".
        if (In_Number_Words(LCase(T(0)))) Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    if (Yes_No_Question()) return true;
    if (Starts_With(T(0), U"male ")) PossessivePronoun = U"his";
    if (Starts_With(T(0), U"man ")) PossessivePronoun = U"his";
    if (Starts_With(T(0), U"female ")) PossessivePronoun = U"her";
    if (Starts_With(T(0), U"woman ")) PossessivePronoun = U"her";
    // Only the capitalised spelling is a name; lower-case "jonne" is the Finnish for "to which".
    if (T(0) == U"which"sv && S(0) == U"Jonne"sv) {
        T(0) = U"Jonne";
        WordClass = 2;
    }
    if (T(0) == U"own"sv && S(0) == U"omien"sv) {
        WordClass = 5;
        Set_Tag(0, U"g1");
        return Complete(U"05");
    }
    if (CodesEnd(U"01") && T(0) == U"flow"sv) WordClass = 3;
    if (!PendingWord.empty() && LCase(S(0)) == T(0)) PendingWord.clear();
    // "be" waits until the subject has come: "would", then "he", ends as "would he be".
    if (TargetIndex == 1 && T(0) == U"would"sv && Sentence_Is_Question()) DeferredVerb = U"be";
    // Finnish "se" can be "it" or "the"; before a comparative in -mpi it is the article: "the
    // bigger".
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"it"sv && Ends_With(S(0), U"mpi")) T(-2) = U"the";
    if (CodesEnd(U"95") && Starts_With(T(0), U"to have ")) {
        Remove_All(T(0), U"to have ");
        WordClass = 5;
    }
    if (WordClass < 3 && !DeferredVerb.empty() && Capital_Proof(S(2)) && LCase(S(0)) == LCase(T(0)))
        Join_Title_And_Name();
    // Question inversion: the auxiliary goes before the noun in its slot.
    if (CodesEnd(U"01") && WordClass == 95 && Sentence_Is_Question()) {
        // "the house" and "is" become "is the house". The slot keeps the noun's "01", and no code
        // is added for the verb.
        T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(S(-2), U"sen"))
        return Merge_Completes();
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"eli"sv) {
        T(0) = U"in other words";
        WordClass = 8;
    }
    // Only the first two of the last three letters count, so "-ssa" and "-ssä" are the same
    // ending, while "-ssa" and "-lla" differ. "xxx" means that no ending is stored.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && LastCaseEnding != U"xxx"sv &&
        PrevPendingWord == PendingWord && Left(Right(S(0), 3), 2) != Left(LastCaseEnding, 2)) {
        Set_Code(-2, U"88");
        // With "xxx" here, no real pending phrase can pass for a continuation of the previous one
        // in the last rule.
        PrevPendingWord = U"xxx";
    }
    return Shared_Pending_Phrase();
}

}  // namespace quorva
