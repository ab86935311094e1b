// Verb-group list: a capitalised word joined with the capitalised word after
// it, a perfect participle folded into a relative clause, folds of a group
// that opens the sentence, and a genitive joined with the postposition after
// it.
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_tables.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMeYouUsTheEtc = U" me you us the him her it ";
constexpr Short_List kUtYtEndings = U" ut yt ";

}  // namespace

Exit Capital_And_Postposition_Joins() {
    // Two capitalised source words in a row: the next one is looked up and,
    // when found, joins the current slot with a capital ("New York").
    if (WordClass < 3 && CodesEnd(U"0103") && S(1) == U" "sv && Capital_Proof(SourceWord) &&
        Capital_Proof(S(2))) {
        const Current_Word_Flags flags;
        Look_Up_Next_Word();
        if (LookupFound > 0) {
            Upper_Char(T(0), 1);
            T(-1) += U" " + T(0);
            TargetIndex -= 1;
            Consume(2);
        } else {
            flags.Restore();
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103")) return Stop;
    // "to have" and a participle between two nouns: "the noun which done the
    // other noun"; the current word stays for the calling stage. Every slot of
    // the group must exist.
    if (TargetIndex > 6 && CodesEnd(U"018801") && T(-4) != U"to have been"sv &&
        Starts_With(T(-4), U"to have ")) {
        Remove_All(T(-4), U"to have ");
        T(-6) = U"the " + T(-2) + U" which " + T(-4) + U" the " + T(-6);
        Set_Code(-2, U"88");
        T(-4).clear();
        T(-2).clear();
        return Stop;
    }
    if (CodesEnd(U"010301") && Tagged(-6, U"g1") && Tagged(-4, U"pp")) return Stop;
    if (Plural > 0 && CodesEnd(U"010305") && Starts_With(T(-4), U"is ")) Replace_All(T(-4), U"is ", U"are ");
    // A participle after an object pronoun: "the noun which has done it,".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103") && Tagged(-2, U"pp") &&
        In_Short_List(T(-4), kMeYouUsTheEtc)) {
        Restore_Word_Case();
        Fold(4, U"the " + T(0) + U" which has " + T(-2) + U" " + LCase(T(-4)) + U",");
        return Handled;
    }
    if (Plural > 0 && CodesEnd(U"0103") && Starts_With(T(-2), U"is ")) Replace_All(T(-2), U"is ", U"are ");
    // The sentence opens with a preposition phrase and a participle.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0103") &&
        Starts_With(SlotTags, U"prpp")) {
        Restore_Word_Case();
        Fold(4, T(0) + T(-1) + T(-2) + U" " + LCase(T(-4)));
        Comma_Step();
        return Handled;
    }
    // The sentence opens with a word and a one-word participle.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0103") && Tagged(-2, U"pp") &&
        !Has_Blank(T(-2))) {
        Restore_Word_Case();
        Fold(4, T(0) + U" which " + T(-2) + U" " + LCase(T(-4)));
        Comma_Step();
        return Handled;
    }
    if (CodesEnd(U"0103") && Blank(-4) && Tagged(-2, U"pp")) {
        if (Starts_With(T(-2), U"have ") || Starts_With(T(-2), U"has ")) {
            Set_Code(-2, U"88");
            return Stop;
        }
        if (Plural > 0 && Ending_In(S(-2), 2, kUtYtEndings)) return Stop;
    }
    // A guard for "have" before a participle once stood here; it compared four
    // tag characters with a six-character text and so never held. The list
    // goes on past it in every case.
    if (WordClass < 3 && CodesEnd(U"0103") && Capital_Proof(S(0)) && Capital_Proof(S(2))) return Stop;
    if (CodesEnd(U"01950301")) {
        if (Blank(-8) && Blank(-6) && Tagged(-4, U"pp") && Blank(-2)) return Stop;
        if (Ends_With(T(-6), U" been")) return Stop;
    }
    // A genitive before a postposition: "under the table" from "pöydän alla".
    if (WordClass < 2 && Gen(0) > 0 && S(1) == U" "sv && InList(S(2), Postpositions)) {
        const Current_Word_Flags flags;
        Look_Up_Next_Word();
        if (LookupFound > 0) {
            WordClass = 1;
            T(-1) = T(0) + U" the " + T(-1);
            TargetIndex -= 1;
            Consume(2);
            Gen(0) = 0;
            if (CodesEnd(U"88") && Starts_With(T(-2), U"to have ")) {
                Remove_All(T(-2), U"to have ");
                Set_Code(-2, U"03");
                Set_Tag(-2, U"pp");
            }
        } else {
            flags.Restore();
        }
    }
    return Go_On;
}

}  // namespace quorva::verb_group
