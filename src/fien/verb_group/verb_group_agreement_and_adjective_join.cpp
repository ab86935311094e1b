// Verb-group list: a target word ending in the agent "by" counts as a
// participle, agreement of "is"/"are", "has"/"have" and "its", the join of a
// noun with the adjective before it, and the guards for runs of capitalised
// words and for Finnish source forms that the calling stages translate
// themselves (-iin, -massa, a partitive of the headword).
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMassaEndings = U" massa mässä ";

}  // namespace

Exit Agreement_Fixes_And_Adjective_Join() {
    if (Ends_With(T(-2), U" by")) Set_Tag(-2, U"pp");
    if (CodesEnd(U"0103") && !Starts_With(Tag(-2), U"p")) return Stop;
    // A preposition phrase, an auxiliary and a participle: "the noun which
    // has done the phrase".
    if (CodesEnd(U"019503") && Tagged(-6, U"pr") && Blank(-4) && Tagged(-2, U"pp") && WordClass < 3 &&
        Gen(0) == 0) {
        Restore_Word_Case();
        Fold(6, U"the " + T(0) + U" which " + T(-4) + U" " + T(-2) + U" " + T(-6));
        Gen(0) = 0;
        S(1) = U", ";
        return Handled;
    }
    const bool capital_run = Capital_Proof(S(0)) && Starts_With(S(1), U" ") && Capital_Proof(S(2));
    if (capital_run && CodesEnd(U"0103")) return Stop;
    if (capital_run && CodesEnd(U"019503")) {
        Set_Code(-2, U"88");
        return Stop;
    }
    if (Plural > 0 && Starts_With(T(-2), U"is ")) Replace_All(T(-2), U"is ", U"are ");
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"0103") && Starts_With(T(-2), U"become ")) return Stop;
    if (CodesEnd(U"0103") && Tagged(-4, U"Nu")) Set_Tag(-4, U"  ");
    if (CodesEnd(U"0103") && Blank(-4) && Tagged(-2, U"pp") && !Ends_With(T(-2), U" by")) return Stop;
    if (CodesEnd(U"0103") && Blank(-4) && Tagged(-2, U"pt")) return Stop;
    if (TargetIndex > 6 && CodesEnd(U"010305") && Blank(-6) && Tagged(-4, U"pp") && !Ends_With(T(-4), U" by"))
        return Stop;
    // A noun after an adjective that follows an agent group: the adjective
    // and the noun become one slot, which the later rules see as the word.
    if (WordClass < 3 && CodesEnd(U"05") && Ends_With(T(-4), U" by")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    if (Starts_With(T(-4), U"its ") && PossessivePronoun == U"his"sv) Replace_All(T(-4), U"its ", U"his ");
    if (Starts_With(T(-4), U"its ") && PossessivePronoun == U"her"sv) Replace_All(T(-4), U"its ", U"her ");
    if (CodesEnd(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Blank(-4) &&
        Tagged(-2, U"pt")) {
        Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4));
        return Handled;
    }
    if (CodesEnd(U"0103")) {
        if (Tagged(-4, U"va") && Code(-4) == U"01"sv) return Stop;
        if (Ends_With(S(-2), U"iin")) return Stop;
        if (In_Short_List(S(2), kJaTai)) return Stop;
        // A separator other than a blank around the previous word: it is a
        // neutral slot and the group is not folded.
        if (S(-1) != U" "sv || S(-3) != U" "sv) {
            Set_Code(-2, U"88");
            return Stop;
        }
        if (Plural > 0 && Starts_With(T(-2), U"has ")) Replace_All(T(-2), U"has ", U"have ");
        if (Blank(-4) && Tagged(-2, U"pp") && (Joins(S(0), Headword, U"ta") || Joins(S(0), Headword, U"tä")))
            return Stop;
    }
    if (CodesEnd(U"010305")) {
        if (Blank(-6) && Tagged(-4, U"pt")) return Stop;
        if (Blank(-4)) return Stop;
    }
    if (CodesEnd(U"0103") && Ending_In(S(-2), 5, kMassaEndings)) {
        Set_Code(-2, U"88");
        return Stop;
    }
    if (Starts_With(T(-2), U"to ")) T(-2) = Mid(T(-2), 4);
    return Go_On;
}

}  // namespace quorva::verb_group
