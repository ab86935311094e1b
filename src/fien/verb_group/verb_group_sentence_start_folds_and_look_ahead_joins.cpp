// Verb-group list: participle groups that open the sentence folded behind
// the noun, a number joined with the noun after it, a capitalised word that
// was copied through joined with the capitalised word after it, "is waited"
// as "is expected", and the guards between them.
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// A look-ahead hit joins the current slot: "3 cats", "Grobble Street".
void Join_Next_Word() {
    T(-1) += U" " + T(0);
    TargetIndex -= 1;
    Consume(2);
}

}  // namespace

Exit Sentence_Start_Folds_And_Look_Ahead_Joins() {
    if (CodesEnd(U"019503") && Tagged(-6, U"pr") && Blank(-4) && Tagged(-2, U"pp")) {
        Restore_Word_Case();
        Fold(6, T(0) + U" " + T(-4) + U" " + T(-2) + U" " + T(-6), 4);
        Comma_Step();
        return Handled;
    }
    if (Codes_Is(U"010305")) {
        if (Blank(-6) && Tagged(-4, U"pp") && Blank(-2)) {
            Restore_Word_Case();
            Fold(6, U"the " + T(-2) + T(-1) + T(0) + U" which " + T(-4) + U" the " + T(-6), 4);
            Comma_Step();
            return Handled;
        }
        if (Tagged(-6, U"pr") && Tagged(-4, U"pt")) {
            Restore_Word_Case();
            Fold(6, T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6), 4);
            return Handled;
        }
    }
    // A number and the noun after it in one slot. A hit that is no noun or
    // name is given up, and the current word keeps its own class and marks.
    if (CodesEnd(U"0103") && S(1) == U" "sv && InStr(U"0123456789", Left(T(0), 1)) > 0) {
        const Current_Word_Flags flags;
        Look_Up_Next_Word();
        if (WordClass > 2 && LookupFound > 0) {
            LookupFound = 0;
            TargetIndex -= 1;
        }
        if (LookupFound > 0)
            Join_Next_Word();
        else
            flags.Restore();
    }
    if (Codes_Is(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pr") &&
        Lower_Is(TextView(T(-4)).substr(0, 6), U"to be "sv) && PrevTense == 2) {
        Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" the " + T(-4));
        S(1) = U", ";
        return Handled;
    }
    if (Plural > 0 && CodesEnd(U"0103") && Starts_With(T(-2), U"is ") && !Ends_With(T(-2), U"ing"))
        Replace_All(T(-2), U"is ", U"are ");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0103")) return Stop;
    if (CodesEnd(U"0103") && (S(-1) != U" "sv || S(-3) != U" "sv)) return Stop;
    if (Starts_With(T(-2), U"would ")) return Stop;
    if (Gen(0) > 0 && S(1) == U" "sv) return Stop;
    if (T(-2) == U"is waited"sv) {
        T(-2) = U"is expected";
        if (Plural > 0) Replace_All(T(-2), U"is ", U"are ");
    }
    if (T(-2) == U"are waited"sv) T(-2) = U"are expected";
    // A capitalised word that was copied through and the capitalised word
    // after it: any hit of the next word joins.
    if (S(1) == U" "sv && Capital_Proof(T(0)) && Capital_Proof(S(2)) && Same_Lower(S(0), T(0))) {
        const Current_Word_Flags flags;
        Look_Up_Next_Word();
        if (LookupFound > 0) {
            Restore_Word_Case();
            Join_Next_Word();
        } else {
            flags.Restore();
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0103") && Tagged(-2, U"pt")) return Stop;
    // A preposition phrase and a participle: "which has" for a one-word
    // participle, a blank before one of several words.
    if (CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp")) {
        Restore_Word_Case();
        const Text auxiliary = Plural > 0 ? U"have" : U"has";
        const Text link = Has_Blank(T(-2)) ? Text(U" ") : U" which " + auxiliary + U" ";
        Fold(4, T(0) + link + T(-2) + U" " + T(-4));
        S(1) = U", ";
        return Handled;
    }
    if (CodesEnd(U"0103") && PendingWord == U"as"sv) return Stop;
    if (CodesEnd(U"010305") && Blank(-6) && Tagged(-4, U"pp") && Blank(-2) && WordClass < 3) {
        Set_Code(-4, U"88");
        return Stop;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
