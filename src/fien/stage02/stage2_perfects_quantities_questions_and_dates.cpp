// Last rules of stage 2: negated and passive perfects ("will not be", "has
// been"), " of" after a quantity word, "do" and "does" in questions, dates
// with their numbers, joins into the previous slot (parentheses, per cent,
// hyphenated pairs), while- and when-clauses, and postpositions by headword.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMpiEndings = U" mpi ";
constexpr Short_List kTetaDetaEndings = U" teta tetä deta detä ";
constexpr Short_List kTtuTtyEndings = U" ttu tty ";
constexpr Short_List kWhileWhen = U" while when ";

// The previous noun takes "when" before it; the current word is neutral.
bool When_Before_Previous() {
    T(-2) = U"when " + T(-2);
    return Complete(U"88");
}

}  // namespace

bool Stage2_Perfects_Quantities_Questions_And_Dates() {
    // A month or weekday after a day number: one slot, coded when complete.
    if (CodesEnd(U"05") && InList(T(0), Lower_Date_Words()) && Val(S(-2)) > 0) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    // The current slot, looked up once for the rules from here on (the day
    // number join above goes on with the joined slot): every rule below that moves
    // TargetIndex returns, or goes on only as the last rule of the block.
    Text& english = T(0);
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"is getting"sv && SourceWord == Headword)
        T(-2) = U"can";
    if (WordClass == 5 && CodesEnd(U"01") && Ending_In(SourceWord, 3, kMpiEndings))
        Set_Code_At(TargetIndex - 2, U"88");
    // A noun in parentheses after a noun.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Trimmed(S(1)) == U")"sv &&
        Trimmed(S(-1)) == U"("sv) {
        Merge_Back(2, T(-2) + U" (" + english + U")");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"for"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        Ends_With(SourceWord, U"miseksi")) {
        Merge_Back(2, U"for " + english + U" the " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (WordClass == 7 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        (Contains(SourceWord, U"aes") || Contains(SourceWord, U"äes")))
        return When_Before_Previous();

    // The negation word earlier in the sentence, on the grid, as it stood
    // before these rules: the trail is searched when a rule first asks for it
    // (most words meet none of them), and the first rule, the only one that
    // changes the trail and goes on, asks before it changes anything.
    long negation_found = -1;
    const auto negation = [&negation_found] {
        if (negation_found < 0) negation_found = First_Code(U"78");
        return negation_found;
    };
    if (Ends_With(english, U" have") && negation() > 0) {
        english = Replace_Word(english, U" have", U" not have");
        Set_Code_At(negation(), U"88");
        TargetWords[negation()].clear();
    }
    if (TargetIndex > 2 && WordClass == 3 && SourceWord == Headword && Ends_With(T(-2), U" have")) {
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 2 && negation() > 0 && Ending_In(SourceWord, 4, kTetaDetaEndings)) {
        TargetWords[negation()] = U"will not be";
        Set_Code_At(negation(), U"88");
        Make_Past_Form();
        return Complete(U"03");
    }
    // A passive participle in -ttu/-tty after an auxiliary: "has been ...".
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"95") && negation() == 0 &&
        Ending_In(SourceWord, 3, kTtuTtyEndings) && !Starts_With(english, U"be ")) {
        Text auxiliary = (T(-2) == U"is"sv || T(-2) == U"has"sv) ? Text(U"has been") : Text(U"have been");
        if (PrevHeadword == U"ei ole"sv) Replace_In_Place(auxiliary, U" been", U" not been");
        Make_Past_Form();
        T(-2) = auxiliary;
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty()) Add_Of_After_Quantity();
    if (WordClass == 3 && Tense == 3 && PendingWord == U"when"sv) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
        if (CodesEnd(U"01")) {
            T(-2) = U"when the " + T(-2);
            return Complete(U"88");
        }
    }
    if (WordClass == 3 && Tense > 1 && PendingWord.empty() && Starts_With(english, U"have ")) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // A hyphenated pair ("auto- ja ..."): the first member is prepared.
    if (SourceIndex > 4 && WordClass == 9 && CodesEnd(U"01") && S(-3) == U"- "sv &&
        Tag_Is(TargetIndex - 2, U"  ") && Has_Blank(english) && Ends_With(T(-2), U" and"))
        Set_Tag_At(TargetIndex - 2, U"g1");
    if (SourceIndex > 4 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") &&
        !Tag_Is(TargetIndex - 2, U"g1") && Ends_With(T(-2), U" and"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && T(-2) == U"is closed"sv)
        T(-2) = U"is down to";
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv && Ends_With(T(-2), U"per cent")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" of the " + english);
        return true;
    }
    // Questions: "do I have", "does she have".
    if (SourceWords[SourceCount] == U"?"sv) {
        if (InList(english, U"*i have*you have*we have*they have*", U'*')) english = U"do " + english;
        if (InList(english, U"*he has*she has*it has*", U'*')) english = U"does " + english;
    }
    if (!Headword.empty() && In_List_Again(Headword, Postpositions)) WordClass = 81;
    if (english == U"princess"sv) PossessivePronoun = U"her";
    if (english == U"increase"sv && SourceWord == U"lisää"sv &&
        (SourceIndex + 2 > SourceCount || S(1) != U" "sv)) {
        english = U"adds";
        WordClass = 8;
    }
    if (Ends_With(PendingWord, U" his") && PossessivePronoun == U"her"sv)
        PendingWord = Replace_Word(PendingWord, U" his", U" her");
    if (WordClass < 3 && PendingWord == U"for"sv && S(2) == U"kutsuttu"sv) {
        english = U"so-called " + english;
        Consume(2);
    }
    // A month or weekday takes the day number after it.
    if (Ends_In_Digit(S(2)) && In_List_Lower(english, Lower_Date_Words())) {
        english += U" " + S(2);
        Consume(2);
    }
    // "impact on" before an ablative adjective: "seem".
    if (TargetIndex > 4 && WordClass == 5 && PendingWord == U"from"sv &&
        Ending_In(SourceWord, 3, kLtaEndings)) {
        bool seems = false;
        if (T(-4) == U"impact on"sv) {
            T(-4) = U"seem";
            seems = true;
        }
        if (T(-4) == U"impacted on"sv) {
            T(-4) = U"seemed";
            seems = true;
        }
        if (seems) return Complete(U"05");
    }
    // A waiting "while" or "when" before a noun and its verb.
    if (WordClass == 3 && !PendingWord.empty() && CodesEnd(U"01") && In_Short_List(PendingWord, kWhileWhen)) {
        const Text be = PrevPlural > 0 ? Text(U" are") : Text(U" is");
        if (IngForm > 0) Make_Ing_Form();
        Make_Ing_Form();
        T(-2) = PendingWord + U" the " + T(-2) + be;
        return Complete(U"03");
    }
    // The second member of a hyphenated pair joins the first.
    if (SourceIndex > 3 && WordClass < 3 && CodesEnd(U"01") && S(-3) == U"- "sv &&
        Ends_With(T(-2), U" and")) {
        Merge_Back(2, T(-2) + T(-1) + english);
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
        Gen(2) = 0;
    }
    return false;
}

}  // namespace quorva
