// Verb-group list: participle groups with an auxiliary, an agent or a
// preposition phrase moved behind the current noun, and the guards around
// them (an auxiliary before the participle, separators other than a blank,
// -ing forms, a run of capitalised source words).
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kNeitaEndings = U" neita neitä ";
constexpr Short_List kTtuTtyEndings = U" ttu tty ";

}  // namespace

Exit Participle_Folds_Behind_The_Noun() {
    // A preposition phrase and a past form before the noun. The article is
    // not used: the call may join a following "ja"/"tai" and its noun into
    // the current slot, which the fold then takes along.
    if (CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pt")) {
        Restore_Word_Case();
        Text article;
        Choose_Article(TargetIndex, article);
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4), 6);
        return Handled;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Blank(-4) &&
        Tagged(-2, U"pp")) {
        Restore_Word_Case();
        const TextView link = Starts_With(T(-2), U"is ") ? U" " : U" which ";
        Fold(4, T(0) + Text(link) + T(-2) + U" the " + T(-4));
        return Handled;
    }
    if (CodesEnd(U"0103") && !Tagged(-4, U"pr") &&
        (Starts_With(T(-2), U"has ") || Starts_With(T(-2), U"have ")))
        return Stop;
    // A guard for "has", "have", "was" or "were" two words back would stand
    // here; every word it could see has been turned away before, so it is
    // left out.
    if (Plural == 0 && CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp")) {
        Restore_Word_Case();
        Fold(4, T(0) + T(-1) + T(-2) + U" " + T(-4));
        return Handled;
    }
    if (T(-1) != U" "sv || T(-3) != U" "sv) return Stop;
    if (WordClass == 5 && !PrevPendingWord.empty()) return Stop;
    if (CodesEnd(U"0301") && Tagged(-4, U"pp") && Tagged(-2, U"g1")) {
        Set_Code(-2, U"88");
        return Stop;
    }
    if (CodesEnd(U"0103") &&
        (Starts_With(T(-2), U"has ") || Starts_With(T(-2), U"had ") || Starts_With(T(-2), U"have ")))
        return Stop;
    // A plural noun after a plural participle ("-neita"): "which" done.
    if (CodesEnd(U"0103") && Plural > 0 && Blank(-4) && Tagged(-2, U"pp") &&
        Ending_In(S(-2), 5, kNeitaEndings)) {
        Restore_Word_Case();
        Fold(4, T(0) + U" which " + T(-2) + U" " + T(-4));
        return Handled;
    }
    // A passive participle ("-ttu"): "have been" done.
    if (CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp") && Ending_In(S(-2), 3, kTtuTtyEndings) &&
        !Has_Blank(T(-2))) {
        Restore_Word_Case();
        Fold(4, T(0) + U" have been " + T(-2) + U" " + T(-4));
        return Handled;
    }
    // A genitive noun ending its clause after "to be" and a participle.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && S(1) != U" "sv && Tagged(-4, U"pr") &&
        Starts_With(T(-2), U"to be ") && Ends_With(S(-2), U"n")) {
        Restore_Word_Case();
        Remove_All(T(-2), U"to be ");
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4));
        return Handled;
    }
    if (Ends_With(T(-2), U"ing")) return Stop;
    if (CodesEnd(U"010305")) {
        if (Blank(-6) && Blank(-4)) return Stop;
        if (Blank(-6) && Tagged(-4, U"g1")) return Stop;
        if (Ends_With(T(-4), U"ing")) return Stop;
    }
    if (CodesEnd(U"0103") && S(1) == U" "sv && Capital_Proof(S(0)) && Capital_Proof(S(2))) return Stop;
    // A preposition phrase and a past form before an adjective and the noun.
    if (CodesEnd(U"010305") && Tagged(-6, U"pr") && Tagged(-4, U"pt") && Blank(-2)) {
        Restore_Word_Case();
        Fold(6, T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6));
        return Handled;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
